// Touch on a phone: a tap plays, a double tap neither zooms the page nor
// selects text, on the board or on its labels.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { CliSession } from './support/cli_session.js';
import { openGame, shownState, startSuite, waitIdle } from './support/game_page.js';

let suite;
before(async () => {
  suite = await startSuite();
});
after(() => suite.close());

const phone = {
  viewport: { width: 360, height: 640 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
};

test('a touch tap plays; double taps do not zoom or select', async () => {
  const { page, context, errors } = await openGame(suite, phone);
  const session = await CliSession.start();
  try {
    await page.tap('[data-square="d3"]');
    await waitIdle(page);
    assert.equal(await shownState(page), (await session.send('d3')).state);
    for (const target of ['[data-square="a1"]', '#computer-score', '#level']) {
      await page.tap(target);
      await page.tap(target);
      await page.dblclick(target);
      await waitIdle(page);
      assert.equal(await page.evaluate(() => window.visualViewport.scale), 1, target);
      assert.equal(await page.evaluate(() => window.getSelection().toString()), '', target);
    }
    assert.equal(await shownState(page), (await session.send('a1')).state);
    assert.deepEqual(errors, []);
  } finally {
    session.close();
    await context.close();
  }
});
