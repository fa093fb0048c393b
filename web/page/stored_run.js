// This tab's game, kept in sessionStorage: the command words that the game
// gives as the way back to where it stands, which it replays on load, so
// that a reload or a tab the browser discarded comes back where it was,
// level included. A new tab starts with empty storage, and so with a new
// game at the first level, as every start does.
// What is stored is read back as outside input: anything but a list of
// words starts anew, and the game itself checks every word before it
// replays any.

const KEY = 'morvo.commands';

// Storage full or not allowed: the game goes on, and what was kept is
// removed, so that a reload starts anew rather than at an older move.
function write(commands) {
  try {
    sessionStorage.setItem(KEY, JSON.stringify(commands));
  } catch (error) {
    console.error(`the game is no longer kept for a reload: ${error}`);
    try {
      sessionStorage.removeItem(KEY);
    } catch {
      // Storage not allowed at all: nothing was kept.
    }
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
  constructor() {
    this.commands = read();
  }

  // The words the game gives for this game as it stands, replacing those
  // kept before.
  keep(commands) {
    this.commands = commands;
    write(commands);
  }
}
