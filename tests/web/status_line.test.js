// The status line under the labels tells a sighted player what the live
// region tells a screen reader, in the same words: the move and the reply,
// the pass to make, the tap that cannot be played, the result. A reload
// brings back the last of them, and a long one makes the line taller.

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
import { hintedSquares } from './support/session_state.js';
import { seededChoice } from './support/seeded_choice.js';

let suite;
before(async () => {
  suite = await startSuite();
});
after(() => suite.close());

// The status line's text, after checking that the live region says the same.
async function statusText(page) {
  const [shown, spoken] = await page.evaluate(() =>
    ['status', 'announcer'].map((id) => document.getElementById(id).textContent),
  );
  assert.equal(shown, spoken, 'the status line and the live region');
  return shown;
}

test('after a move, an illegal tap, a pass and the end, the status line says what the live region says', async () => {
  const { page, context, errors } = await openGame(suite);
  const session = await CliSession.start();
  try {
    await tap(page, 'c3');
    assert.equal(await statusText(page), 'c3: you cannot play there.');
    await tap(page, 'd3');
    assert.equal(
      await statusText(page),
      'You played d3. Morvo played c5, turning d5. Morvo: 3, You: 3.',
    );
    await session.send('d3');

    // A seeded game at Amateur that has the human pass on its way.
    const choose = seededChoice(10);
    const seen = { pass: false, mustPass: false };
    let state = await shownState(page);
    while (state.split('|')[3].trim() === '') {
      const hints = hintedSquares(state);
      const command = hints.length ? hints[choose(hints.length)] : 'pass';
      if (command === 'pass') await pressPass(page);
      else await tap(page, command);
      state = (await session.send(command)).state;
      assert.equal(await shownState(page), state);
      const text = await statusText(page);
      const [, computerScore, humanScore, result] = state.split('|');
      assert.ok(text.includes(`${computerScore}, ${humanScore}.`), text);
      if (command === 'pass') {
        seen.pass = true;
        assert.match(text, /^You passed\. /);
      } else {
        assert.match(text, new RegExp(`^You played ${command}\\. `));
      }
      if (hintedSquares(state).length === 0 && result.trim() === '') {
        seen.mustPass = true;
        assert.match(text, / You have no move: press Pass\.$/);
      }
      if (result.trim() !== '') assert.match(text, new RegExp(` ${result}\\.$`));
    }
    assert.deepEqual(seen, { pass: true, mustPass: true });
    assert.deepEqual(errors, []);
  } finally {
    session.close();
    await context.close();
  }
});

// What the last command said, as a reload brings it back.
const RELOADED = [
  {
    name: 'a move',
    play: (page) => tap(page, 'd3'),
    said: /^You played d3\. Morvo played c5, turning d5\./,
  },
  { name: 'a level', play: (page) => chooseMenuCommand(page, 'master'), said: /^Level Master\.$/ },
  {
    name: 'a move, then New Game',
    play: async (page) => {
      await tap(page, 'd3');
      await chooseMenuCommand(page, 'new');
    },
    said: /^New game\./,
  },
];

for (const { name, play, said } of RELOADED) {
  test(`after ${name}, a reload shows the same sentence in the status line`, async () => {
    const { page, context, errors } = await openGame(suite);
    try {
      await play(page);
      const before = await statusText(page);
      assert.match(before, said);
      await page.reload();
      await waitIdle(page);
      assert.equal(await statusText(page), before);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
}

test('a sentence longer than three lines makes the status line taller, not cut', async () => {
  const { page, context } = await openGame(suite, { viewport: { width: 200, height: 400 } });
  try {
    const [lines, hidden] = await page.evaluate(() => {
      const status = document.getElementById('status');
      status.textContent = 'You have no move: press Pass. '.repeat(8);
      const lineHeight = parseFloat(getComputedStyle(status).lineHeight);
      return [
        Math.round(status.clientHeight / lineHeight),
        status.scrollHeight - status.clientHeight,
      ];
    });
    assert.ok(lines > 3, `${lines} lines`);
    assert.equal(hidden, 0);
  } finally {
    await context.close();
  }
});
