// The board as the page must draw it from the cell bitmaps at any scale:
// each device pixel of the canvas the colour of the layout pixel that covers
// its centre, that pixel taken from the bitmap of the last cell, in row
// order, whose rectangle holds it. Compared with a screenshot of the page.

import { readCellBitmap, readScreenshot } from './bitmaps.js';

const bitmaps = Object.fromEntries(
  ['dark', 'light', 'hint', 'empty'].map((name) => [name, readCellBitmap(name)]),
);

// What the page shows of the board: the canvas's place in device pixels,
// its backing size, each cell's state, and the layout's cells and side.
async function shownBoard(page) {
  return page.evaluate(async () => {
    const canvas = document.getElementById('board-pixels');
    const rect = canvas.getBoundingClientRect();
    const layout = await (await fetch('layout.json')).json();
    return {
      left: rect.left * devicePixelRatio,
      top: rect.top * devicePixelRatio,
      cssWidth: rect.width * devicePixelRatio,
      backing: canvas.width,
      states: [...document.querySelectorAll('[data-square]')].map((cell) => cell.dataset.state),
      cells: layout.cells,
      side: layout.boardSide,
    };
  });
}

function expectedColour(board, x, y) {
  const [lx, ly] = [x, y].map((v) => Math.floor(((2 * v + 1) * board.side) / (2 * board.backing)));
  for (let i = board.cells.length - 1; i >= 0; --i) {
    const [cx, cy, width, height] = board.cells[i];
    if (lx >= cx && lx < cx + width && ly >= cy && ly < cy + height) {
      return bitmaps[board.states[i]].pixel(lx - cx, ly - cy);
    }
  }
  throw new Error(`layout pixel ${lx},${ly} in no cell`);
}

// The first device pixel of the board that differs from the picture, as a
// sentence, or null when every one matches; and the board's backing size.
export async function boardPictureMismatch(page) {
  const board = await shownBoard(page);
  if (board.cssWidth !== board.backing) {
    return `canvas ${board.cssWidth} device pixels wide for ${board.backing} of its own`;
  }
  const shot = readScreenshot(await page.screenshot());
  const [left, top] = [Math.round(board.left), Math.round(board.top)];
  for (let y = 0; y < board.backing; ++y) {
    for (let x = 0; x < board.backing; ++x) {
      const expected = expectedColour(board, x, y).join();
      const shown = shot.pixel(left + x, top + y).join();
      if (shown !== expected) return `board pixel ${x},${y}: ${shown} instead of ${expected}`;
    }
  }
  return null;
}
