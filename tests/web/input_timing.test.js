// Input the page must take as the desktop window does: taps while the
// computer thinks wait their turn, taps while a box is open do nothing, and
// the human's move is on screen while the reply is being searched. Commands
// the game does not know are reported and change nothing.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { CliSession } from './support/cli_session.js';
import {
  chooseMenuCommand,
  closeMessage,
  openGame,
  openMessage,
  shownState,
  startSuite,
  tap,
  waitIdle,
} from './support/game_page.js';

let suite;
before(async () => {
  suite = await startSuite();
});
after(() => suite.close());

async function withGame(body) {
  const game = await openGame(suite);
  const session = await CliSession.start();
  try {
    await body({ ...game, session });
  } finally {
    session.close();
    await game.context.close();
  }
}

test('taps while the computer thinks are taken in turn, as the session takes them', async () => {
  await withGame(async ({ page, session, errors }) => {
    await chooseMenuCommand(page, 'grandmaster');
    await session.send('level grandmaster');
    // Three taps in one go: the second and third arrive while the first runs.
    await page.evaluate(() => {
      for (const square of ['d3', 'c3', 'c5']) document.querySelector(`[data-square="${square}"]`).click();
    });
    assert.equal(await page.evaluate(() => document.body.dataset.busy), '1');
    await waitIdle(page);
    let expected;
    for (const square of ['d3', 'c3', 'c5']) expected = await session.send(square);
    assert.equal(await shownState(page), expected.state);
    assert.deepEqual(errors, []);
  });
});

test('while a box is open, taps, Pass and the menus change nothing', async () => {
  await withGame(async ({ page, session }) => {
    await tap(page, 'd3');
    await session.send('d3');
    const before = await shownState(page);
    const tryEverything = () =>
      page.evaluate(() => {
        for (const hint of document.querySelectorAll('[data-state="hint"]')) hint.click();
        document.getElementById('pass').click();
        document.querySelector('[data-command="new"]').click();
        window.morvo.command('e6');
      });
    await chooseMenuCommand(page, 'swap');
    assert.equal(await openMessage(page), (await session.send('swap')).message);
    await tryEverything();
    await waitIdle(page);
    await closeMessage(page);
    assert.equal(await shownState(page), before);
    await chooseMenuCommand(page, 'about');
    assert.equal(await page.locator('#about[open]').count(), 1);
    await tryEverything();
    await waitIdle(page);
    await page.locator('#about button', { hasText: 'OK' }).click();
    assert.equal(await shownState(page), before);
  });
});

test('the human move and its scores are painted before the computer replies', async (t) => {
  await withGame(async ({ page, session }) => {
    await chooseMenuCommand(page, 'grandmaster');
    await session.send('level grandmaster');
    // Every animation frame records what the page shows and whether it is
    // busy; every change of the board is timed.
    await page.evaluate(() => {
      window.framesSeen = [];
      window.boardChanges = [];
      const cells = () => [...document.querySelectorAll('[data-square]')].map((c) => c.dataset.state[0]).join('');
      const record = () => {
        const score = document.getElementById('computer-score').textContent;
        window.framesSeen.push({ busy: document.body.dataset.busy, cells: cells(), score });
        requestAnimationFrame(record);
      };
      requestAnimationFrame(record);
      new MutationObserver(() => {
        const now = cells();
        if (window.boardChanges.at(-1)?.cells !== now) window.boardChanges.push({ cells: now, at: performance.now() });
      }).observe(document.getElementById('board'), { subtree: true, attributeFilter: ['data-state'] });
    });
    // Play until a reply takes over two frames' time (at 60 frames a second),
    // so that at least one frame is painted during it.
    let state = await shownState(page);
    for (let moves = 0; moves < 40 && state.split('|')[3].trim() === ''; ++moves) {
      const hint = state.indexOf('+');
      if (hint < 0) break;
      const square = 'abcdefgh'[hint % 8] + (Math.floor(hint / 8) + 1);
      await page.evaluate(() => {
        window.framesSeen = [];
        window.boardChanges = [];
      });
      await tap(page, square);
      state = (await session.send(square)).state;
      assert.equal(await shownState(page), state);
      const changes = await page.evaluate(() => window.boardChanges);
      if (changes.length < 2 || changes[1].at - changes[0].at < 35) continue;
      // A frame painted while busy shows the human's disc, no hints, and the
      // score of the board it shows.
      const frames = await page.evaluate(() => window.framesSeen);
      const painted = frames.find((f) => f.busy === '1' && f.cells === changes[0].cells);
      assert.ok(painted, `${square}: no frame showed the human's move during the reply`);
      assert.equal(painted.cells[hint], 'd');
      assert.ok(!painted.cells.includes('h'));
      assert.equal(painted.score, `Morvo: ${[...painted.cells].filter((c) => c === 'l').length}`);
      return;
    }
    t.skip('no reply took long enough on this machine to watch it being painted');
  });
});

test('a command the game does not know is reported in the console and changes nothing', async () => {
  await withGame(async ({ page, errors }) => {
    await tap(page, 'd3');
    const before = await shownState(page);
    for (const word of ['i9', 'a0', 'd33', 'castle', '', 'level expert']) {
      errors.length = 0;
      await page.evaluate((w) => window.morvo.command(w), word);
      await waitIdle(page);
      assert.equal(await shownState(page), before, word);
      assert.equal(errors.length, 1, `one error for '${word}'`);
      assert.match(errors[0], new RegExp(`unknown command '${word}'`));
    }
  });
});
