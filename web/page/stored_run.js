// This tab's game, kept in sessionStorage: the game loaded last, if any, and
// the command words that the game gives as the way back from it (or from a
// fresh start) to where it stands, which it replays on load, so
// that a reload or a tab the browser discarded comes back where it was,
// level included. A new tab starts with empty storage, and so with a new
// game at the first level, as every start does.
// What is stored is read back as outside input: anything but a list of
// words, with the text of a game or without, starts anew, and the game
// itself checks every word and the game before it replays any.

const KEY = 'morvo.commands';

// Storage full or not allowed: the game goes on, and what was kept is
// removed, so that a reload starts anew rather than at an older move.
function write(run) {
  try {
    sessionStorage.setItem(KEY, JSON.stringify(run));
  } catch (error) {
    console.error(`the game is no longer kept for a reload: ${error}`);
    try {
      sessionStorage.removeItem(KEY);
    } catch {
      // Storage not allowed at all: nothing was kept.
    }
  }
}

const isWordList = (words) => Array.isArray(words) && words.every((w) => typeof w === 'string');

// A list of words alone is a run that went on from a fresh start.
function runOf(stored) {
  if (isWordList(stored)) return { loaded: '', words: stored };
  if (typeof stored?.loaded === 'string' && isWordList(stored.words)) return stored;
  return null;
}

function read() {
  try {
    const run = runOf(JSON.parse(sessionStorage.getItem(KEY)));
    if (run) return { loaded: run.loaded, words: run.words };
  } catch {
    // Not JSON: start anew.
  }
  return { loaded: '', words: [] };
}

export class StoredRun {
  constructor() {
    const { loaded, words } = read();
    this.loaded = loaded;
    this.commands = words;
  }

  // Whether the tab has a game of its own to come back to.
  get isEmpty() {
    return this.loaded === '' && this.commands.length === 0;
  }

  // The game loaded last ('' for none) and the words the game gives for
  // this game as it stands from it, replacing those kept before.
  keep(loaded, commands) {
    this.loaded = loaded;
    this.commands = commands;
    write(loaded === '' ? commands : { loaded, words: commands });
  }
}
