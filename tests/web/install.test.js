// What the browser installs the app with: the manifest's icons, small and
// each the program's icon picture, one of them for masking to a shape; the
// page's theme colour and touch icon; every icon kept for offline use.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { readFileSync } from 'node:fs';
import { PNG } from 'pngjs';
import { openGame, startSuite } from './support/game_page.js';

const MAX_ICON_BYTES = 64 * 1024;
// The desktop's icon picture, the one every size enlarges.
const picture = PNG.sync.read(
  readFileSync(new URL('../../res/icons/morvo-32.png', import.meta.url)),
);

let suite;
let game;
let manifest;
before(async () => {
  suite = await startSuite();
  game = await openGame(suite);
  const href = await game.page.getAttribute('link[rel="manifest"]', 'href');
  manifest = await (await game.page.request.get(new URL(href, suite.url).href)).json();
});
after(async () => {
  await game.context.close();
  await suite.close();
});

const fetchBytes = async (src) =>
  (await game.page.request.get(new URL(src, suite.url).href)).body();

// The RGBA pixel at x, y of the picture enlarged to `side` and set in the
// middle of a square `margin` times its side (1: the picture fills it).
function expectedPixel(side, margin, x, y) {
  const inner = side / margin;
  const offset = (side - inner) / 2;
  const [px, py] = [x - offset, y - offset].map((v) => Math.floor((v * picture.width) / inner));
  if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) return [255, 255, 255, 255];
  const i = 4 * (py * picture.width + px);
  return [...picture.data.subarray(i, i + 4)];
}

test('every icon is the program picture at its size, in at most 64 KB, one of them maskable', async () => {
  const maskable = manifest.icons.filter((icon) => icon.purpose === 'maskable');
  assert.equal(maskable.length, 1);
  assert.ok(manifest.icons.some((icon) => icon.sizes === '512x512' && icon.purpose === undefined));
  for (const icon of manifest.icons) {
    const bytes = await fetchBytes(icon.src);
    assert.ok(bytes.length <= MAX_ICON_BYTES, `${icon.src}: ${bytes.length} bytes`);
    const png = PNG.sync.read(bytes);
    assert.equal(`${png.width}x${png.height}`, icon.sizes, icon.src);
    const margin = icon.purpose === 'maskable' ? 2 : 1;
    for (let y = 0; y < png.height; ++y) {
      for (let x = 0; x < png.width; ++x) {
        const i = 4 * (y * png.width + x);
        const shown = [...png.data.subarray(i, i + 4)].join();
        const expected = expectedPixel(png.width, margin, x, y).join();
        if (shown !== expected)
          assert.fail(`${icon.src} at ${x},${y}: ${shown} instead of ${expected}`);
      }
    }
  }
});

test('the page names its theme colour, as the manifest does, and a touch icon that loads', async () => {
  const { page } = game;
  assert.equal(
    await page.getAttribute('meta[name="theme-color"]', 'content'),
    manifest.theme_color,
  );
  const touchIcon = await page.getAttribute('link[rel="apple-touch-icon"]', 'href');
  assert.ok(
    manifest.icons.some((icon) => icon.src === touchIcon),
    touchIcon,
  );
  assert.ok((await fetchBytes(touchIcon)).length > 0);
});

test('the icons are kept for offline use', async () => {
  const { page } = game;
  await page.evaluate(() => navigator.serviceWorker.ready);
  const missing = await page.evaluate(
    async (sources) => {
      const absent = [];
      for (const src of sources) if (!(await caches.match(src))) absent.push(src);
      return absent;
    },
    manifest.icons.map((icon) => icon.src),
  );
  assert.deepEqual(missing, []);
});
