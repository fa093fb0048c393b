// Copy Game, Paste Game and Share: the game goes out through the browser's
// real clipboard and comes back as the same game, in another tab too; where
// the browser refuses to read the clipboard, a box takes the paste; a link
// opens the game in a new tab, offline too; and a bad paste or link leaves
// the game as it was, with a message that names the fault. The text session
// loading the same text is the reference.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { after, before, describe, test } from 'node:test';
import { CliSession } from './support/cli_session.js';
import {
  closeMessage,
  openGame,
  openMessage,
  shownState,
  startSuite,
  tap,
  waitIdle,
  waitServed,
} from './support/game_page.js';
import { nativeCli, webFolder } from './support/paths.js';
import { serveFolder } from './support/server.js';
import { playBoth } from './support/session_play.js';
import { hintedSquares } from './support/session_state.js';
import { seededChoice } from './support/seeded_choice.js';

let suite;
before(async () => {
  suite = await startSuite();
});
after(() => suite.close());

// Sends `method` to the browser over the DevTools protocol for the pages of
// `context`, at the origin of `page`.
async function sendForContext(context, page, method, params) {
  const { targetInfo } = await (await context.newCDPSession(page)).send('Target.getTargetInfo');
  const browser = await context.browser().newBrowserCDPSession();
  await browser.send(method, {
    origin: new URL(page.url()).origin,
    browserContextId: targetInfo.browserContextId,
    ...params,
  });
}

// Lets the pages of `context` read and write the clipboard, as a player's
// leave does.
const grantClipboard = (context, page) =>
  sendForContext(context, page, 'Browser.grantPermissions', {
    permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'],
  });

// Refuses them to write it, as a browser that asks the player and is told no.
const refuseClipboardWrite = (context, page) =>
  sendForContext(context, page, 'Browser.setPermission', {
    permission: { name: 'clipboard-write' },
    setting: 'denied',
  });

const clipboardText = (page) => page.evaluate(() => navigator.clipboard.readText());
const putOnClipboard = (page, text) => page.evaluate((t) => navigator.clipboard.writeText(t), text);

async function pressKeys(page, keys) {
  await page.keyboard.press(keys);
  await waitIdle(page);
}

const statusLine = (page) => page.locator('#status').textContent();
const boxIsOpen = (page) =>
  page
    .locator('#game-text[open]')
    .count()
    .then((n) => n === 1);

// Paste Game where the browser refuses to read the clipboard: the box opens,
// and the command waits for it.
async function pasteWithBox(page) {
  await page.keyboard.press('Control+V');
  await page.locator('#game-text[open]').waitFor();
}

async function pasteIntoBox(page, text) {
  await pasteWithBox(page);
  await page.locator('#game-text-field').fill(text);
  await page.locator('#game-text .ok').click();
  await waitIdle(page);
}

// The session's state once it has loaded `text`; the session reads one line.
async function loadedInSession(session, text) {
  return (await session.send(`load ${text.replaceAll('\n', ' ')}`)).state;
}

// Seeded moves on the page and in the session alike.
async function playMoves(page, session, choose, count) {
  let state = await shownState(page);
  for (let i = 0; i < count && state.split('|')[3].trim() === ''; ++i) {
    const hints = hintedSquares(state);
    state = await playBoth(page, session, hints.length ? hints[choose(hints.length)] : 'pass');
  }
  return state;
}

async function newTab(context, url) {
  const tab = await context.newPage();
  await tab.goto(url);
  await waitIdle(tab);
  return tab;
}

// Games as they are copied: one from the standard start (the transcript),
// one the computer opened with Swap sides (the transcript and the position
// line after it).
const OPENINGS = [
  { name: 'from the standard start', commands: [], lines: 1 },
  { name: 'opened by Morvo', commands: ['swap'], lines: 2 },
];

describe('Copy Game and Paste Game through the clipboard', () => {
  for (const [i, opening] of OPENINGS.entries()) {
    test(`a game ${opening.name} pastes into a new tab as the same game, which plays on alike`, async () => {
      const { page, context, errors } = await openGame(suite);
      const played = await CliSession.start();
      const pasted = await CliSession.start();
      try {
        await grantClipboard(context, page);
        await playBoth(page, played, 'level expert');
        for (const command of opening.commands) await playBoth(page, played, command);
        const state = await playMoves(page, played, seededChoice(40 + i), 9);
        await pressKeys(page, 'Control+C');
        assert.equal(await statusLine(page), 'Game copied.');
        const text = await clipboardText(page);
        assert.equal(text.split('\n').length, opening.lines, text);

        const tab = await newTab(context, suite.url);
        await playBoth(tab, pasted, 'level expert');
        await pressKeys(tab, 'Control+V');
        assert.equal(await shownState(tab), await loadedInSession(pasted, text));
        assert.equal(await shownState(tab), state.replace('||', '|               |'));
        assert.match(await tab.locator('#announcer').textContent(), /^Game loaded: \d+ moves/);
        await playMoves(tab, pasted, seededChoice(50 + i), 6);
        assert.equal(await shownState(page), state, 'the game copied stays as it was');
        assert.deepEqual(errors, []);
      } finally {
        played.close();
        pasted.close();
        await context.close();
      }
    });
  }
});

test('where the browser refuses to read the clipboard, Paste Game takes the game in a box', async () => {
  const { page, context } = await openGame(suite);
  const session = await CliSession.start();
  try {
    await tap(page, 'd3');
    const before = await shownState(page);
    await pasteWithBox(page);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'game-text-field');
    await page.keyboard.press('Escape');
    await waitIdle(page);
    assert.equal(await boxIsOpen(page), false);
    assert.equal(await shownState(page), before, 'a box closed without OK changes nothing');

    await pasteWithBox(page);
    await page.locator('#game-text .cancel').click();
    await waitIdle(page);
    assert.equal(await shownState(page), before);

    await pasteIntoBox(page, '1. F5 d6 2. C3 d3');
    assert.equal(await shownState(page), await loadedInSession(session, 'f5d6c3d3'));
  } finally {
    session.close();
    await context.close();
  }
});

test('where the browser refuses to write the clipboard, Copy Game shows the game in the box, chosen', async () => {
  const { page, context } = await openGame(suite);
  try {
    await refuseClipboardWrite(context, page);
    await tap(page, 'f5');
    const before = await shownState(page);
    await page.keyboard.press('Control+C');
    await page.locator('#game-text[open]').waitFor();
    const shown = await page.locator('#game-text-field').evaluate((field) => ({
      text: field.value,
      chosen: field.value.slice(field.selectionStart, field.selectionEnd),
      readOnly: field.readOnly,
    }));
    assert.match(shown.text, /^f5[a-h][1-8]$/);
    assert.deepEqual(shown, { text: shown.text, chosen: shown.text, readOnly: true });
    assert.equal(await page.locator('#game-text .cancel').isVisible(), false);
    await page.locator('#game-text .ok').click();
    await waitIdle(page);
    assert.equal(await shownState(page), before);
    assert.notEqual(await statusLine(page), 'Game copied.');
  } finally {
    await context.close();
  }
});

test('a game that morvo-cli match printed pastes as the same game', async () => {
  const { stdout } = await promisify(execFile)(nativeCli, [
    'match',
    '--opponent',
    `${nativeCli} gtp`,
    '--games',
    '1',
  ]);
  const transcript = stdout.split('\n')[1];
  assert.match(transcript, /^([a-h][1-8]){50,}$/);
  const { page, context } = await openGame(suite);
  const session = await CliSession.start();
  try {
    await pasteIntoBox(page, transcript);
    const state = await shownState(page);
    assert.equal(state, await loadedInSession(session, transcript));
    assert.notEqual(state.split('|')[3].trim(), '', 'the whole game, over');
  } finally {
    session.close();
    await context.close();
  }
});

describe('Share', () => {
  test('copies a link that opens the game in a new tab, whose reload keeps its own game', async () => {
    const { page, context, errors } = await openGame(suite);
    const session = await CliSession.start();
    try {
      await grantClipboard(context, page);
      await playBoth(page, session, 'swap');
      await playMoves(page, session, seededChoice(61), 5);
      await pressKeys(page, 'Control+C');
      const text = await clipboardText(page);
      await page.keyboard.press('Alt+G');
      await pressKeys(page, 'a'); // Sh&are: Swap sides has the S
      assert.equal(await statusLine(page), 'Link copied.');
      const link = await clipboardText(page);
      assert.equal(link, `${suite.url}#game=${encodeURIComponent(text)}`);

      const linked = await CliSession.start();
      const tab = await newTab(context, link);
      assert.equal(await shownState(tab), await loadedInSession(linked, text));
      await playMoves(tab, linked, seededChoice(62), 2);
      const played = await shownState(tab);
      await tab.reload();
      await waitIdle(tab);
      assert.equal(await shownState(tab), played, "the tab's own game wins over the link");
      linked.close();
      assert.deepEqual(errors, []);
    } finally {
      session.close();
      await context.close();
    }
  });

  test("hands the link to the device's sharing where it has it", async () => {
    const context = await suite.browser.newContext();
    try {
      await context.addInitScript(() => {
        window.sharedLinks = [];
        navigator.share = async (data) => window.sharedLinks.push(data.url);
      });
      const page = await context.newPage();
      await page.goto(suite.url);
      await waitServed(page);
      await tap(page, 'f5');
      await page.locator('[data-command="share"]').evaluate((item) => item.click());
      await waitIdle(page);
      assert.equal(await statusLine(page), 'Link shared.');
      const links = await page.evaluate(() => window.sharedLinks);
      assert.equal(links.length, 1);
      assert.match(links[0], /#game=f5[a-h][1-8]$/);
    } finally {
      await context.close();
    }
  });

  test('a link opens its game offline, served by the service worker', async () => {
    const server = await serveFolder(webFolder);
    const context = await suite.browser.newContext();
    try {
      const page = await context.newPage();
      await page.goto(server.url);
      await waitServed(page);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      await context.setOffline(true);
      server.close();
      const session = await CliSession.start();
      const tab = await newTab(context, `${server.url}#game=f5d6c3d3`);
      assert.equal(await shownState(tab), await loadedInSession(session, 'f5d6c3d3'));
      session.close();
    } finally {
      await context.close();
      server.close();
    }
  });
});

// What a player may paste, or a link may hold, that is no game.
const BAD_GAMES = [
  {
    name: 'an illegal move',
    text: 'f5d6c3d3c4f4c7',
    fault: 'move 7, c7: not a legal move for dark',
  },
  { name: 'a board of 65 squares', text: `${'-'.repeat(65)} X`, fault: 'a board of 65 squares' },
  {
    name: 'a board no game reaches',
    text: `${'-'.repeat(27)}XX------XX${'-'.repeat(27)} X`,
    fault: 'a side has no discs',
  },
  { name: 'a megabyte', text: 'f5'.repeat(1 << 19), fault: 'more than the 16384' },
  { name: 'binary', text: 'f5\u0000\u0007\uffff', fault: 'not a square' },
  { name: 'nothing', text: '', fault: 'no moves and no position' },
];

describe('a bad paste leaves the game as it was', () => {
  for (const bad of BAD_GAMES) {
    test(bad.name, async () => {
      const { page, context } = await openGame(suite);
      try {
        await grantClipboard(context, page);
        await tap(page, 'd3');
        const before = await shownState(page);
        await putOnClipboard(page, bad.text);
        await pressKeys(page, 'Control+V');
        const message = await openMessage(page);
        assert.ok(message.startsWith('This game cannot be loaded: '), message);
        assert.ok(message.includes(bad.fault), message);
        await closeMessage(page);
        assert.equal(await shownState(page), before);
        await pressKeys(page, 'Control+Z');
        assert.equal(
          await shownState(page).then((s) => s.split('|')[2]),
          'You: 2',
          'undo still acts',
        );
      } finally {
        await context.close();
      }
    });
  }
});

test('a bad link is refused with its message, and the page starts as usual', async () => {
  const { context } = await openGame(suite);
  const session = await CliSession.start();
  try {
    const tab = await newTab(context, `${suite.url}#game=${encodeURIComponent(BAD_GAMES[0].text)}`);
    assert.equal(await openMessage(tab), `This game cannot be loaded: ${BAD_GAMES[0].fault}.`);
    await closeMessage(tab);
    assert.equal(await shownState(tab), session.started.state);
    const broken = await newTab(context, `${suite.url}#game=%E0%A4%A`);
    assert.match(await openMessage(broken), /^This game cannot be loaded: character 1, '%'/);
  } finally {
    session.close();
    await context.close();
  }
});

test("in the player's language: the box, what Copy Game tells and a bad link's message", async () => {
  const { page, context } = await openGame(suite, { locale: 'de-DE' });
  try {
    await pasteWithBox(page);
    assert.equal(await page.locator('#game-text .cancel').textContent(), 'Abbrechen');
    assert.equal(
      await page.locator('#game-text-field').getAttribute('placeholder'),
      'Ein Spiel: seine Züge oder eine Stellung',
    );
    assert.equal(await page.locator('#game-text').getAttribute('aria-label'), 'Spiel einfügen');
    await page.keyboard.press('Escape');
    await waitIdle(page);
    await grantClipboard(context, page);
    await pressKeys(page, 'Control+C');
    assert.equal(await statusLine(page), 'Spiel kopiert.');
    const tab = await newTab(context, `${suite.url}#game=a1`);
    assert.equal(
      await openMessage(tab),
      'Dieses Spiel kann nicht geladen werden: Zug 1, a1: kein gültiger Zug für Dunkel.',
    );
  } finally {
    await context.close();
  }
});
