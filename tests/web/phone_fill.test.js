// On a phone the window fills the screen: the board takes the width
// upright and the height on its side, where the labels, Pass and the status
// line stand beside it; nothing leaves the viewport; the cells stay sharp at
// a zoom that is not whole; and every menu title, menu item and Pass takes a
// thumb's 48 CSS pixels each way.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { readCellBitmap, readScreenshot } from './support/bitmaps.js';
import { openGame, startSuite, tap } from './support/game_page.js';

const THUMB = 48;

const PHONES = [
  { width: 360, height: 640, ratio: 2 },
  { width: 360, height: 640, ratio: 3 },
  { width: 412, height: 915, ratio: 2 },
  { width: 412, height: 915, ratio: 3 },
  { width: 640, height: 360, ratio: 2 },
  { width: 640, height: 360, ratio: 3 },
];

let suite;
before(async () => {
  suite = await startSuite();
});
after(() => suite.close());

const rectOf = (page, selector) =>
  page.locator(selector).evaluate((element) => element.getBoundingClientRect().toJSON());

// The board's share of the viewport: of its width upright, of its height on
// its side.
async function checkBoardShare(page, phone) {
  const board = await rectOf(page, '#board-pixels');
  if (phone.width < phone.height) {
    assert.ok(board.width >= 0.9 * phone.width, `board ${board.width} of ${phone.width} wide`);
  } else {
    assert.ok(board.height >= 0.85 * phone.height, `board ${board.height} of ${phone.height}`);
    for (const selector of ['.label', '#pass', '#status']) {
      const lefts = await page
        .locator(selector)
        .evaluateAll((nodes) => nodes.map((node) => node.getBoundingClientRect().left));
      for (const left of lefts) assert.ok(left >= board.right, `${selector} beside the board`);
    }
  }
}

async function checkEverythingInside(page, phone) {
  const outside = await page.evaluate(
    ({ width, height }) =>
      [...document.querySelectorAll('[data-square], .label, #pass, #menubar button, #status')]
        .map((node) => [
          node.id || node.dataset.square || node.textContent,
          node.getBoundingClientRect(),
        ])
        .filter(
          ([, r]) => r.left < 0 || r.top < 0 || r.right > width + 0.01 || r.bottom > height + 0.01,
        )
        .map(([name]) => name),
    phone,
  );
  assert.deepEqual(outside, []);
}

// Every CSS pixel of a 48 px square around the control's centre reaches it
// (the browser finds what is under a point at whole CSS pixels).
async function checkThumbTarget(page, selector) {
  const missed = await page.locator(selector).evaluate((control, thumb) => {
    const { left, top, width, height } = control.getBoundingClientRect();
    const [x0, y0] = [left + width / 2, top + height / 2].map((c) => Math.ceil(c - thumb / 2));
    const [x1, y1] = [x0 + thumb - 1, y0 + thumb - 1];
    const corners = [
      [x0, y0],
      [x1, y0],
      [x0, y1],
      [x1, y1],
    ];
    return corners.filter(([cx, cy]) => !control.contains(document.elementFromPoint(cx, cy)));
  }, THUMB);
  assert.deepEqual(missed, [], `${selector} misses taps at these points`);
}

async function checkThumbTargets(page) {
  await checkThumbTarget(page, '#pass');
  const titles = await page.locator('#menubar .menu > button').count();
  for (let i = 0; i < titles; ++i) {
    const title = `#menubar .menu:nth-child(${i + 1}) > button`;
    await checkThumbTarget(page, title);
    await page.locator(title).click();
    const items = await page.locator(`#menubar .menu:nth-child(${i + 1}) li`).count();
    // A menu longer than the viewport scrolls, as a thumb scrolls it.
    for (let j = 0; j < items; ++j) {
      const item = `#menubar .menu:nth-child(${i + 1}) li:nth-child(${j + 1})`;
      await page.locator(item).scrollIntoViewIfNeeded();
      await checkThumbTarget(page, item);
    }
    await page.keyboard.press('Escape');
  }
}

// The colours of the four cell bitmaps: a board drawn without smoothing
// shows no other.
function bitmapColours() {
  const colours = new Set();
  for (const name of ['dark', 'light', 'hint', 'empty']) {
    const bitmap = readCellBitmap(name);
    for (let y = 0; y < bitmap.height; ++y)
      for (let x = 0; x < bitmap.width; ++x) colours.add(bitmap.pixel(x, y).join());
  }
  return colours;
}

async function checkSharpCells(page, phone) {
  const canvas = await page.evaluate(() => {
    const element = document.getElementById('board-pixels');
    return { backing: element.width, rect: element.getBoundingClientRect().toJSON() };
  });
  assert.equal(
    canvas.rect.width * phone.ratio,
    canvas.backing,
    'one canvas pixel to a device pixel',
  );
  const shot = readScreenshot(await page.screenshot());
  const colours = bitmapColours();
  const [left, top] = [canvas.rect.left, canvas.rect.top].map((v) => Math.round(v * phone.ratio));
  for (let y = 0; y < canvas.backing; ++y) {
    for (let x = 0; x < canvas.backing; ++x) {
      const shown = shot.pixel(left + x, top + y).join();
      if (!colours.has(shown)) assert.fail(`board pixel ${x},${y}: ${shown}, no bitmap's colour`);
    }
  }
}

describe('on a phone', { concurrency: 3 }, () => {
  for (const phone of PHONES) {
    test(`${phone.width}x${phone.height} at ratio ${phone.ratio}`, async () => {
      const { page, context, errors } = await openGame(suite, {
        viewport: { width: phone.width, height: phone.height },
        deviceScaleFactor: phone.ratio,
        isMobile: true,
        hasTouch: true,
      });
      try {
        await tap(page, 'd3');
        await checkBoardShare(page, phone);
        await checkEverythingInside(page, phone);
        await checkSharpCells(page, phone);
        await checkThumbTargets(page);
        assert.deepEqual(errors, []);
      } finally {
        await context.close();
      }
    });
  }
});

test('a phone turned upright and back lays the window out anew each time', async () => {
  const [landscape, upright] = [PHONES[5], PHONES[1]];
  const { page, context } = await openGame(suite, {
    viewport: { width: landscape.width, height: landscape.height },
    deviceScaleFactor: landscape.ratio,
    isMobile: true,
    hasTouch: true,
  });
  try {
    for (const phone of [upright, landscape, upright]) {
      await page.setViewportSize({ width: phone.width, height: phone.height });
      // The resize is handled before the frame after next is drawn.
      await page.evaluate(
        () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
      );
      await checkBoardShare(page, phone);
      await checkEverythingInside(page, phone);
      assert.equal(await page.evaluate(() => visualViewport.scale), 1, 'not zoomed out');
    }
  } finally {
    await context.close();
  }
});
