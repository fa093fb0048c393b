// Copy Game, Paste Game and Share: the game as text, through the system's
// clipboard, and as a link whose fragment holds it ("#game=f5d6c3"). The
// game writes the text and reads what is pasted; the page only carries it.
// Where the browser refuses the clipboard, a text box takes its place: the
// player pastes into it, or copies from it.

import { GameTextBox } from './game_text_box.js';

const LINK_KEY = 'game=';

// The text of the game a link's fragment holds, or null for a link with
// none. A fragment that is not URL-encoded text is read as it stands, and
// the game refuses it with the message that says why.
export function linkedGame(hash) {
  const fragment = hash.replace(/^#/, '');
  if (!fragment.startsWith(LINK_KEY)) return null;
  const encoded = fragment.slice(LINK_KEY.length);
  try {
    return decodeURIComponent(encoded);
  } catch {
    return encoded;
  }
}

// The page's address with `text` as the game of its fragment.
export function gameLink(text) {
  const url = new URL(location.href);
  url.hash = LINK_KEY + encodeURIComponent(text);
  return url.href;
}

const isAbort = (error) => error?.name === 'AbortError';

export class GameTextCommands {
  // words: the commands' words (copy, paste, share); sentences: what is told
  // once each is done (gameCopied, linkCopied, linkShared), translated;
  // title(word): the box's title for the command, its menu item's text;
  // tell(sentence) shows and speaks a sentence.
  constructor({ element, words, sentences, title, translate, tell }) {
    this.box = new GameTextBox(element, translate);
    this.sentences = sentences;
    this.title = title;
    this.tell = tell;
    this.commands = {
      [words.copy]: (text, box) => this.copied(text, this.sentences.gameCopied, box),
      [words.paste]: (text, box) => this.paste(box),
      [words.share]: (text, box) => this.share(text, box),
    };
  }

  runs(word) {
    return typeof word === 'string' && Object.hasOwn(this.commands, word);
  }

  // Runs the command `word` on `gameText`, the game as it stands; resolves
  // to the text of a game to load, or null.
  async run(word, gameText) {
    const title = this.title(word);
    const box = {
      ask: () => this.box.ask(title),
      show: (text) => this.box.show(title, text),
    };
    return this.commands[word](gameText, box);
  }

  // The clipboard's text; without the browser's leave to read it, what the
  // player pastes into the box, or null when the box is cancelled.
  async paste(box) {
    try {
      return await navigator.clipboard.readText();
    } catch {
      return box.ask();
    }
  }

  // The link handed to the device's sharing where it has it; copied where
  // it has not, or where sharing fails for another reason than the player
  // leaving it.
  async share(text, box) {
    const link = gameLink(text);
    const shared = { title: document.title, url: link };
    if (navigator.share && (!navigator.canShare || navigator.canShare(shared))) {
      try {
        await navigator.share(shared);
        this.tell(this.sentences.linkShared);
        return null;
      } catch (error) {
        if (isAbort(error)) return null;
      }
    }
    return this.copied(link, this.sentences.linkCopied, box);
  }

  // Copies `text` and tells `sentence`; without the browser's leave, the box
  // shows the text chosen, for the player to copy. Resolves to null: nothing
  // to load.
  async copied(text, sentence, box) {
    try {
      await navigator.clipboard.writeText(text);
      this.tell(sentence);
    } catch {
      await box.show(text);
    }
    return null;
  }
}
