// Whole games played by taps on the page, compared after every tap and
// command with morvo-cli session fed the same commands: every cell and every
// label equal, and the same message box.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { CliSession } from './support/cli_session.js';
import {
  chooseMenuCommand,
  closeMessage,
  openGame,
  openMessage,
  pressPass,
  shownState,
  startSuite,
  tap,
} from './support/game_page.js';
import { hintedSquares } from './support/session_state.js';
import { seededChoice } from './support/seeded_choice.js';

// Each game: its level, the seed of the human's choices, and what else it
// does on the way: Swap sides at the start (accepted) or after the first move
// (refused), New Game after some moves.
const games = [
  { level: 'amateur', seed: 11, swapAfterFirstMove: true },
  { level: 'expert', seed: 5, newGameAfter: 12 },
  { level: 'master', seed: 7, swapAtStart: true },
  { level: 'grandmaster', seed: 3, swapAtStart: true, swapAfterFirstMove: true },
];

// Each game on the page its service worker isolates, which searches on the
// device's threads, at most 8; and on a page without the service worker,
// which is not isolated and searches on one thread.
const pages = [
  { kind: 'isolated', contextOptions: {}, threads: (cores) => Math.min(cores, 8) },
  { kind: 'not isolated', contextOptions: { serviceWorkers: 'block' }, threads: () => 1 },
];

describe(
  'whole games against the text session',
  { concurrency: games.length * pages.length },
  () => {
    let suite;
    before(async () => {
      suite = await startSuite();
    });
    after(() => suite.close());

    for (const game of games) {
      for (const shown of pages) {
        test(`${game.level}, seed ${game.seed}, ${shown.kind}`, async () => {
          const { page, context, errors } = await openGame(suite, shown.contextOptions);
          const session = await CliSession.start();
          const choose = seededChoice(game.seed);
          let passes = 0;
          const step = async (command, act) => {
            await act();
            const expected = await session.send(command);
            assert.equal(await openMessage(page), expected.message, `message after ${command}`);
            if (expected.message !== null) await closeMessage(page);
            assert.equal(await shownState(page), expected.state, `after ${command}`);
            return expected.state;
          };
          try {
            const { cores, threads } = await page.evaluate(() => ({
              cores: navigator.hardwareConcurrency,
              threads: document.body.dataset.threads,
            }));
            assert.equal(threads, String(shown.threads(cores)), 'search threads');
            let state = await shownState(page);
            assert.equal(state, session.started.state, 'at start-up');
            state = await step(`level ${game.level}`, () => chooseMenuCommand(page, game.level));
            if (game.swapAtStart) state = await step('swap', () => chooseMenuCommand(page, 'swap'));
            for (let moves = 0; state.split('|')[3].trim() === ''; ++moves) {
              const hints = hintedSquares(state);
              if (hints.length === 0) {
                passes += 1;
                state = await step('pass', () => pressPass(page));
              } else {
                const square = hints[choose(hints.length)];
                state = await step(square, () => tap(page, square));
              }
              if (moves === 0 && game.swapAfterFirstMove) {
                state = await step('swap', () => chooseMenuCommand(page, 'swap'));
              }
              if (moves === game.newGameAfter)
                state = await step('new', () => chooseMenuCommand(page, 'new'));
            }
            // The game is over: Pass and a tap change nothing, New Game starts again.
            await step('pass', () => pressPass(page));
            await step('a1', () => tap(page, 'a1'));
            await step('new', () => chooseMenuCommand(page, 'new'));
            assert.deepEqual(errors, []);
            if (game.level === 'grandmaster') assert.ok(passes > 0, 'the game includes a pass');
          } finally {
            session.close();
            await context.close();
          }
        });
      }
    }
  },
);
