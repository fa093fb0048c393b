// The high-contrast look, chosen by the browser's `prefers-contrast: more`
// and by forced colours, measured on the drawn pixels: each disc and the
// dot at least 3:1 against the cell, with an outline, the dot large; and
// the cell bitmaps again, exactly, once the browser no longer asks for it.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { boardPictureMismatch } from './support/board_picture.js';
import { readCellBitmap, readScreenshot } from './support/bitmaps.js';
import { openGame, startSuite, tap } from './support/game_page.js';

let suite;
before(async () => {
  suite = await startSuite();
});
after(() => suite.close());

function luminance([red, green, blue]) {
  const linear = (c) => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
  return 0.2126 * linear(red / 255) + 0.7152 * linear(green / 255) + 0.0722 * linear(blue / 255);
}
function contrast(a, b) {
  const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (high + 0.05) / (low + 0.05);
}
const same = (a, b) => a.join() === b.join();

// A cell's pixels, by the layout pixel whose centre they show.
async function cellPixels(page) {
  const shot = readScreenshot(await page.screenshot());
  const { ratio, scale, boxes } = await page.evaluate(() => ({
    ratio: devicePixelRatio,
    scale: Number(document.body.dataset.scale),
    boxes: Object.fromEntries(
      [...document.querySelectorAll('[data-square]')].map((cell) => {
        const { x, y } = cell.getBoundingClientRect();
        return [cell.dataset.square, [x, y]];
      }),
    ),
  }));
  return (square, x, y) => {
    const [left, top] = boxes[square].map((v) => v * ratio);
    return shot.pixel(Math.floor(left + (x + 0.5) * scale), Math.floor(top + (y + 0.5) * scale));
  };
}

// After d3 at Amateur (reply c5): d3 dark, c5 light, c6 a legal move, a1 empty.
async function checkHighContrast(page) {
  assert.equal(await page.evaluate(() => document.body.dataset.look), 'high-contrast');
  const pixel = await cellPixels(page);
  const cell = pixel('a1', 14, 13);
  for (const [square, what] of [
    ['d3', 'dark'],
    ['c5', 'light'],
  ]) {
    const fill = pixel(square, 14, 13);
    assert.ok(contrast(fill, cell) >= 3, `${what}: ${fill} on ${cell}`);
    // Along the disc's middle row from the cell's frame, the first colour
    // that is not the cell's is the outline, unlike the disc's own.
    let outline = cell;
    for (let x = 2; x < 14 && same(outline, cell); ++x) outline = pixel(square, x, 13);
    assert.ok(!same(outline, cell) && !same(outline, fill), `${what} outlined: ${outline}`);
  }
  let dotPixels = 0;
  let dot = cell;
  for (let y = 2; y < 27; ++y) {
    for (let x = 2; x < 27; ++x) {
      const colour = pixel('c6', x, y);
      if (same(colour, cell)) continue;
      ++dotPixels;
      if (contrast(colour, cell) > contrast(dot, cell)) dot = colour;
    }
  }
  const hint = readCellBitmap('hint');
  const empty = readCellBitmap('empty');
  let usualDot = 0;
  for (let y = 0; y < hint.height; ++y)
    for (let x = 0; x < hint.width; ++x)
      usualDot += same(hint.pixel(x, y), empty.pixel(x, y)) ? 0 : 1;
  assert.ok(dotPixels >= 6 * usualDot, `dot of ${dotPixels} layout pixels, the usual ${usualDot}`);
  assert.ok(contrast(dot, cell) >= 3, `dot ${dot} on ${cell}`);
}

const LOOKS = [
  { name: 'more contrast', media: { contrast: 'more' } },
  { name: 'forced colours', media: { forcedColors: 'active' } },
];
const SCREENS = [
  {
    name: 'phone',
    viewport: { width: 412, height: 915 },
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
  },
  { name: 'desktop', viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 },
];

describe('the high-contrast look', { concurrency: 4 }, () => {
  for (const look of LOOKS) {
    for (const screen of SCREENS) {
      test(`${look.name} on a ${screen.name}`, async () => {
        const { page, context, errors } = await openGame(suite, { ...screen, ...look.media });
        try {
          await tap(page, 'd3');
          await checkHighContrast(page);
          assert.deepEqual(errors, []);
        } finally {
          await context.close();
        }
      });
    }
  }
});

test('the look follows the setting as it changes', async () => {
  const { page, context } = await openGame(suite, SCREENS[0]);
  try {
    await tap(page, 'd3');
    assert.equal(await boardPictureMismatch(page), null);
    await page.emulateMedia({ contrast: 'more' });
    await page.waitForFunction(() => document.body.dataset.look === 'high-contrast');
    await checkHighContrast(page);
    await page.emulateMedia({ contrast: 'no-preference' });
    await page.waitForFunction(() => document.body.dataset.look === 'bitmaps');
    assert.equal(await boardPictureMismatch(page), null);
  } finally {
    await context.close();
  }
});
