// The game of a tab outlives a reload: the page keeps the commands played
// and replays them on load, so the game comes back where it was, level
// included, and plays on as the text session does. A new tab starts anew,
// and so does a tab whose stored data is not a game the page can replay.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { CliSession } from './support/cli_session.js';
import {
  chooseMenuCommand,
  openGame,
  openMessage,
  shownState,
  startSuite,
  tap,
  waitIdle,
} from './support/game_page.js';
import { hintedSquares } from './support/session_state.js';
import { playBoth } from './support/session_play.js';
import { seededChoice } from './support/seeded_choice.js';

let suite;
before(async () => {
  suite = await startSuite();
});
after(() => suite.close());

const LEVELS = ['amateur', 'expert', 'master', 'grandmaster'];

const play = playBoth;

// Seeded moves (taps on hinted squares, or Pass) until `count` are played
// or the game is over.
async function playMoves(page, session, choose, count) {
  let state = await shownState(page);
  for (let i = 0; i < count && state.split('|')[3].trim() === ''; ++i) {
    const hints = hintedSquares(state);
    state = await play(page, session, hints.length ? hints[choose(hints.length)] : 'pass');
  }
  return state;
}

const checkedLevel = (page) =>
  page
    .locator('[role="menuitemradio"][aria-checked="true"]')
    .evaluate((entry) => entry.dataset.text);

test('a reload at Expert comes back to the same game, which plays on as the session does', async () => {
  const { page, context, errors } = await openGame(suite);
  const session = await CliSession.start();
  try {
    const choose = seededChoice(21);
    await play(page, session, 'level master');
    await playMoves(page, session, choose, 6);
    await play(page, session, 'new');
    await play(page, session, 'level grandmaster');
    await play(page, session, 'level expert');
    await playMoves(page, session, choose, 3);
    await play(page, session, 'swap'); // refused, with its message
    await play(page, session, 'c1'); // not a legal move here
    const state = await playMoves(page, session, choose, 8);
    for (let reload = 0; reload < 2; ++reload) {
      await page.reload();
      await waitIdle(page);
      assert.equal(await shownState(page), state);
      assert.equal(await openMessage(page), null);
      assert.equal(await checkedLevel(page), 'Expert');
    }
    await playMoves(page, session, choose, 4);
    assert.deepEqual(errors, []);
  } finally {
    session.close();
    await context.close();
  }
});

describe('a whole game survives a reload at its end', { concurrency: LEVELS.length }, () => {
  for (const [i, level] of LEVELS.entries()) {
    test(level, async () => {
      const { page, context } = await openGame(suite);
      const session = await CliSession.start();
      try {
        await play(page, session, `level ${level}`);
        const state = await playMoves(page, session, seededChoice(30 + i), 80);
        assert.notEqual(state.split('|')[3].trim(), '', 'the game is over');
        await page.reload();
        await waitIdle(page);
        assert.equal(await shownState(page), state);
      } finally {
        session.close();
        await context.close();
      }
    });
  }
});

test('a new tab starts a new game at Amateur', async () => {
  const { page, context } = await openGame(suite);
  const session = await CliSession.start();
  try {
    await play(page, session, 'level expert');
    await tap(page, 'd3');
    const tab = await context.newPage();
    await tab.goto(suite.url);
    await waitIdle(tab);
    assert.equal(await shownState(tab), session.started.state);
    assert.equal(await checkedLevel(tab), 'Amateur');
  } finally {
    session.close();
    await context.close();
  }
});

// What may be found under the page's key: not JSON, JSON of another shape,
// words the game does not take (one of them, or all), a game it does not.
const FOREIGN_DATA = [
  'd3 c5',
  '{"commands":["d3"]}',
  '"d3"',
  '["d3", 4]',
  '["expert", "d3", "level expert"]',
  '["d3", "<img src=x onerror=alert(1)>"]',
  '[null]',
  'null',
  // Longer than the module's stack; and a word cut short by a NUL.
  JSON.stringify(['d'.repeat(1050000)]),
  JSON.stringify(['d3\u0000junk']),
  // A game loaded and the words from it: of another shape, or a game that
  // does not load, whose words are then not played from the start.
  '{"loaded":"f5","words":"d3"}',
  '{"loaded":5,"words":[]}',
  '{"loaded":"f5d6c3d3c4f4c7","words":["d3"]}',
];

test('stored data that is not a game the page kept starts a new game, with no error', async () => {
  const { page, context, errors } = await openGame(suite);
  const session = await CliSession.start();
  try {
    const started = session.started.state;
    const afterD3 = (await session.send('d3')).state;
    for (const stored of FOREIGN_DATA) {
      await page.evaluate((value) => {
        for (let i = 0; i < sessionStorage.length; ++i)
          sessionStorage.setItem(sessionStorage.key(i), value);
      }, stored);
      await page.reload();
      await waitIdle(page);
      assert.equal(await shownState(page), started, stored);
      await tap(page, 'd3');
      await page.reload();
      await waitIdle(page);
      assert.equal(await shownState(page), afterD3, `kept again after ${stored}`);
    }
    assert.deepEqual(errors, []);
  } finally {
    session.close();
    await context.close();
  }
});

test('levels chosen one after another are kept as the last of them', async () => {
  const { page, context, errors } = await openGame(suite);
  try {
    for (const level of ['expert', 'master', 'grandmaster', 'amateur']) {
      await chooseMenuCommand(page, level);
    }
    await tap(page, 'd3');
    for (const level of ['expert', 'master', 'master']) await chooseMenuCommand(page, level);
    const stored = await page.evaluate(() => JSON.parse(sessionStorage.getItem('morvo.commands')));
    assert.deepEqual(stored, ['d3', 'master']); // the first level is the start's own
    const before = await shownState(page);
    await page.reload();
    await waitIdle(page);
    assert.equal(await shownState(page), before);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('a game that storage can no longer hold is dropped rather than kept at an older move', async () => {
  const { page, context, errors } = await openGame(suite);
  try {
    const started = await shownState(page);
    await tap(page, 'd3');
    await page.evaluate(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException('the quota is reached', 'QuotaExceededError');
      };
    });
    await tap(page, hintedSquares(await shownState(page))[0]);
    assert.equal(await page.evaluate(() => sessionStorage.getItem('morvo.commands')), null);
    assert.equal(errors.length, 1);
    assert.match(errors[0], /no longer kept/);
    await page.reload();
    await waitIdle(page);
    assert.equal(await shownState(page), started);
  } finally {
    await context.close();
  }
});
