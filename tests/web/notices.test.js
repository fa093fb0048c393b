// The notice over the board: a refused tap or Pass, Morvo's pass and the
// player's turn to pass are shown there, in the window's font at its zoom,
// until the next input, which is then taken as usual; the labels keep their
// texts meanwhile.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { CliSession } from './support/cli_session.js';
import {
  chooseMenuCommand,
  openGame,
  pressPass,
  shownState,
  startSuite,
  tap,
  waitIdle,
} from './support/game_page.js';

let suite;
before(async () => {
  suite = await startSuite();
});
after(() => suite.close());

// The notice shown, with its box and font beside the board's and a label's,
// or null.
const shownNotice = (page) =>
  page.evaluate(() => {
    const notice = document.getElementById('notice');
    if (notice.hidden) return null;
    const box = (element) => element.getBoundingClientRect().toJSON();
    const style = getComputedStyle(notice);
    const label = getComputedStyle(document.getElementById('computer-score'));
    return {
      text: notice.textContent,
      box: box(notice),
      board: box(document.getElementById('board-pixels')),
      font: [style.fontFamily, style.fontSize],
      labelFont: [label.fontFamily, label.fontSize],
      zoom: Number(document.body.dataset.zoom),
    };
  });

const inside = (inner, outer) =>
  inner.left >= outer.left &&
  inner.right <= outer.right &&
  inner.top >= outer.top &&
  inner.bottom <= outer.bottom;

// Plays `squares` on the page and in the session; the session's last state.
async function tapAll(page, session, squares) {
  let state;
  for (const square of squares) {
    await tap(page, square);
    state = (await session.send(square)).state;
  }
  return state;
}

const playerMustPassSquares = [
  ...['d3', 'd6', 'f5', 'g3', 'b4', 'd2', 'd7', 'b6', 'f3', 'h3', 'h5', 'g6'],
  ...['g7', 'g2', 'c3', 'b1', 'b3', 'g8', 'e8', 'e1', 'c1', 'f1', 'g1'],
];

for (const [name, steps, text] of [
  ['a refused tap', (page, session) => tapAll(page, session, ['c3']), 'c3: you cannot play there.'],
  [
    'a refused Pass',
    async (page, session) => {
      await pressPass(page);
      return (await session.send('pass')).state;
    },
    'You cannot pass now: you have a move.',
  ],
  [
    "the player's turn to pass",
    (page, session) => tapAll(page, session, playerMustPassSquares),
    'You have no move: press Pass.',
  ],
  [
    "Morvo's pass",
    async (page, session) => {
      await chooseMenuCommand(page, 'grandmaster');
      await session.send('level grandmaster');
      return tapAll(page, session, [
        ...['d3', 'e6', 'f6', 'c3', 'c4', 'f4', 'c2', 'b3', 'a4', 'b5', 'a2', 'e7', 'f2', 'e2'],
        ...['e1', 'b2', 'c8', 'g5', 'c7', 'h4', 'f8', 'h7', 'a8', 'h2', 'g7', 'g2', 'd8', 'g1'],
        ...['g8', 'a7'],
      ]);
    },
    'Morvo passed.',
  ],
]) {
  test(`${name} is shown over the board in the window's font, the labels as they were`, async () => {
    const { page, context, errors } = await openGame(suite);
    const session = await CliSession.start();
    try {
      const expected = await steps(page, session);
      const notice = await shownNotice(page);
      assert.ok(notice, 'a notice is shown');
      assert.equal(notice.text, text);
      assert.deepEqual(notice.font, notice.labelFont);
      assert.ok(inside(notice.box, notice.board), 'over the board');
      assert.equal(await shownState(page), expected, 'the labels and the board as they are');
      assert.deepEqual(errors, []);
    } finally {
      session.close();
      await context.close();
    }
  });
}

// The next input dismisses the notice and is then taken as usual.
for (const [name, input, expected] of [
  ['a tap under the notice', (page) => tap(page, 'e6'), 'e6'],
  ['a key', (page) => page.keyboard.press('Tab'), null],
  ['a menu command', (page) => chooseMenuCommand(page, 'expert'), 'level expert'],
]) {
  test(`${name} dismisses the notice and is taken`, async () => {
    const { page, context, errors } = await openGame(suite);
    const session = await CliSession.start();
    try {
      await tap(page, 'c3');
      assert.ok(await shownNotice(page));
      await input(page);
      await waitIdle(page);
      assert.equal(await shownNotice(page), null);
      const state = expected ? (await session.send(expected)).state : session.started.state;
      assert.equal(await shownState(page), state);
      assert.deepEqual(errors, []);
    } finally {
      session.close();
      await context.close();
    }
  });
}

// The notice grows with the zoom, as the window's font does.
test('the notice is drawn at the zoom', async () => {
  const shown = [];
  for (const viewport of [
    { width: 800, height: 700 },
    { width: 1600, height: 1500 },
  ]) {
    const { page, context } = await openGame(suite, { viewport });
    try {
      await tap(page, 'c3');
      shown.push(await shownNotice(page));
    } finally {
      await context.close();
    }
  }
  const [small, large] = shown;
  assert.ok(large.zoom > small.zoom, `zooms ${small.zoom} and ${large.zoom}`);
  const ratio = large.zoom / small.zoom;
  assert.ok(Math.abs(large.box.width - small.box.width * ratio) <= 1);
  assert.ok(
    Math.abs(large.box.left - large.board.left - (small.box.left - small.board.left) * ratio) <= 1,
  );
  for (const notice of shown) assert.deepEqual(notice.font, notice.labelFont);
});

// With motion, the notice waits for the board to come to rest, so that it
// hides no mark of the reply.
test('the notice waits for the motion to rest', async () => {
  const { page, context, errors } = await openGame(suite);
  try {
    for (const square of playerMustPassSquares.slice(0, -1)) await tap(page, square);
    await page.emulateMedia({ reducedMotion: 'no-preference' });
    await page.evaluate(() => {
      window.noticeAtBeats = [];
      new MutationObserver(() => {
        const beat = document.body.dataset.motion ?? 'rest';
        window.noticeAtBeats.push(`${beat}:${document.getElementById('notice').hidden}`);
      }).observe(document.body, { attributeFilter: ['data-motion'] });
    });
    await tap(page, playerMustPassSquares.at(-1));
    const beats = await page.evaluate(() => window.noticeAtBeats);
    assert.ok(beats.length > 2, beats.join(' '));
    assert.ok(
      beats.slice(0, -1).every((beat) => beat.endsWith(':true')),
      beats.join(' '),
    );
    assert.equal((await shownNotice(page))?.text, 'You have no move: press Pass.');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
