// The page in the player's language: the browser's languages pick the
// catalogue, ?lang= overrides them, and the menus, the button, the labels,
// the board's name, the spoken sentence and the boxes are in that language;
// every translated text fits its control at the smallest zoom.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { readFileSync } from 'node:fs';
import { chooseMenuCommand, openGame, openMessage, startSuite, tap } from './support/game_page.js';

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
  menus: ['ゲーム', 'レベル', '情報'],
  pass: 'パス',
  board: '盤面',
  expert: '中級',
  played: 'あなたは d3 に打ちました。',
  message: '先に「新しいゲーム」をクリックしてください...',
};

const cases = [
  {
    name: 'German browser',
    open: () => openGame(suite, { locale: 'de-DE' }),
    lang: 'de',
    menus: ['Spiel', 'Level', 'Info'],
    pass: 'Passen',
    board: 'Spielbrett',
    expert: 'Experte',
    played: 'Du hast auf d3 gesetzt.',
    message: 'Klicke zuerst auf Neues Spiel...',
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
        assert.equal(await page.getAttribute('#board', 'aria-label'), expected.board);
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
