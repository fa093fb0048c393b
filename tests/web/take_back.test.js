// Take Back and Redo on the page: the Game menu's items, disabled while
// there is nothing to take back or redo, chosen from the menu or by their
// keys, play as the text session's undo and redo; a reload brings back the
// game with what it can take back and redo.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { CliSession } from './support/cli_session.js';
import { openGame, shownState, startSuite, waitIdle } from './support/game_page.js';
import { playBoth } from './support/session_play.js';
import { hintedSquares } from './support/session_state.js';
import { seededChoice } from './support/seeded_choice.js';

let suite;
before(async () => {
  suite = await startSuite();
});
after(() => suite.close());

const disabledCommands = (page) =>
  page
    .locator('[aria-disabled="true"]')
    .evaluateAll((items) => items.map((i) => i.dataset.command));

const statusLine = (page) => page.locator('#status').textContent();

async function pressKey(page, key) {
  await page.keyboard.press(key);
  await waitIdle(page);
}

test('the items act only when they can, from the menu and by their keys', async () => {
  const { page, context, errors } = await openGame(suite);
  const session = await CliSession.start();
  try {
    assert.deepEqual(await disabledCommands(page), ['undo', 'redo']);
    await pressKey(page, 'Control+z');
    await pressKey(page, 'Control+y');
    assert.equal(await statusLine(page), '', 'a disabled item sends nothing to the game');
    await page.locator('.menu button').first().click();
    await page.locator('[data-command="undo"]').click({ force: true });
    assert.ok(await page.locator('[data-command="undo"]').isVisible(), 'the menu stays open');
    await page.keyboard.press('Escape');

    await playBoth(page, session, 'd3');
    assert.deepEqual(await disabledCommands(page), ['redo']);
    await playBoth(page, session, 'undo');
    assert.match(await statusLine(page), /^You took back d3\. Morvo: 2, You: 2\.$/);
    assert.deepEqual(await disabledCommands(page), ['undo']);
    for (const [key, command] of [
      ['Control+Shift+z', 'redo'],
      ['Control+z', 'undo'],
      ['Control+y', 'redo'],
    ]) {
      await pressKey(page, key);
      assert.equal(await shownState(page), (await session.send(command)).state, key);
    }
    assert.deepEqual(await disabledCommands(page), ['redo']);
    assert.deepEqual(errors, []);
  } finally {
    session.close();
    await context.close();
  }
});

// A command that acts, chosen by the seed: more moves than take backs and
// redos, now and then a new game or a swap of sides.
async function nextCommand(page, choose) {
  const state = await shownState(page);
  const disabled = await disabledCommands(page);
  const roll = choose(20);
  if (roll < 4 && !disabled.includes('undo')) return 'undo';
  if (roll < 7 && !disabled.includes('redo')) return 'redo';
  if (roll === 7) return 'new';
  if (roll === 8) return 'swap';
  const hints = hintedSquares(state);
  if (hints.length) return hints[choose(hints.length)];
  if (state.split('|')[3].trim() === '') return 'pass';
  return disabled.includes('undo') ? 'new' : 'undo';
}

test('a seeded mix plays as the session does, and comes back whole after a reload', async () => {
  const { page, context, errors } = await openGame(suite);
  const session = await CliSession.start();
  try {
    const choose = seededChoice(28);
    await playBoth(page, session, 'level expert');
    for (let i = 0; i < 60; ++i) await playBoth(page, session, await nextCommand(page, choose));
    const state = await shownState(page);
    const disabled = await disabledCommands(page);
    await page.reload();
    await waitIdle(page);
    assert.equal(await shownState(page), state);
    assert.deepEqual(await disabledCommands(page), disabled);
    for (let i = 0; i < 20; ++i) await playBoth(page, session, await nextCommand(page, choose));
    assert.deepEqual(errors, []);
  } finally {
    session.close();
    await context.close();
  }
});
