// The window at a phone's and a desktop's viewport, kept at the whole zoom
// (?zoom=whole): the largest whole zoom in device pixels that fits, every
// control inside the viewport and its text uncut, and the cell bitmaps'
// pixels drawn exactly, with no smoothing.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { readCellBitmap, readScreenshot } from './support/bitmaps.js';
import { readFileSync } from 'node:fs';
import { chooseMenuCommand, openGame, startSuite, tap } from './support/game_page.js';

const aboutTemplate = JSON.parse(
  readFileSync(new URL('../../res/dialogs/about_box.json', import.meta.url), 'utf8'),
);

let suite;
before(async () => {
  const served = await startSuite();
  suite = { ...served, url: `${served.url}?zoom=whole` };
});
after(() => suite.close());

const viewports = [
  { name: 'phone', width: 360, height: 640, ratio: 3, zoom: 4 },
  { name: 'tall phone', width: 412, height: 915, ratio: 2.625, zoom: 4 },
  { name: 'phone in landscape', width: 640, height: 360, ratio: 3, zoom: 3 },
  { name: 'desktop', width: 1280, height: 800, ratio: 1, zoom: 2 },
  { name: 'laptop at ratio 2', width: 1440, height: 900, ratio: 2, zoom: 6 },
  { name: 'small window', width: 200, height: 200, ratio: 1, zoom: 1 },
];

// Squares showing each bitmap after the opening d3 of a game at Amateur
// (reply c5), and h8, whose bitmap no neighbour overlaps.
const cellsShown = [
  ['d3', 'dark'],
  ['c5', 'light'],
  ['c6', 'hint'],
  ['a1', 'empty'],
  ['h8', 'empty'],
];

describe('layout', { concurrency: viewports.length }, () => {
  for (const viewport of viewports) {
    test(viewport.name, async () => {
      const { page, context } = await openGame(suite, {
        viewport: { width: viewport.width, height: viewport.height },
        deviceScaleFactor: viewport.ratio,
      });
      try {
        await tap(page, 'd3');
        assert.equal(await page.evaluate(() => document.body.dataset.zoom), String(viewport.zoom));
        // At a fractional ratio the canvas lies on a fraction of a device
        // pixel and the browser resamples it: only whole ratios draw exactly.
        if (Number.isInteger(viewport.ratio)) await checkCellPixels(page, viewport);
        if (viewport.zoom > 1) {
          await checkEverythingInside(page, viewport);
          await checkAboutBox(page, viewport);
          await checkStatusLine(page, viewport);
        }
        await checkTextsUncut(page);
      } finally {
        await context.close();
      }
    });
  }
});

async function checkEverythingInside(page, viewport) {
  const controls = await page.locator('[data-square], .label, #pass, #menubar button').all();
  assert.equal(controls.length, 64 + 4 + 1 + 3);
  for (const control of controls) {
    const box = await control.boundingBox();
    assert.ok(box.x >= 0 && box.y >= 0, `inside, ${JSON.stringify(box)}`);
    assert.ok(box.x + box.width <= viewport.width + 0.01, `inside, ${JSON.stringify(box)}`);
    assert.ok(box.y + box.height <= viewport.height + 0.01, `inside, ${JSON.stringify(box)}`);
  }
}

// The status line: under the labels, inside the viewport, in letters of at
// least 12 CSS pixels, with room for its longest sentence.
const LONG_STATUS =
  'You passed. Morvo played c5, turning d5. Morvo: 33, You: 31. You have no move: press Pass.';
async function checkStatusLine(page, viewport) {
  const status = page.locator('#status');
  const box = await status.boundingBox();
  const labels = await page
    .locator('.label, #pass')
    .evaluateAll((nodes) => Math.max(...nodes.map((node) => node.getBoundingClientRect().bottom)));
  assert.ok(box.y >= labels, `under the labels, ${JSON.stringify(box)}`);
  assert.ok(
    box.x >= 0 && box.x + box.width <= viewport.width + 0.01,
    `inside, ${JSON.stringify(box)}`,
  );
  assert.ok(box.y + box.height <= viewport.height + 0.01, `inside, ${JSON.stringify(box)}`);
  assert.ok(parseFloat(await status.evaluate((node) => getComputedStyle(node).fontSize)) >= 12);
  assert.equal(await status.evaluate((node) => getComputedStyle(node).visibility), 'visible');
  const [text, room] = await status.evaluate((node, sentence) => {
    node.textContent = sentence;
    const range = document.createRange();
    range.selectNodeContents(node);
    return [range.getBoundingClientRect(), node.getBoundingClientRect()].map((r) => r.bottom);
  }, LONG_STATUS);
  assert.ok(text <= room, `the longest sentence fits: text to ${text}, room to ${room}`);
}

// The About box shows its template's texts and button, inside the viewport.
async function checkAboutBox(page, viewport) {
  await chooseMenuCommand(page, 'about');
  const box = await page.locator('#about[open]').boundingBox();
  assert.ok(box.x >= 0 && box.y >= 0, `About box inside, ${JSON.stringify(box)}`);
  assert.ok(box.x + box.width <= viewport.width && box.y + box.height <= viewport.height);
  const texts = aboutTemplate.controls.filter((c) => c.text !== undefined).map((c) => c.text);
  const shown = await page.locator('#about p, #about button').allTextContents();
  assert.deepEqual(shown, texts);
  await page.locator('#about button', { hasText: 'OK' }).click();
  assert.equal(await page.locator('dialog[open]').count(), 0);
}

// The labels' longest texts and the button's fit their rectangles.
async function checkTextsUncut(page) {
  await page.evaluate(() => {
    document.getElementById('level').textContent = 'Grand Master';
    document.getElementById('result').textContent = 'Morvo wins';
    document.getElementById('human-score').textContent = 'You: 64';
  });
  for (const id of ['computer-score', 'human-score', 'result', 'level', 'pass']) {
    const [text, room] = await page.evaluate((i) => {
      const element = document.getElementById(i);
      const range = document.createRange();
      range.selectNodeContents(element);
      return [range.getBoundingClientRect().width, element.clientWidth];
    }, id);
    assert.ok(text <= room, `${id}: text ${text} wide in ${room}`);
  }
}

async function checkCellPixels(page, viewport) {
  const shot = readScreenshot(await page.screenshot());
  const zoom = viewport.zoom;
  for (const [square, bitmapName] of cellsShown) {
    const bitmap = readCellBitmap(bitmapName);
    const box = await page.locator(`[data-square="${square}"]`).boundingBox();
    if (box.x + box.width > viewport.width || box.y + box.height > viewport.height) continue;
    const left = Math.round(box.x * viewport.ratio);
    const top = Math.round(box.y * viewport.ratio);
    // The last row and column of a cell lie under its neighbours' frames.
    const side = square === 'h8' ? bitmap.width : bitmap.width - 1;
    for (let y = 0; y < side * zoom; ++y) {
      for (let x = 0; x < side * zoom; ++x) {
        const expected = bitmap.pixel(Math.floor(x / zoom), Math.floor(y / zoom));
        const shown = shot.pixel(left + x, top + y);
        if (shown.join() !== expected.join()) {
          assert.fail(`${square} (${bitmapName}) pixel ${x},${y}: ${shown} instead of ${expected}`);
        }
      }
    }
  }
}
