// Hint on the page: the Game menu's item and the key H mark the square of
// the move Morvo would play in the player's place and say it in the status
// line and the live region, the same sentence as morvo-cli session's hint,
// exact near the end; the game, its stored run and the next reply are
// untouched.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { CliSession } from './support/cli_session.js';
import {
  chooseMenuCommand,
  openGame,
  shownState,
  startSuite,
  tap,
  waitIdle,
} from './support/game_page.js';
import { hintedSquares } from './support/session_state.js';
import { seededChoice } from './support/seeded_choice.js';

let suite;
before(async () => {
  suite = await startSuite();
});
after(() => suite.close());

const said = (page) =>
  page.evaluate(() => [
    document.getElementById('status').textContent,
    document.getElementById('announcer').textContent,
  ]);

// The squares whose cells carry a mark, as "d3=placed".
const markedCells = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll('[data-mark]')]
      .map((cell) => `${cell.dataset.square}=${cell.dataset.mark}`)
      .join(' '),
  );

const storedRun = (page) => page.evaluate(() => JSON.stringify({ ...sessionStorage }));

async function pressHint(page) {
  await page.keyboard.press('h');
  await waitIdle(page);
}

test('H marks the hint on its square and says it, the board and the stored game unchanged', async () => {
  const { page, context, errors } = await openGame(suite);
  try {
    await tap(page, 'd3');
    const state = await shownState(page);
    const stored = await storedRun(page);
    await pressHint(page);
    const [status, live] = await said(page);
    assert.match(status, /^Hint: [a-h][1-8]\.$/);
    assert.equal(live, status);
    assert.equal(await markedCells(page), `${status.slice(6, 8)}=placed`);
    assert.equal(await shownState(page), state);
    assert.equal(await storedRun(page), stored);

    // Any input ends the mark, as it ends the reply's.
    await page.keyboard.press('Shift');
    assert.equal(await markedCells(page), '');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('the Game menu has Hint after Redo, and an open menu keeps its letter H', async () => {
  const { page, context } = await openGame(suite);
  try {
    const items = await page
      .locator('.menu', { has: page.locator('[data-command="new"]') })
      .locator('[data-command]')
      .evaluateAll((entries) => entries.map((e) => e.dataset.command));
    assert.deepEqual(items.slice(0, 6), ['new', 'swap', 'undo', 'redo', 'hint', 'review']);
    await chooseMenuCommand(page, 'hint');
    assert.deepEqual(await said(page), ['Hint: d3.', 'Hint: d3.']);

    // In the open Level menu, H chooses nothing and gives no hint.
    await page.keyboard.press('Shift');
    await page
      .locator('.menu', { has: page.locator('[data-command="expert"]') })
      .locator('button')
      .click();
    await page.evaluate(() => {
      document.getElementById('status').textContent = '';
    });
    await page.keyboard.press('h');
    await waitIdle(page);
    assert.equal((await said(page))[0], '');
  } finally {
    await context.close();
  }
});

test('with motion the mark fades to the plain board', async () => {
  const { page, context } = await openGame(suite, { reducedMotion: 'no-preference' });
  try {
    await page.keyboard.press('h');
    await page.waitForFunction(() => document.body.dataset.motion === 'hint');
    assert.equal(await markedCells(page), 'd3=placed');
    await waitIdle(page);
    assert.equal(await markedCells(page), '');
    assert.equal(await page.evaluate(() => document.body.dataset.motion), undefined);
  } finally {
    await context.close();
  }
});

// A seeded game played on the page and in the session, a hint before every
// move in both: the same sentences, exact from 15 empties on, and the same
// states as the session shows.
test('each hint of a whole game is the session hint, and the game goes on as without them', async () => {
  const { page, context, errors } = await openGame(suite);
  const session = await CliSession.start();
  const plain = await CliSession.start();
  try {
    const choose = seededChoice(31);
    let exact = 0;
    for (let turn = 0; turn < 40; ++turn) {
      const state = await shownState(page);
      if (state.split('|')[3].trim() !== '') break;
      await pressHint(page);
      const expected = (await session.send('hint')).state;
      assert.equal((await said(page))[0], expected, `turn ${turn}`);
      if (expected.includes(',')) ++exact;
      const moves = hintedSquares(state);
      const command = moves.length ? moves[choose(moves.length)] : 'pass';
      if (command === 'pass') await page.click('#pass');
      else await tap(page, command);
      await waitIdle(page);
      await session.send(command);
      assert.equal(await shownState(page), (await plain.send(command)).state, `after ${command}`);
    }
    assert.ok(exact > 3, 'the last hints are exact');
    assert.deepEqual(errors, []);
  } finally {
    session.close();
    plain.close();
    await context.close();
  }
});
