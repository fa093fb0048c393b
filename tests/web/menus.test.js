// The menus as on the desktop: F10 opens the first, Alt with a title's first
// letter opens that one, and the level in play is the checked choice of the
// Level menu, for the eye and for screen readers.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { accessibilityTree } from './support/accessibility.js';
import { chooseMenuCommand, openGame, startSuite } from './support/game_page.js';

let suite;
before(async () => {
  suite = await startSuite();
});
after(() => suite.close());

const KEYS = [
  { key: 'F10', menu: 'Game', focused: 'New Game' },
  { key: 'Alt+g', menu: 'Game', focused: 'New Game' },
  { key: 'Alt+l', menu: 'Level', focused: 'Amateur' },
  { key: 'Alt+i', menu: 'Info', focused: 'About' },
];

test('F10 and Alt with a title letter open their menu, from the board and from another menu', async () => {
  const { page, context, errors } = await openGame(suite);
  try {
    const openMenus = () =>
      page
        .locator('[role="menu"]:not([hidden])')
        .evaluateAll((lists) => lists.map((l) => l.ariaLabel));
    for (const from of ['board', 'menu']) {
      for (const { key, menu, focused } of KEYS) {
        if (from === 'board') {
          await page.keyboard.press('Escape');
          await page.focus('[data-square="d3"]');
        } else {
          await page.keyboard.press('Alt+i');
        }
        await page.keyboard.press(key);
        assert.deepEqual(await openMenus(), [menu], `${key} from the ${from}`);
        assert.equal(
          (await accessibilityTree(page)).focusedName(),
          focused,
          `${key} from the ${from}`,
        );
      }
    }
    // Enter chooses, as with a menu opened by the mouse.
    await page.keyboard.press('Alt+l');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('level').textContent === 'Expert');
    assert.deepEqual(await openMenus(), []);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('no menu opens while a box is open', async () => {
  const { page, context } = await openGame(suite);
  try {
    await chooseMenuCommand(page, 'about');
    for (const { key } of KEYS) await page.keyboard.press(key);
    assert.equal(await page.locator('[role="menu"]:not([hidden])').count(), 0);
    assert.equal(await page.locator('#about[open]').count(), 1);
  } finally {
    await context.close();
  }
});

test('the level in play is the one checked item of the Level menu, with a visible mark', async () => {
  const { page, context } = await openGame(suite);
  try {
    for (const level of [null, 'grandmaster', 'master', 'expert', 'amateur']) {
      if (level) await chooseMenuCommand(page, level);
      await page.keyboard.press('Alt+l');
      const shown = await page.evaluate(() => document.getElementById('level').textContent);
      const items = await page.locator('[data-command]').evaluateAll((entries) =>
        entries.map((entry) => ({
          role: entry.getAttribute('role'),
          checked: entry.getAttribute('aria-checked'),
          mark:
            entry.querySelector('.check') &&
            getComputedStyle(entry.querySelector('.check'), '::before').content,
        })),
      );
      const radios = (await accessibilityTree(page)).checkedNames('menuitemradio');
      const unchecked = ['Amateur', 'Expert', 'Master', 'Grand Master'].filter(
        (name) => name !== shown,
      );
      assert.deepEqual(radios, { checked: [shown], unchecked });
      const levelItems = items.filter((item) => item.role === 'menuitemradio');
      assert.equal(levelItems.length, 4);
      assert.deepEqual(
        levelItems.map((item) => item.mark !== 'none'),
        levelItems.map((item) => item.checked === 'true'),
        'the mark shows on the checked item only',
      );
      const commands = items.filter((item) => item.role === 'menuitem');
      assert.ok(commands.every((item) => item.checked === null && item.mark === null));
      await page.keyboard.press('Escape');
    }
  } finally {
    await context.close();
  }
});
