// The first visit loads itself again once its service worker can isolate
// it. Taps made as that reload begins are not lost: the player is told they
// are kept, and the page it loads runs them, in order, once the game stands
// where it was.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { shownState, startSuite, waitServed } from './support/game_page.js';

let suite;
before(async () => {
  suite = await startSuite();
});
after(() => suite.close());

test('taps made as the first visit reloads itself are played by the page it reloads to', async () => {
  const context = await suite.browser.newContext();
  try {
    const page = await context.newPage();
    // The reload's first moment on the unisolated page: the taps land there.
    await page.addInitScript(() => {
      if (self.crossOriginIsolated) return;
      addEventListener('beforeunload', () => {
        for (const square of ['d3', 'c3'])
          document.querySelector(`[data-square="${square}"]`).click();
        const told = document.getElementById('status').textContent;
        sessionStorage.setItem('toldWhileReloading', told);
      });
    });
    await page.goto(suite.url);
    await waitServed(page);
    await page.waitForFunction(() => document.getElementById('status').textContent !== '');
    await page.waitForFunction(() => document.body.dataset.busy === '0');
    const [, computer, human] = (await shownState(page)).split('|');
    assert.deepEqual([computer, human], ['Morvo: 3', 'You: 3']);
    assert.equal(
      await page.textContent('#status'),
      'c3: you cannot play there.',
      'the last of the taps',
    );
    assert.equal(await page.evaluate(() => sessionStorage.getItem('morvo.held')), null);
    assert.equal(
      await page.evaluate(() => sessionStorage.getItem('toldWhileReloading')),
      'One moment: the game reloads, then does that.',
    );
  } finally {
    await context.close();
  }
});
