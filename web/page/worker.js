// The game's engine, off the page's main thread, so that the page keeps
// painting and answering while the computer searches. The page first sends
// the game to restore, then one command word or game to load at a time; what
// the game shows goes back the moment the game shows it, and "done" once
// the command has run, with the words that the page keeps of the game. The first message also names the catalogue of the
// player's language, which the game reads before it starts. A cross-origin isolated page has the form of the
// module that searches on threads; any other page the one that searches
// alone, with the same moves.

const moduleScript = self.crossOriginIsolated ? 'morvo-threads.js' : 'morvo.js';
importScripts(moduleScript);

// While a stored game is replayed, only the last of what each label, the
// board and the sentence of a command showed is kept, and sent once the game
// stands where it was; the replay's messages were answered when they were
// first shown.
let replaying = null;

function show(key, message) {
  if (replaying) replaying.set(key, message);
  else postMessage(message);
}

const ready = createMorvoModule({
  onLabel: (id, text) => show(`label ${id}`, { kind: 'label', id, text }),
  onBoard: (cells, names, marks, lastMove) =>
    show('board', { kind: 'board', cells, names, marks, lastMove }),
  onMessage: (text) => {
    if (!replaying) postMessage({ kind: 'message', text });
  },
  onAnnounce: (text) => show('announce', { kind: 'announce', text }),
  onNotice: (text) => {
    if (!replaying) postMessage({ kind: 'notice', text });
  },
  onHint: (index) => {
    if (!replaying) postMessage({ kind: 'hint', index });
  },
  onLevel: (word) => show('level', { kind: 'level', word }),
  onUnavailable: (words) => show('unavailable', { kind: 'unavailable', words }),
  print: (text) => postMessage({ kind: 'log', text }),
  printErr: (text) => postMessage({ kind: 'error', text }),
  // The module's threads load it again, from where a worker cannot tell it.
  mainScriptUrlOrBlob: new URL(moduleScript, location.href).href,
});

// The words that bring a fresh start back to the game as it stands.
function keptWords(module) {
  const lines = module.ccall('morvo_kept_words', 'string', [], []);
  return lines === '' ? [] : lines.split('\n');
}

// Calls `call` with a copy of `bytes` in the module's heap, NUL-ended, and
// its length: the heap, not the module's stack, which a long text overflows.
function withHeapCopy(module, bytes, call) {
  const pointer = module._malloc(bytes.length + 1);
  try {
    module.HEAPU8.set(bytes, pointer);
    module.HEAPU8[pointer + bytes.length] = 0;
    return call(pointer, bytes.length);
  } finally {
    module._free(pointer);
  }
}

const encoder = new TextEncoder();

// Runs the module's function `named` on `text`; 0 for a text with a NUL in
// it, which the module would read only up to the NUL.
function callWithText(module, named, text) {
  if (text.includes('\0')) return 0;
  return withHeapCopy(module, encoder.encode(text), (pointer) => module[named](pointer));
}

// What the page keeps of the game after each command: the words that bring a
// fresh start back to where it stands once the game loaded last, if any, is
// loaded; and the game as it is copied out.
function keptGame(module) {
  return {
    kept: keptWords(module),
    loaded: module.ccall('morvo_loaded_game', 'string', [], []),
    gameText: module.ccall('morvo_game_text', 'string', [], []),
  };
}

// A NUL in the text is given to the reader as a character it refuses, so
// that the text is refused with the message that names where.
const loadGame = (module, text) =>
  callWithText(module, '_morvo_load_game', text.replaceAll('\0', '\uFFFD')) === 1;

// Starts the game and brings back the stored one: `loaded`, the game loaded
// last, if any, then `words`, when the game takes it and every one of them;
// answers with what is kept of it. A replay that fails midway says so, and
// the page starts anew. With nothing stored, the game of a link, if any, is
// then loaded as a paste is.
function startWith(module, { words, loaded, linked }) {
  const isCommand = (word) => callWithText(module, '_morvo_is_command', word) === 1;
  const replayed = words.every(isCommand) ? words : [];
  replaying = new Map();
  postMessage({ kind: 'threads', count: module._morvo_search_threads() });
  try {
    module._morvo_start();
    // The words go on from the stored game: without it, none is replayed.
    const fromStoredGame = !loaded || loadGame(module, loaded);
    if (fromStoredGame) for (const word of replayed) callWithText(module, '_morvo_command', word);
  } catch (error) {
    postMessage({ kind: 'error', text: `the stored game could not be replayed: ${error}` });
    postMessage({ kind: 'done', ok: false, replayFailed: true });
    return;
  }
  const shown = [...replaying.values()];
  replaying = null;
  shown.forEach((message) => postMessage(message));
  if (!loaded && words.length === 0 && linked) loadGame(module, linked);
  postMessage({ kind: 'done', ok: true, restored: true, ...keptGame(module) });
}

// The game's texts in the catalogue's language; in English when there is
// none or it cannot be read.
async function installCatalogue(module, path) {
  const bytes = await fetch(path)
    .then((response) => (response.ok ? response.arrayBuffer() : null))
    .catch(() => null);
  if (bytes === null || bytes.byteLength > module._morvo_max_catalogue_bytes()) return;
  withHeapCopy(module, new Uint8Array(bytes), (pointer, length) =>
    module._morvo_install_catalogue(pointer, length),
  );
}

// Reviews the game as it stands, a turn at a time, telling the page how far
// it has come before each turn; then hands the review over.
function review(module) {
  const turns = module._morvo_review_start();
  for (let reviewed = 0; reviewed < turns; reviewed = module._morvo_review_next()) {
    postMessage({ kind: 'reviewProgress', text: module.ccall('morvo_review_progress', 'string') });
  }
  const reviewed = JSON.parse(module.ccall('morvo_review_json', 'string'));
  postMessage({ kind: 'review', review: reviewed });
  postMessage({ kind: 'done', ok: true, ...keptGame(module) });
}

onmessage = async ({ data }) => {
  const module = await ready;
  if ('restore' in data) {
    if (data.catalogue) await installCatalogue(module, data.catalogue);
    startWith(module, data.restore);
    return;
  }
  if ('review' in data) {
    review(module);
    return;
  }
  const ok =
    'load' in data
      ? loadGame(module, String(data.load))
      : callWithText(module, '_morvo_command', String(data.command)) === 1;
  postMessage({ kind: 'done', ok, ...keptGame(module) });
};
