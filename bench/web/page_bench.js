// Times the computer's replies as a player meets them in the page: whole
// games played by taps in headless chromium, each tap timed from its click to
// the moment the page is idle again with the reply on screen. Prints one
// table per level by stage of the game, and the worst reply at each level.
//
//   node bench/web/page_bench.js [--games N] [--seed S] [--one-thread]
//
// The page is the one its service worker isolates, which searches on the
// device's threads; with --one-thread, a page without the service worker,
// which searches on one.
//
// Needs the wasm build (scripts/web --build-only) and npm ci in tests/web.

import {
  chooseMenuCommand,
  openGame,
  startSuite,
  waitIdle,
} from '../../tests/web/support/game_page.js';
import { seededChoice } from '../../tests/web/support/seeded_choice.js';

const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? Number(process.argv[at + 1]) : fallback;
};
const games = option('--games', 10);
const firstSeed = option('--seed', 1);
const levels = ['amateur', 'expert', 'master', 'grandmaster'];
const contextOptions = process.argv.includes('--one-thread') ? { serviceWorkers: 'block' } : {};
let threadsSeen;

// In the page: the time from each click to data-busy="0", and the first
// board shown after the click (the position the computer then searched), in
// the notation of morvo-cli best.
function installTimer() {
  window.tapTimes = [];
  let clicked = 0;
  let searched = null;
  const notation = { dark: 'X', light: 'O', hint: '-', empty: '-' };
  document.addEventListener(
    'click',
    () => {
      clicked = performance.now();
      searched = null;
    },
    true,
  );
  new MutationObserver(() => {
    if (!clicked || searched !== null) return;
    const cells = [...document.querySelectorAll('[data-square]')];
    searched = cells.map((cell) => notation[cell.dataset.state]).join('');
  }).observe(document.getElementById('board'), { subtree: true, attributeFilter: ['data-state'] });
  new MutationObserver(() => {
    if (document.body.dataset.busy === '0' && clicked) {
      window.tapTimes.push({ ms: performance.now() - clicked, searched });
      clicked = 0;
    }
  }).observe(document.body, { attributeFilter: ['data-busy'] });
}

async function playGame(suite, level, seed, stages) {
  const { page, context } = await openGame(suite, contextOptions);
  threadsSeen = await page.evaluate(() => document.body.dataset.threads);
  await chooseMenuCommand(page, level);
  await page.evaluate(installTimer);
  const choose = seededChoice(seed);
  for (;;) {
    const { cells, result } = await page.evaluate(() => ({
      cells: [...document.querySelectorAll('[data-square]')].map((c) => c.dataset.state),
      result: document.getElementById('result').textContent.trim(),
    }));
    if (result !== '') break;
    const hints = cells.flatMap((state, i) => (state === 'hint' ? [i] : []));
    const discs = cells.filter((state) => state === 'dark' || state === 'light').length;
    if (hints.length === 0) {
      await page.click('#pass');
    } else {
      const i = hints[choose(hints.length)];
      await page.click(`[data-square="${'abcdefgh'[i % 8]}${Math.floor(i / 8) + 1}"]`);
    }
    await waitIdle(page);
    const moveNumber = discs - 4 + (hints.length ? 1 : 0);
    const stage = Math.min(Math.floor(moveNumber / 10), 5);
    const timed = await page.evaluate(() => window.tapTimes.pop());
    if (timed) (stages[stage] ??= []).push(timed);
  }
  await context.close();
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function printRow(moves, taps) {
  const times = taps.map((tap) => tap.ms);
  const columns = [String(times.length).padStart(7), median(times).toFixed(2).padStart(11)];
  console.log(
    `${moves.padEnd(8)} ${columns.join(' ')} ${Math.max(...times)
      .toFixed(2)
      .padStart(10)}`,
  );
}

const suite = await startSuite();
try {
  for (const level of levels) {
    const stages = [];
    for (let game = 0; game < games; ++game) await playGame(suite, level, firstSeed + game, stages);
    const count = stages.reduce((n, s) => n + (s?.length ?? 0), 0);
    const threads = `search threads: ${threadsSeen}`;
    console.log(
      `\n${level}: ${count} replies in ${games} games, ${threads}, tap to reply on screen`,
    );
    console.log('moves       taps   median ms   worst ms');
    let slowest = null;
    stages.forEach((taps, stage) => {
      if (!taps) return;
      printRow(`${stage * 10}-${stage * 10 + 9}`, taps);
      for (const tap of taps) if (!slowest || tap.ms > slowest.ms) slowest = tap;
    });
    printRow('all', stages.flat());
    if (slowest?.searched) console.log(`slowest reply searched: ${slowest.searched}`);
  }
} finally {
  await suite.close();
}
