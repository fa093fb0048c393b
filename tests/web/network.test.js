// The page as a weak network meets it: a reload while connections hang
// is playable at once from the cache; a reload asks the server for nothing
// but the build's file list unless the build changed, and a new build is
// used from the load after the one that fetched it, a hung refresh before it
// or not; and a slow first load shows the window only where it stays, with
// no layout shift.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { launchBrowser, shownState, tap, waitIdle, waitServed } from './support/game_page.js';
import { webFolder } from './support/paths.js';
import { serveFolder } from './support/server.js';

// Within this of the reload, the page shows the game and has played a move.
const PLAYABLE_WITHIN_MS = 4000;
// "Slow 3G": 150 ms before each answer, then about 1.6 Mbit/s.
const SLOW_NETWORK = { latency: 150, bytesPerSecond: 200_000 };

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

// A page of `server` loaded once and served by its service worker.
async function loadOnce(server) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(server.url);
  await waitServed(page);
  return { context, page };
}

test('a reload while the server takes connections and never answers is playable within 4 s', async () => {
  const server = await serveFolder(webFolder);
  const { context, page } = await loadOnce(server);
  try {
    const started = await shownState(page);
    server.hang();
    const reloaded = Date.now();
    await page.reload({ waitUntil: 'commit' });
    await waitIdle(page);
    assert.equal(await shownState(page), started);
    await tap(page, 'd3');
    const elapsed = Date.now() - reloaded;
    assert.equal((await shownState(page)).split('|')[1], 'Morvo: 3');
    assert.ok(elapsed < PLAYABLE_WITHIN_MS, `playable after ${elapsed} ms`);
  } finally {
    await context.close();
    server.close();
  }
});

// A copy of the built page that a test may change as a new build would.
function copiedPage() {
  const folder = mkdtempSync(join(tmpdir(), 'morvo-page-'));
  cpSync(webFolder, folder, { recursive: true });
  return {
    folder,
    // A build whose main dialog has another caption.
    newBuild(caption) {
      const dialogFile = join(folder, 'res/dialogs/main_dialog.json');
      const dialog = JSON.parse(readFileSync(dialogFile, 'utf8'));
      writeFileSync(dialogFile, JSON.stringify({ ...dialog, caption }));
      const listFile = join(folder, 'build.json');
      const list = JSON.parse(readFileSync(listFile, 'utf8'));
      list['res/dialogs/main_dialog.json'] = caption;
      writeFileSync(listFile, JSON.stringify(list));
    },
    remove: () => rmSync(folder, { recursive: true, force: true }),
  };
}

// Reloads and waits until the refresh after the load has told what it found.
async function reloadAndRefresh(page) {
  await page.evaluate(() => delete document.body.dataset.cache);
  await page.reload();
  await waitIdle(page);
  await page.waitForFunction(() => document.body.dataset.cache !== undefined);
  return page.evaluate(() => document.body.dataset.cache);
}

test('a new build on the server is used from the load after the one that fetched it', async () => {
  const copy = copiedPage();
  const server = await serveFolder(copy.folder);
  const { context, page } = await loadOnce(server);
  try {
    assert.equal(await page.title(), 'morvo');
    copy.newBuild('morvo, changed');
    assert.equal(await reloadAndRefresh(page), 'updated');
    assert.equal(
      await page.title(),
      'morvo',
      'the first load after the change comes from the cache',
    );
    assert.equal(await reloadAndRefresh(page), 'current');
    assert.equal(await page.title(), 'morvo, changed');
  } finally {
    await context.close();
    server.close();
    copy.remove();
  }
});

test('a reload of an unchanged build asks the server for its file list only', async () => {
  const server = await serveFolder(webFolder);
  const { context, page } = await loadOnce(server);
  try {
    await page.waitForFunction(() => document.body.dataset.cache !== undefined);
    server.takeRequests();
    assert.equal(await reloadAndRefresh(page), 'current');
    assert.deepEqual(server.takeRequests(), ['/build.json']);
  } finally {
    await context.close();
    server.close();
  }
});

test('after a refresh that hangs, the refresh of the next load brings a new build at once', async () => {
  const copy = copiedPage();
  const server = await serveFolder(copy.folder);
  const { context, page } = await loadOnce(server);
  try {
    server.takeRequests();
    server.hang();
    await page.reload();
    await waitIdle(page);
    while (!server.takeRequests().includes('/build.json')) await sleep(20);
    server.answer();
    copy.newBuild('morvo, after the hang');
    assert.equal(await reloadAndRefresh(page), 'updated');
    assert.equal(await reloadAndRefresh(page), 'current');
    assert.equal(await page.title(), 'morvo, after the hang');
  } finally {
    await context.close();
    server.close();
    copy.remove();
  }
});

// The sum of the layout shifts the browser reported over both loads of a
// first visit (the first and the one its service worker serves), leaving out
// those right after input (there is none here).
async function layoutShift(page) {
  await page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
  );
  return page.evaluate(() => Number(sessionStorage.getItem('layoutShiftSeen') ?? 0));
}

const PHONES = [
  { width: 360, height: 640, ratio: 3 },
  { width: 412, height: 915, ratio: 2.625 },
  { width: 640, height: 360, ratio: 3 },
];

describe('a slow first load', { concurrency: PHONES.length }, () => {
  for (const phone of PHONES) {
    test(`shifts the layout by less than 0.1 at ${phone.width}x${phone.height}`, async () => {
      const server = await serveFolder(webFolder, SLOW_NETWORK);
      const context = await browser.newContext({
        viewport: { width: phone.width, height: phone.height },
        deviceScaleFactor: phone.ratio,
        isMobile: true,
        hasTouch: true,
      });
      try {
        const page = await context.newPage();
        await page.addInitScript(() => {
          const add = (shift) => {
            const seen = Number(sessionStorage.getItem('layoutShiftSeen') ?? 0);
            sessionStorage.setItem('layoutShiftSeen', String(seen + shift));
          };
          new PerformanceObserver((list) => {
            for (const entry of list.getEntries()) if (!entry.hadRecentInput) add(entry.value);
          }).observe({ type: 'layout-shift', buffered: true });
        });
        await page.goto(server.url);
        await waitServed(page);
        await page.waitForLoadState('networkidle');
        const shift = await layoutShift(page);
        assert.ok(shift < 0.1, `layout shift ${shift}`);
      } finally {
        await context.close();
        server.close();
      }
    });
  }
});
