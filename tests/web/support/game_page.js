// The page in headless chromium, driven as a person would: taps on the
// cells, the menus, the Pass button, the boxes' OK. Each action waits until
// the page reports data-busy="0", that is until every effect is on screen
// and the board at rest.

import { chromium as playwright } from 'playwright-core';
import { chromium as chromiumPath, webFolder } from './paths.js';
import { serveFolder } from './server.js';

// Each page of the browser prefers reduced motion, so that it shows each
// reply at once, unless its context's options say otherwise (a test of the
// motion opens its context with { reducedMotion: 'no-preference' }).
export async function launchBrowser() {
  const browser = await playwright.launch({ executablePath: chromiumPath });
  const newContext = browser.newContext.bind(browser);
  browser.newContext = (options = {}) => newContext({ reducedMotion: 'reduce', ...options });
  return browser;
}

// A browser and the served page, for one test file.
export async function startSuite() {
  const browser = await launchBrowser();
  const server = await serveFolder(webFolder);
  return {
    browser,
    url: server.url,
    async close() {
      await browser.close();
      server.close();
    },
  };
}

export async function waitIdle(page) {
  await page.waitForFunction(() => document.body.dataset.busy === '0');
}

// The first load is not cross-origin isolated; the page loads itself again
// once its service worker, which isolates it, has taken over. A context
// that blocks service workers keeps the first load.
export async function waitServed(page, contextOptions = {}) {
  if (contextOptions.serviceWorkers !== 'block') {
    await page.waitForFunction(() => self.crossOriginIsolated);
  }
  await waitIdle(page);
}

export async function openGame(suite, contextOptions = {}) {
  const context = await suite.browser.newContext(contextOptions);
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(suite.url);
  await waitServed(page, contextOptions);
  return { context, page, errors };
}

const CHAR_OF_STATE = { dark: 'X', light: 'O', hint: '+', empty: '-' };

// The window's state in the text session's notation:
// BOARD|COMPUTER_SCORE|HUMAN_SCORE|RESULT|LEVEL.
export async function shownState(page) {
  return page.evaluate((charOf) => {
    const cells = [...document.querySelectorAll('[data-square]')];
    const board = cells.map((cell) => charOf[cell.dataset.state]).join('');
    const text = (id) => document.getElementById(id).textContent;
    return [board, text('computer-score'), text('human-score'), text('result'), text('level')].join(
      '|',
    );
  }, CHAR_OF_STATE);
}

export async function tap(page, square) {
  await page.click(`[data-square="${square}"]`);
  await waitIdle(page);
}

export async function pressPass(page) {
  await page.click('#pass');
  await waitIdle(page);
}

// Opens the menu that holds the command and chooses it.
export async function chooseMenuCommand(page, command) {
  const item = page.locator(`[data-command="${command}"]`);
  await page.locator('.menu', { has: item }).locator('button').click();
  await item.click();
  await waitIdle(page);
}

// The text of the open message box, or null.
export async function openMessage(page) {
  const box = page.locator('[role="alertdialog"][open]');
  if ((await box.count()) === 0) return null;
  return box.locator('#message-text').textContent();
}

export async function closeMessage(page) {
  await page.locator('[role="alertdialog"] button', { hasText: 'OK' }).click();
}
