// Review Game on the page: a panel under the board with the line chart and
// a table of the game's turns, one named row a turn, the same rows as
// morvo-cli review prints for the game; a row chosen shows the board after
// that turn, which takes no taps, and the game's own board comes back when
// the panel closes. It fits a phone held upright, in English and Japanese.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { CliSession } from './support/cli_session.js';
import { nativeCli } from './support/paths.js';
import {
  chooseMenuCommand,
  openGame,
  pressPass,
  shownState,
  startSuite,
  tap,
} from './support/game_page.js';
import { hintedSquares } from './support/session_state.js';
import { seededChoice } from './support/seeded_choice.js';

let suite;
before(async () => {
  suite = await startSuite();
});
after(() => suite.close());

// Plays a seeded game on the page to its end; returns its commands, the
// squares tapped and the passes.
async function playSeededGame(page, seed) {
  const choose = seededChoice(seed);
  const commands = [];
  for (let state = await shownState(page); state.split('|')[3].trim() === '';) {
    const moves = hintedSquares(state);
    const command = moves.length ? moves[choose(moves.length)] : 'pass';
    if (command === 'pass') await pressPass(page);
    else await tap(page, command);
    commands.push(command);
    state = await shownState(page);
  }
  return commands;
}

// The transcript of the game that `commands` play, from the text session.
async function transcriptOf(commands) {
  const session = await CliSession.start();
  try {
    for (const command of commands) await session.send(command);
    session.process.stdin.write('transcript\n');
    return (await session.nextLine()).replace('transcript: ', '');
  } finally {
    session.close();
  }
}

const collapsed = (text) => text.trim().split(/\s+/).join(' ');

const reviewTable = (page) =>
  page.evaluate(() => ({
    headings: [...document.querySelectorAll('#review thead th')].map((th) => th.textContent),
    rows: [...document.querySelectorAll('#review tbody tr')].map((tr) => ({
      named: tr.firstElementChild.tagName === 'TH' && tr.firstElementChild.scope === 'row',
      cells: [...tr.children].map((cell) => cell.textContent),
      loss: tr.classList.contains('loss'),
    })),
    rings: document.querySelectorAll('#review svg .loss').length,
    chartLabel: document.querySelector('#review svg')?.getAttribute('aria-label'),
    caption: document.querySelector('#review caption')?.textContent,
  }));

async function reviewedGame(contextOptions = {}, url = '') {
  const opened = await openGame(suite, contextOptions);
  if (url) {
    await opened.page.goto(`${suite.url}${url}`);
    await opened.page.waitForFunction(() => document.body.dataset.busy === '0');
  }
  const commands = await playSeededGame(opened.page, 9);
  const gameState = await shownState(opened.page);
  await chooseMenuCommand(opened.page, 'review');
  return { ...opened, commands, gameState };
}

test('the review has a named row a turn, as morvo-cli review prints them, and the chart rings the biggest losses', async () => {
  const { page, context, errors, commands } = await reviewedGame();
  try {
    const table = await reviewTable(page);
    const printed = execFileSync(nativeCli, ['review'], { input: await transcriptOf(commands) })
      .toString()
      .split('\n')
      .filter(Boolean);
    assert.equal(collapsed(table.headings.join(' ')), collapsed(printed[0]));
    assert.deepEqual(
      table.rows.map((row) => collapsed(row.cells.join(' '))),
      printed.slice(1).map(collapsed),
    );
    assert.ok(table.rows.every((row) => row.named));
    assert.equal(table.caption, 'Review Game');
    const losses = table.rows.filter((row) => row.loss).length;
    assert.ok(losses > 0 && losses <= 3, `${losses} biggest losses`);
    assert.equal(table.rings, losses);
    assert.match(table.chartLabel, /^Review Game: /);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('a row chosen shows the board after its turn, read-only; closing brings the game back', async () => {
  const { page, context, gameState } = await reviewedGame();
  const session = await CliSession.start();
  try {
    const rows = page.locator('#review tbody tr');
    const turn = 9; // the tenth turn of the game
    await rows.nth(turn).click();
    const played = await rows.evaluateAll(
      (trs, upTo) => trs.slice(0, upTo + 1).map((tr) => tr.children[2].textContent),
      turn,
    );
    const moves = played.filter((square) => square !== 'pass').join('');
    const expected = (await session.send(`load ${moves}`)).state;
    const board = (await shownState(page)).split('|')[0];
    assert.equal(board, expected.split('|')[0].replaceAll('+', '-'));
    assert.equal(await rows.nth(turn).getAttribute('aria-current'), 'true');

    await page.click('[data-square="a1"]', { force: true });
    assert.equal((await shownState(page)).split('|')[0], board, 'the board takes no taps');

    await page.keyboard.press('Escape');
    assert.equal(await page.locator('#review').evaluate((d) => d.open), false);
    assert.equal(await shownState(page), gameState);
  } finally {
    session.close();
    await context.close();
  }
});

const phone = { viewport: { width: 412, height: 915 }, isMobile: true, hasTouch: true };

for (const [language, query, heading] of [
  ['en', '', 'Move'],
  ['ja', '?lang=ja', '手数'],
]) {
  test(`on a phone held upright the panel fits the width, in ${language}`, async () => {
    const { page, context } = await reviewedGame(phone, query);
    try {
      const fit = await page.evaluate(() => {
        const panel = document.getElementById('review');
        return {
          width: panel.getBoundingClientRect().width,
          overflow: panel.scrollWidth - panel.clientWidth,
          below: panel.getBoundingClientRect().bottom,
        };
      });
      assert.ok(fit.width <= 412, `${fit.width} px wide`);
      assert.ok(fit.overflow <= 0, `${fit.overflow} px wider than the panel`);
      assert.ok(fit.below <= 915);
      assert.equal((await reviewTable(page)).headings[0], heading);
      mkdirSync('/work/shots', { recursive: true });
      await page.screenshot({ path: `/work/shots/review-page-${language}.png` });
      await page.locator('#review tbody tr.loss').first().click();
      await page.screenshot({ path: `/work/shots/review-page-${language}-row.png` });
    } finally {
      await context.close();
    }
  });
}
