// The page in the player's language: the browser's languages pick the
// catalogue, ?lang= overrides them, and the menus, the button, the labels,
// the board's name, the spoken sentence and the boxes are in that language;
// every translated text fits its control at the smallest zoom.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { readFileSync } from 'node:fs';
import {
  chooseMenuCommand,
  openGame,
  openMessage,
  startSuite,
  tap,
  waitIdle,
  waitServed,
} from './support/game_page.js';

const languages = readFileSync(new URL('../../po/LINGUAS', import.meta.url), 'utf8')
  .split('\n')
  .filter(Boolean);

let suite;
before(async () => {
  suite = await startSuite();
});
after(() => suite.close());

const withLanguage = (lang) => ({ ...suite, url: `${suite.url}?lang=${lang}` });

// What the page shows in Japanese, however the language was chosen.
const japanese = {
  lang: 'ja',
  menus: ['ゲーム(G)', 'レベル(L)', '情報(I)'],
  pass: 'パス',
  expert: '中級',
  played: 'あなたは d3 に打ちました。',
  message: '先に「新しいゲーム」を選んでください。',
  board: '盤面',
};

const cases = [
  {
    name: 'German browser',
    open: () => openGame(suite, { locale: 'de-DE' }),
    lang: 'de',
    menus: ['Spiel', 'Level', 'Info'],
    pass: 'Passen',
    expert: 'Experte',
    played: 'Du hast auf d3 gesetzt.',
    message: 'Klicke zuerst auf „Neues Spiel“...',
    board: 'Spielbrett',
  },
  {
    name: 'Japanese browser',
    open: () => openGame(suite, { locale: 'ja-JP' }),
    ...japanese,
  },
  {
    name: 'German browser, ?lang=ja',
    open: () => openGame(withLanguage('ja'), { locale: 'de-DE' }),
    ...japanese,
  },
];

describe('translations', { concurrency: cases.length }, () => {
  for (const expected of cases) {
    test(expected.name, async () => {
      const { page, context, errors } = await expected.open();
      try {
        assert.equal(await page.evaluate(() => document.documentElement.lang), expected.lang);
        assert.deepEqual(await page.locator('#menubar button').allTextContents(), expected.menus);
        assert.equal(await page.locator('#pass').textContent(), expected.pass);
        assert.equal(await page.locator('#board').getAttribute('aria-label'), expected.board);
        await chooseMenuCommand(page, 'expert');
        assert.equal(await page.locator('#level').textContent(), expected.expert);
        await tap(page, 'd3');
        assert.ok((await page.locator('#status').textContent()).startsWith(expected.played));
        await chooseMenuCommand(page, 'swap');
        assert.equal(await openMessage(page), expected.message);
        assert.equal(await page.locator('#message .ok').textContent(), 'OK');
        assert.deepEqual(errors, []);
      } finally {
        await context.close();
      }
    });
  }
});

// Alt with a title's accelerator opens its menu and an item's accelerator
// chooses it, in the letters the catalogue marks: Latin ones in parentheses,
// the language's own script, or another letter than the first. A key is
// pressed as a keyboard of the language's layout sends it: its character and
// its place (code).
const accelerators = [
  {
    lang: 'ja',
    keys: [
      ['l', 'KeyL', true],
      ['e', 'KeyE'],
    ],
    level: '中級',
  },
  {
    lang: 'ru',
    keys: [
      ['у', 'KeyE', true],
      ['э', 'Quote'],
    ],
    level: 'Эксперт',
  },
  {
    lang: 'pl',
    keys: [
      ['p', 'KeyP', true],
      ['r', 'KeyR'],
    ],
    level: 'Arcymistrz',
  },
  {
    lang: 'de',
    keys: [
      ['l', 'KeyL', true],
      ['g', 'KeyG'],
    ],
    level: 'Großmeister',
  },
];

function pressOnLayout(page, [key, code, altKey = false]) {
  return page.evaluate(
    ({ key, code, altKey }) =>
      (document.activeElement ?? document.body).dispatchEvent(
        new KeyboardEvent('keydown', { key, code, altKey, bubbles: true, cancelable: true }),
      ),
    { key, code, altKey },
  );
}

describe('menu accelerators', { concurrency: 4 }, () => {
  for (const { lang, keys, level } of accelerators) {
    test(`${lang}: ${keys.map(([key]) => key).join(' ')}`, async () => {
      const { page, context, errors } = await openGame(withLanguage(lang));
      try {
        await page.locator('#board').focus();
        for (const key of keys) await pressOnLayout(page, key);
        await waitIdle(page);
        assert.equal(await page.locator('#level').textContent(), level);
        const checked = page.locator('[role=menuitemradio][aria-checked=true]');
        assert.equal(await checked.getAttribute('data-text'), level);
        assert.deepEqual(errors, []);
      } finally {
        await context.close();
      }
    });
  }
});

// Browser languages without a catalogue of their own take the one their
// readers read best; the first that has one wins.
const standIns = [
  { locales: ['zh-HK'], lang: 'zh-TW', pass: '跳過' },
  { locales: ['zh-MO'], lang: 'zh-TW', pass: '跳過' },
  { locales: ['zh-Hant-HK'], lang: 'zh-TW', pass: '跳過' },
  { locales: ['zh-SG'], lang: 'zh-CN', pass: '跳过' },
  { locales: ['pt-PT'], lang: 'pt-BR', pass: 'Passar' },
  { locales: ['pt'], lang: 'pt-BR', pass: 'Passar' },
  { locales: ['xx-YY', 'pt-PT', 'de'], lang: 'pt-BR', pass: 'Passar' },
];

describe('stand-in languages', { concurrency: 4 }, () => {
  for (const expected of standIns) {
    test(expected.locales.join(','), async () => {
      const context = await suite.browser.newContext({ locale: expected.locales[0] });
      try {
        await context.addInitScript(
          (locales) => Object.defineProperty(navigator, 'languages', { get: () => locales }),
          expected.locales,
        );
        const page = await context.newPage();
        await page.goto(suite.url);
        await waitServed(page);
        await page.locator('#pass').filter({ hasText: expected.pass }).waitFor();
        assert.equal(await page.evaluate(() => document.documentElement.lang), expected.lang);
      } finally {
        await context.close();
      }
    });
  }
});

// A catalogue too large to be read, served in place of the German one: the
// game's own texts stay English, and the page plays on.
test('a catalogue too large to read leaves the game in English', async () => {
  const { page, context, errors } = await openGame(suite, {
    locale: 'de-DE',
    serviceWorkers: 'block',
  });
  try {
    await context.route('**/locale/de.mo', (route) =>
      route.fulfill({ status: 200, body: Buffer.alloc(5 * 1024 * 1024, 0xde) }),
    );
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.busy === '0');
    assert.equal(await page.locator('#computer-score').textContent(), 'Morvo: 2');
    await chooseMenuCommand(page, 'expert');
    assert.equal(await page.locator('#level').textContent(), 'Expert');
    await tap(page, 'd3');
    assert.ok((await page.locator('#status').textContent()).startsWith('You played d3.'));
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

// Each control with the longest of the texts it shows, in every language,
// at zoom 1.
const longestTexts = {
  'computer-score': ['Morvo: %d'],
  'human-score': ['You: %d'],
  result: ['Morvo wins', 'You win', 'Its a tie'],
  level: ['Amateur', 'Expert', 'Master', 'Grand Master'],
  pass: ['Pass'],
};

describe('translated texts fit', { concurrency: 4 }, () => {
  for (const lang of languages) {
    test(lang, async () => {
      const { page, context } = await openGame(withLanguage(lang), {
        viewport: { width: 200, height: 200 },
      });
      try {
        assert.equal(await page.evaluate(() => document.body.dataset.zoom), '1');
        const cut = await page.evaluate(
          async ({ lang, longestTexts }) => {
            const translations = await (await fetch(`locale/${lang}.json`)).json();
            const fits = (element) => {
              const range = document.createRange();
              range.selectNodeContents(element);
              return range.getBoundingClientRect().width <= element.clientWidth;
            };
            const cut = [];
            for (const [id, texts] of Object.entries(longestTexts)) {
              const element = document.getElementById(id);
              for (const english of texts) {
                element.textContent = (translations[english] ?? english).replace('%d', '64');
                if (!fits(element)) cut.push(`${id}: ${element.textContent}`);
              }
            }
            return cut;
          },
          { lang, longestTexts },
        );
        assert.deepEqual(cut, []);
      } finally {
        await context.close();
      }
    });
  }
});
