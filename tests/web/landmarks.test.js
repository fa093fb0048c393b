// The page as assistive technology and search engines read its outline: the
// game in one main landmark, under a level-one heading that is spoken but not
// drawn (the window has no heading of its own), the board a group named in
// the player's language, and a description of the page for search results.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { accessibilityTree } from './support/accessibility.js';
import { openGame, startSuite } from './support/game_page.js';

let suite;
let game;
before(async () => {
  suite = await startSuite();
  game = await openGame(suite);
});
after(async () => {
  await game.context.close();
  await suite.close();
});

test('the menus, the board, the labels, Pass and the status line are inside the one main landmark', async () => {
  const outside = await game.page.evaluate(() => {
    const main = document.querySelectorAll('main');
    if (main.length !== 1) return [`${main.length} main elements`];
    const ids = ['menubar', 'board', 'computer-score', 'human-score', 'result', 'level', 'pass'];
    return [...ids, 'status', 'announcer'].filter(
      (id) => !main[0].contains(document.getElementById(id)),
    );
  });
  assert.deepEqual(outside, []);
  assert.equal((await accessibilityTree(game.page)).names('main').length, 1);
});

test('one level-one heading names the game, spoken but taking no room on screen', async () => {
  const tree = await accessibilityTree(game.page);
  assert.deepEqual(tree.names('heading'), ['morvo']);
  const heading = game.page.locator('h1');
  const box = await heading.boundingBox();
  assert.ok(box.width <= 1 && box.height <= 1, JSON.stringify(box));
  const clip = await heading.evaluate((element) => getComputedStyle(element).clipPath);
  assert.equal(clip, 'inset(50%)');
});

test('the board is a group named "Board" in English', async () => {
  const tree = await accessibilityTree(game.page);
  assert.deepEqual(tree.names('group'), ['Board']);
});

test('the page has a description for search results, naming the game', async () => {
  const description = await game.page.getAttribute('meta[name="description"]', 'content');
  assert.match(description, /^morvo: .{40,}/);
});
