// The page and morvo-cli session given the same command side by side.

import assert from 'node:assert/strict';
import {
  chooseMenuCommand,
  closeMessage,
  openMessage,
  pressPass,
  shownState,
  tap,
} from './game_page.js';

// Runs `command` (the session's words) on the page and in the session, and
// checks they show the same.
export async function playBoth(page, session, command) {
  const word = command.replace(/^level /, '');
  if (/^[a-h][1-8]$/.test(word)) await tap(page, word);
  else if (word === 'pass') await pressPass(page);
  else await chooseMenuCommand(page, word);
  const expected = await session.send(command);
  assert.equal(await openMessage(page), expected.message, `message after ${command}`);
  if (expected.message !== null) await closeMessage(page);
  const state = await shownState(page);
  assert.equal(state, expected.state, `after ${command}`);
  return state;
}
