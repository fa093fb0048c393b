// Installable and offline: the manifest names the app and its icons, and
// after a first load the page starts and plays with no network at all and
// nothing in the browser's HTTP cache, on a host that sends the headers of
// an isolated page (whose first load already runs on threads) as on one
// that does not.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  openGame,
  shownState,
  startSuite,
  tap,
  waitIdle,
  waitServed,
} from './support/game_page.js';
import { webFolder } from './support/paths.js';
import { serveFolder } from './support/server.js';

let suite;
before(async () => {
  suite = await startSuite();
});
after(() => suite.close());

test('the manifest names the app "morvo", standalone, with icons that load', async () => {
  const { page, context } = await openGame(suite);
  try {
    assert.equal(await page.title(), 'morvo');
    const href = await page.getAttribute('link[rel="manifest"]', 'href');
    const manifest = await (await page.request.get(new URL(href, suite.url).href)).json();
    assert.equal(manifest.name, 'morvo');
    assert.equal(manifest.short_name, 'morvo');
    assert.equal(manifest.display, 'standalone');
    const sizes = [];
    for (const icon of manifest.icons) {
      const response = await page.request.get(new URL(icon.src, suite.url).href);
      assert.equal(response.headers()['content-type'], 'image/png', icon.src);
      const png = await response.body();
      sizes.push(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`);
    }
    assert.deepEqual(
      sizes,
      manifest.icons.map((icon) => icon.sizes),
    );
    assert.ok(sizes.includes('192x192') && sizes.includes('512x512'));
  } finally {
    await context.close();
  }
});

const HOSTS = [
  { name: 'a plain host', isolating: false },
  { name: 'a host that isolates the page', isolating: true },
];

for (const host of HOSTS) {
  test(`after one load from ${host.name}, a reload offline with the HTTP cache dropped starts and plays`, async () => {
    const server = await serveFolder(webFolder, { isolating: host.isolating });
    const context = await suite.browser.newContext();
    try {
      const page = await context.newPage();
      const errors = [];
      page.on('console', (message) => {
        if (message.type() === 'error') errors.push(message.text());
      });
      await page.goto(server.url);
      await waitServed(page);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      const started = await shownState(page);
      const session = await context.newCDPSession(page);
      await session.send('Network.clearBrowserCache');
      await context.setOffline(true);
      server.close();
      await page.reload();
      await waitIdle(page);
      assert.equal(await shownState(page), started);
      assert.equal(await page.evaluate(() => self.crossOriginIsolated), true);
      await tap(page, 'd3');
      assert.equal((await shownState(page)).split('|')[1], 'Morvo: 3');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
      server.close();
    }
  });
}
test('after a first load, a reload without a network still starts the game and plays a move', async () => {
  const { page, context, errors } = await openGame(suite);
  try {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const started = await shownState(page);
    await context.setOffline(true);
    await page.reload();
    await waitIdle(page);
    assert.equal(await shownState(page), started);
    await tap(page, 'd3');
    assert.equal((await shownState(page)).split('|')[1], 'Morvo: 3');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
