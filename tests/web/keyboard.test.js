// The game by keyboard alone, checked through the browser's accessibility
// tree: the cells' names, the focus, the spoken account of each turn.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { accessibilityTree } from './support/accessibility.js';
import { CliSession } from './support/cli_session.js';
import { openGame, shownState, startSuite, waitIdle } from './support/game_page.js';
import { squareAt } from './support/session_state.js';

let suite;
before(async () => {
  suite = await startSuite();
});
after(() => suite.close());

const SPOKEN = { X: 'dark disc', O: 'light disc', '+': 'empty, you can play here', '-': 'empty' };

// What each cell's name must be for a board in the session's notation.
const expectedNames = (state) =>
  [...state.split('|')[0]].map((c, i) => `${squareAt(i)}, ${SPOKEN[c]}`);

// The keys that take the focus from one square to another.
function arrowKeys(from, to) {
  const col = (s) => s.charCodeAt(0) - 97;
  const row = (s) => Number(s[1]);
  const keys = [];
  const across = col(to) - col(from);
  const down = row(to) - row(from);
  for (let i = 0; i < Math.abs(across); ++i) keys.push(across > 0 ? 'ArrowRight' : 'ArrowLeft');
  for (let i = 0; i < Math.abs(down); ++i) keys.push(down > 0 ? 'ArrowDown' : 'ArrowUp');
  return keys;
}

async function press(page, keys) {
  for (const key of keys) await page.keyboard.press(key);
}

test('a game opened from the menu and played to its second move with arrow keys and Enter', async () => {
  const { page, context, errors } = await openGame(suite);
  const session = await CliSession.start();
  try {
    // Tab reaches the menu bar first; the arrows and Enter choose Level > Grand
    // Master (Down opens Game, Right moves on to Level, open at Amateur).
    await press(page, ['Tab']);
    assert.equal((await accessibilityTree(page)).focusedName(), 'Game');
    await press(page, ['ArrowDown', 'ArrowRight']);
    assert.equal((await accessibilityTree(page)).focusedName(), 'Amateur');
    await press(page, ['ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter']);
    await waitIdle(page);
    let expected = await session.send('level grandmaster');
    assert.equal(await shownState(page), expected.state);
    // Game > New Game, by the keyboard as well.
    await press(page, ['ArrowLeft', 'ArrowDown', 'Enter']);
    await waitIdle(page);
    expected = await session.send('new');
    assert.equal(await shownState(page), expected.state);

    // Tab moves on to the board, whose focus starts on a1.
    await press(page, ['Tab']);
    let at = 'a1';
    for (const square of ['d3', null]) {
      const tree = await accessibilityTree(page);
      assert.deepEqual(
        tree.names('button').filter((n) => /^[a-h][1-8],/.test(n)),
        expectedNames(expected.state),
      );
      const target = square ?? squareAt(expected.state.indexOf('+'));
      await press(page, arrowKeys(at, target));
      assert.equal(
        (await accessibilityTree(page)).focusedName(),
        `${target}, empty, you can play here`,
      );
      await press(page, ['Enter']);
      await waitIdle(page);
      at = target;
      const before = expected.state.split('|')[0];
      expected = await session.send(target);
      assert.equal(await shownState(page), expected.state);
      const after = expected.state.split('|')[0];
      const reply = squareAt([...after].findIndex((c, i) => c === 'O' && '-+'.includes(before[i])));
      const turned = [...after]
        .map((c, i) => (c === 'O' && before[i] === 'X' ? squareAt(i) : null))
        .filter((square) => square !== null)
        .join(', ');
      const [, computerScore, humanScore] = expected.state.split('|');
      assert.equal(
        (await accessibilityTree(page)).text('status'),
        `You played ${target}. Morvo played ${reply}, turning ${turned}. ${computerScore}, ${humanScore}.`,
      );
    }
    // The Pass button is the next stop after the board.
    await press(page, ['Tab']);
    assert.equal((await accessibilityTree(page)).focusedName(), 'Pass');
    assert.deepEqual(errors, []);
  } finally {
    session.close();
    await context.close();
  }
});

test('the message box takes the focus and closes with Enter on OK', async () => {
  const { page, context } = await openGame(suite);
  try {
    await press(page, ['Tab', 'Tab', ...arrowKeys('a1', 'd3'), 'Enter']);
    await waitIdle(page);
    await press(page, ['Shift+Tab', 'ArrowDown', 'ArrowDown', 'Enter']);
    await waitIdle(page);
    const tree = await accessibilityTree(page);
    assert.equal(tree.names('alertdialog')[0], 'morvo');
    assert.match(tree.text('alertdialog'), /Click on New Game first\.\.\./);
    assert.equal(tree.focusedName(), 'OK');
    await press(page, ['Enter']);
    assert.equal(await page.locator('dialog[open]').count(), 0);
  } finally {
    await context.close();
  }
});
