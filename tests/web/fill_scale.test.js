// The window at the largest scale that fits the viewport, with a mouse as
// on a touch screen: past the whole zoom, the board drawn exactly from the
// cell bitmaps at any scale (the bitmaps enlarged pixel for pixel where the
// scale is whole), and enlarged by the browser's zoom up to the viewport.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { boardPictureMismatch } from './support/board_picture.js';
import { openGame, startSuite, tap } from './support/game_page.js';

let suite;
before(async () => {
  suite = await startSuite();
});
after(() => suite.close());

const scaleOf = async (page) => Number(await page.evaluate(() => document.body.dataset.scale));

// Windows whose fitting scale is whole (the width limits it to 3 and 4
// device pixels a layout pixel) and windows where it is not.
const WINDOWS = [
  { name: 'whole scale 3', width: 675, height: 1000, ratio: 1, whole: 3 },
  { name: 'whole scale 4 at ratio 2', width: 450, height: 700, ratio: 2, whole: 4 },
  { name: 'desktop', width: 1280, height: 800, ratio: 1 },
  { name: 'laptop at ratio 2', width: 1440, height: 900, ratio: 2 },
  { name: 'narrow window', width: 500, height: 900, ratio: 1 },
  { name: 'phone at ratio 3', width: 412, height: 915, ratio: 3, touch: true },
  { name: 'phone at ratio 2.625', width: 412, height: 915, ratio: 2.625, touch: true },
  { name: 'desktop at 125%', width: 1024, height: 640, ratio: 1.25 },
];

describe('the board at the scale that fits', { concurrency: 3 }, () => {
  for (const window of WINDOWS) {
    test(window.name, async () => {
      const { page, context, errors } = await openGame(suite, {
        viewport: { width: window.width, height: window.height },
        deviceScaleFactor: window.ratio,
        isMobile: Boolean(window.touch),
        hasTouch: Boolean(window.touch),
      });
      try {
        await tap(page, 'd3');
        const scale = await scaleOf(page);
        const zoom = Number(await page.evaluate(() => document.body.dataset.zoom));
        if (window.whole) assert.equal(scale, window.whole);
        else
          assert.ok(scale > zoom && !Number.isInteger(scale), `scale ${scale} past zoom ${zoom}`);
        assert.equal(await boardPictureMismatch(page), null);
        assert.deepEqual(errors, []);
      } finally {
        await context.close();
      }
    });
  }
});

// A browser zoom of `percent` on a desktop window of `width` x `height`
// device pixels: the viewport that many times smaller in CSS pixels, each
// of them that many device pixels.
async function openZoomed(screen, percent) {
  const ratio = percent / 100;
  return openGame(suite, {
    viewport: {
      width: Math.round(screen.width / ratio),
      height: Math.round(screen.height / ratio),
    },
    deviceScaleFactor: ratio,
  });
}

// The board's side in device pixels, and the viewport's height under the
// status line and its width beside the dialog, in CSS pixels.
async function boardAndRoom(page) {
  return page.evaluate(() => {
    const viewport = document.documentElement;
    const client = document.getElementById('client').getBoundingClientRect();
    const status = document.getElementById('status').getBoundingClientRect();
    const board = document.getElementById('board-pixels').getBoundingClientRect();
    return {
      board: Math.round(board.width * devicePixelRatio),
      heightLeft: viewport.clientHeight - status.bottom,
      widthLeft: viewport.clientWidth - client.width,
    };
  });
}

describe('browser zoom enlarges the game up to the viewport', { concurrency: 3 }, () => {
  for (const screen of [
    { width: 1280, height: 800 },
    { width: 1920, height: 1080 },
  ]) {
    for (const percent of [100, 200, 300]) {
      test(`${screen.width}x${screen.height} at ${percent}%`, async () => {
        const { page, context } = await openZoomed(screen, percent);
        try {
          const fit = await boardAndRoom(page);
          assert.ok(fit.heightLeft >= 0 && fit.widthLeft >= 0, `inside, ${JSON.stringify(fit)}`);
          // To within the CSS pixels that the board's whole side and the
          // dialog's whole top leave.
          assert.ok(
            fit.heightLeft < 3 || fit.widthLeft < 3,
            `as large as the viewport allows, ${JSON.stringify(fit)}`,
          );
          // At the whole zoom alone, 300% halved the board on such a screen.
          assert.ok(fit.board >= screen.height / 3, `board ${fit.board} device pixels`);
        } finally {
          await context.close();
        }
      });
    }
  }
});
