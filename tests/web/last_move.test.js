// Show Last Move on the page: a checkable item of the Game menu, off at each
// load, that keeps a small marker on the disc Morvo placed last, wherever
// the game stands; off, the board is painted as without it.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { chooseMenuCommand, openGame, startSuite, tap, waitIdle } from './support/game_page.js';

let suite;
before(async () => {
  suite = await startSuite();
});
after(() => suite.close());

const item = (page) => page.locator('[data-command="lastmove"]');

// The squares whose cells carry the marker, and whether each is painted
// with it: the light colour in the cell's middle, the dark on its frame.
const markedSquares = (page) =>
  page.evaluate(async () => {
    const layout = await (await fetch('layout.json')).json();
    const canvas = document.getElementById('board-pixels');
    const scale = canvas.width / layout.boardSide;
    const pixel = (i, x, y) => {
      const [left, top] = layout.cells[i];
      const at = (v) => Math.floor((v + 0.5) * scale);
      const data = canvas.getContext('2d').getImageData(at(left + x), at(top + y), 1, 1).data;
      return `rgb(${data[0]},${data[1]},${data[2]})`;
    };
    const marks = layout.cellMarks;
    return layout.squares.flatMap((square, i) => {
      const painted = pixel(i, 14, 14) === marks.light && pixel(i, 11, 14) === marks.dark;
      const flagged = document.querySelector(`[data-square="${square}"]`).dataset.lastMove;
      if (!painted && flagged === undefined) return [];
      return [`${square}${painted && flagged !== undefined ? '' : ' (not both)'}`];
    });
  });

const boardPixels = (page) =>
  page.evaluate(() => document.getElementById('board-pixels').toDataURL());

test('the item is a setting, off at start and after a reload', async () => {
  const { page, context, errors } = await openGame(suite);
  try {
    assert.equal(await item(page).getAttribute('role'), 'menuitemcheckbox');
    assert.equal(await item(page).getAttribute('aria-checked'), 'false');
    assert.equal(await item(page).getAttribute('data-text'), 'Show Last Move');
    await chooseMenuCommand(page, 'lastmove');
    assert.equal(await item(page).getAttribute('aria-checked'), 'true');
    await tap(page, 'd3');
    await page.reload();
    await waitIdle(page);
    assert.equal(await item(page).getAttribute('aria-checked'), 'false');
    assert.deepEqual(await markedSquares(page), []);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

for (const [name, commands, marked] of [
  ['at the start', [], []],
  ['after a reply', ['d3'], ['c5']],
  ['after the next reply', ['d3', 'e6'], ['f7']],
  ['after Take Back', ['d3', 'e6', 'undo'], ['c5']],
  ['after Redo', ['d3', 'undo', 'redo'], ['c5']],
  ['after a refused tap', ['d3', 'a1'], ['c5']],
  ['after New Game', ['d3', 'new'], []],
]) {
  test(`the marker sits on Morvo's last disc ${name}`, async () => {
    const { page, context, errors } = await openGame(suite);
    try {
      await chooseMenuCommand(page, 'lastmove');
      for (const command of commands) {
        if (/^[a-h][1-8]$/.test(command)) await tap(page, command);
        else await chooseMenuCommand(page, command);
      }
      assert.deepEqual(await markedSquares(page), marked);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
}

test("Swap sides: Morvo's opening carries the marker", async () => {
  const { page, context } = await openGame(suite);
  try {
    await chooseMenuCommand(page, 'lastmove');
    await chooseMenuCommand(page, 'swap');
    const [square, ...others] = await markedSquares(page);
    assert.deepEqual(others, []);
    assert.ok(!['d4', 'e4', 'd5', 'e5'].includes(square), square);
    const state = await page.locator(`[data-square="${square}"]`).getAttribute('data-state');
    assert.equal(state, 'light');
  } finally {
    await context.close();
  }
});

test('turned off, the board is painted as a page that never had it on', async () => {
  const pictures = [];
  for (const toggled of [true, false]) {
    const { page, context } = await openGame(suite);
    try {
      if (toggled) await chooseMenuCommand(page, 'lastmove');
      await tap(page, 'd3');
      if (toggled) await chooseMenuCommand(page, 'lastmove');
      pictures.push(await boardPixels(page));
    } finally {
      await context.close();
    }
  }
  assert.equal(pictures[0], pictures[1]);
});

// During the reply's motion the marker gives way to the reply's marks.
test('with motion, the marker waits for the board to rest', async () => {
  const { page, context } = await openGame(suite, { reducedMotion: 'no-preference' });
  try {
    await chooseMenuCommand(page, 'lastmove');
    await tap(page, 'd3');
    await page.evaluate(() => {
      window.markerAtBeats = [];
      new MutationObserver(() => {
        const marked = document.querySelector('[data-last-move]')?.dataset.square ?? 'none';
        window.markerAtBeats.push(`${document.body.dataset.motion ?? 'rest'}:${marked}`);
      }).observe(document.body, { attributeFilter: ['data-motion'] });
    });
    await tap(page, 'e6');
    const beats = await page.evaluate(() => window.markerAtBeats);
    assert.equal(beats[0], 'move:c5');
    assert.ok(
      beats.slice(1, -1).every((beat) => beat.endsWith(':none')),
      beats.join(' '),
    );
    assert.equal(beats.at(-1), 'rest:f7');
  } finally {
    await context.close();
  }
});
