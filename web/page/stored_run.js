// This tab's game, kept in sessionStorage: the command words played, which
// the game replays on load, so that a reload or a tab the browser discarded
// comes back where it was, level included. A new tab starts with empty
// storage, and so with a new game at the first level, as every start does.
// What is stored is read back as outside input: anything but a list of
// words starts anew, and the game itself checks every word before it
// replays any.

const KEY = 'morvo.commands';

function write(commands) {
  try {
    sessionStorage.setItem(KEY, JSON.stringify(commands));
  } catch {
    // Storage full or not allowed: the game goes on, only unkept.
  }
}

function read() {
  try {
    const commands = JSON.parse(sessionStorage.getItem(KEY));
    if (Array.isArray(commands) && commands.every((word) => typeof word === 'string'))
      return commands;
  } catch {
    // Not JSON: start anew.
  }
  return [];
}

export class StoredRun {
  // words: the game's command words, as layout.json names them.
  constructor(words) {
    this.words = words;
    this.commands = read();
  }

  // The words the game replayed (none when it refused the stored ones).
  restored(commands) {
    this.commands = commands;
    write(commands);
  }

  // After New Game only the level matters of what came before.
  played(command) {
    if (command === this.words.newGame) {
      const levels = this.commands.filter((word) => this.words.levels.includes(word));
      this.commands = [...levels.slice(-1), command];
    } else {
      this.commands.push(command);
    }
    write(this.commands);
  }
}
