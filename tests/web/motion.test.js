// The computer's reply at a pace the eye can follow: after a tap that plays,
// the cells' data-state and the painted board show the player's move alone,
// then the reply with its placed and turned discs marked, then the plain
// picture with the dots; any input ends that at once and is taken as usual;
// a browser that prefers reduced motion shows the reply at once.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { CliSession } from './support/cli_session.js';
import { openGame, shownState, startSuite, tap, waitIdle } from './support/game_page.js';
import { hintedSquares } from './support/session_state.js';

let suite;
before(async () => {
  suite = await startSuite();
});
after(() => suite.close());

const withMotion = { reducedMotion: 'no-preference' };

// From now on, each beat of the motion (body[data-motion], 'rest' once it
// is gone) as the page shows it: the cells in the session's notation, their
// marks ('p' placed, 't' turned, '-' none), Morvo's score and the painted
// pixels of c5 and d5 on the lines where their marks go.
async function recordBeats(page) {
  await page.evaluate(async () => {
    const layout = await (await fetch('layout.json')).json();
    const canvas = document.getElementById('board-pixels');
    const charOf = { dark: 'X', light: 'O', hint: '+', empty: '-' };
    const pixel = (square, x, y) => {
      const [left, top] = layout.cells[layout.squares.indexOf(square)];
      const scale = canvas.width / layout.boardSide;
      const at = (v) => Math.floor((v + 0.5) * scale);
      const data = canvas.getContext('2d').getImageData(at(left + x), at(top + y), 1, 1).data;
      return `rgb(${data[0]},${data[1]},${data[2]})`;
    };
    window.beats = [];
    new MutationObserver(() => {
      const cells = [...document.querySelectorAll('[data-square]')];
      window.beats.push({
        beat: document.body.dataset.motion ?? 'rest',
        board: cells.map((cell) => charOf[cell.dataset.state]).join(''),
        marks: cells.map((cell) => cell.dataset.mark?.[0] ?? '-').join(''),
        computerScore: document.getElementById('computer-score').textContent,
        c5: { dark: pixel('c5', 2, 14), light: pixel('c5', 3, 14) },
        d5: { dark: pixel('d5', 2, 2), side: pixel('d5', 2, 14) },
      });
    }).observe(document.body, { attributeFilter: ['data-motion'] });
  });
}

// A board of empty cells but for `discs`, in the session's notation.
function boardWith(discs) {
  const board = Array(64).fill('-');
  for (const [square, disc] of Object.entries(discs)) {
    board[(Number(square[1]) - 1) * 8 + 'abcdefgh'.indexOf(square[0])] = disc;
  }
  return board.join('');
}

const beatsSeen = (page) => page.evaluate(() => window.beats);

// The squares marked in `marks`, with their marks, as "c5=p d5=t".
const marked = (marks) =>
  [...marks]
    .flatMap((m, i) => (m === '-' ? [] : [`${'abcdefgh'[i % 8]}${Math.floor(i / 8) + 1}=${m}`]))
    .join(' ');

// The whole canvas, to compare pictures at rest.
const boardPixels = (page) =>
  page.evaluate(() => document.getElementById('board-pixels').toDataURL());

async function stillPictureAfter(squares) {
  const { page, context } = await openGame(suite);
  for (const square of squares) await tap(page, square);
  const picture = await boardPixels(page);
  await context.close();
  return picture;
}

test('the player sees their move, then the reply marked, then the plain board with dots', async () => {
  const layout = await (await fetch(`${suite.url}layout.json`)).json();
  const { page, context, errors } = await openGame(suite, withMotion);
  const session = await CliSession.start();
  try {
    await recordBeats(page);
    await tap(page, 'd3');
    const expected = (await session.send('d3')).state;
    const beats = await beatsSeen(page);
    assert.deepEqual(
      beats.map((b) => b.beat),
      ['move', 'reply', ...Array(layout.replyMotion.fadeSteps - 1).fill('fade'), 'rest'],
    );
    const [move, reply, ...fading] = beats;
    const rest = fading.pop();

    // The player's move alone: no dots, c5 empty, d5 still dark.
    assert.equal(move.board, boardWith({ d3: 'X', d4: 'X', e4: 'X', d5: 'X', e5: 'O' }));
    assert.equal(marked(move.marks), '');
    assert.equal(move.computerScore, 'Morvo: 1');

    // The reply: the placed disc framed along its whole side, the turned one
    // at its corners only, in the marks' colours.
    assert.equal(reply.board, expected.split('|')[0]);
    assert.equal(marked(reply.marks), 'c5=p d5=t');
    assert.equal(reply.computerScore, 'Morvo: 3');
    assert.equal(reply.c5.dark, layout.cellMarks.dark);
    assert.equal(reply.c5.light, layout.cellMarks.light);
    assert.equal(reply.d5.dark, layout.cellMarks.dark);
    assert.notEqual(reply.d5.side, layout.cellMarks.dark, 'a turned disc is marked at its corners');

    // Fading: the marks stay on their cells and their lines grow paler.
    for (const beat of fading) assert.equal(marked(beat.marks), 'c5=p d5=t');
    const darkness = (rgb) => rgb.match(/\d+/g).reduce((sum, v) => sum + Number(v), 0);
    const steps = [reply, ...fading, rest].map((b) => darkness(b.c5.dark));
    for (let i = 1; i < steps.length; ++i) assert.ok(steps[i] > steps[i - 1], `step ${i}`);

    // At rest: the session's state, no marks, and the still page's picture.
    assert.equal(marked(rest.marks), '');
    assert.equal(await shownState(page), expected);
    assert.equal(await boardPixels(page), await stillPictureAfter(['d3']));
    assert.deepEqual(errors, []);
  } finally {
    session.close();
    await context.close();
  }
});

// Ends the motion under way with `input` once it shows `beat`.
async function interrupt(page, beat, input) {
  await page.waitForFunction((b) => document.body.dataset.motion === b, beat);
  await input(page);
}

for (const [name, beat, input, commands] of [
  ['a tap that plays', 'move', (page) => page.click('[data-square="c6"]'), ['c6']],
  ['a tap refused', 'reply', (page) => page.click('[data-square="a1"]'), ['a1']],
  ['a key', 'reply', (page) => page.keyboard.press('Shift'), []],
  ['Pass', 'move', (page) => page.click('#pass'), ['pass']],
  [
    'a menu command',
    'reply',
    async (page) => {
      await page.locator('.menu button').first().click();
      await page.locator('[data-command="new"]').click();
    },
    ['new'],
  ],
]) {
  test(`${name} during the motion ends it at once and is taken once`, async () => {
    const { page, context, errors } = await openGame(suite, withMotion);
    const session = await CliSession.start();
    try {
      await recordBeats(page);
      await page.click('[data-square="d3"]');
      let expected = (await session.send('d3')).state;
      assert.ok(hintedSquares(expected).includes('c6'));
      await interrupt(page, beat, input);
      const ended = await beatsSeen(page);
      const restAt = ended.findIndex((b) => b.beat === 'rest');
      assert.ok(restAt > 0, 'the motion came to rest');
      assert.equal(ended[restAt - 1].beat, beat, 'it ended at the input, not by its timer');
      assert.equal(marked(ended[restAt].marks), '');
      for (const command of commands) expected = (await session.send(command)).state;
      await waitIdle(page);
      assert.equal(await shownState(page), expected);
      assert.deepEqual(errors, []);
    } finally {
      session.close();
      await context.close();
    }
  });
}

test('a browser that prefers reduced motion shows the reply at once', async () => {
  for (const options of [{}, { reducedMotion: 'reduce' }]) {
    const { page, context } = await openGame(suite, options);
    try {
      await recordBeats(page);
      await tap(page, 'd3');
      assert.deepEqual(await beatsSeen(page), [], JSON.stringify(options));
    } finally {
      await context.close();
    }
  }
});
