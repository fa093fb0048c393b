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
    // The page is busy from the first tap on; a later look could come after
    // the three quick replies.
    const busyAfterTaps = await page.evaluate(() => {
      for (const square of ['d3', 'c3', 'c5'])
        document.querySelector(`[data-square="${square}"]`).click();
      return document.body.dataset.busy;
    });
    assert.equal(busyAfterTaps, '1');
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

test('the human move and its scores are painted while the reply is searched', async () => {
  await withGame(async ({ page, session }) => {
    // The worker stalls for 100 ms after each thing it reports, as a long
    // search would after the human's move and its scores.
    const [worker] = page.workers();
    await worker.evaluate(() => {
      const post = self.postMessage.bind(self);
      self.postMessage = (message) => {
        post(message);
        const until = performance.now() + 100;
        while (performance.now() < until);
      };
    });
    // Every animation frame records what the page shows and whether it is busy.
    await page.evaluate(() => {
      window.framesSeen = [];
      const record = () => {
        window.framesSeen.push({
          busy: document.body.dataset.busy,
          cells: [...document.querySelectorAll('[data-square]')]
            .map((c) => c.dataset.state[0])
            .join(''),
          score: document.getElementById('computer-score').textContent,
        });
        requestAnimationFrame(record);
      };
      requestAnimationFrame(record);
    });
    await tap(page, 'd3');
    assert.equal(await shownState(page), (await session.send('d3')).state);
    // The human's move, row 1 first: d3 played, d4 turned, no hints shown;
    // the scores as the computer's turn writes them before it searches.
    const frames = await page.evaluate(() => window.framesSeen);
    const humanMove = [
      'eeeeeeee',
      'eeeeeeee',
      'eeedeeee',
      'eeeddeee',
      'eeedleee',
      'eeeeeeee',
      'eeeeeeee',
      'eeeeeeee',
    ].join('');
    const painted = frames.filter((f) => f.busy === '1' && f.cells === humanMove);
    assert.ok(painted.length > 0, 'a frame showed the human move while the reply was searched');
    assert.ok(
      painted.some((f) => f.score === 'Morvo: 1'),
      'with the scores after the human move',
    );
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
