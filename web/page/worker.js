// The game's engine, off the page's main thread, so that the page keeps
// painting and answering while the computer searches. The page first sends
// the words of the game to restore, then one command word at a time; what
// the game shows goes back the moment the game shows it, and "done" once
// the command has run, with the words that the page keeps of the game. The first message also names the catalogue of the
// player's language, which the game reads before it starts. A cross-origin isolated page has the form of the
// module that searches on threads; any other page the one that searches
// alone, with the same moves.

const moduleScript = self.crossOriginIsolated ? 'morvo-threads.js' : 'morvo.js';
importScripts(moduleScript);

// While a stored game is replayed, only the last of what each label and the
// board showed is kept, and sent once the game stands where it was; the
// replay's messages were answered when they were first shown.
let replaying = null;

function show(key, message) {
  if (replaying) replaying.set(key, message);
  else postMessage(message);
}

const ready = createMorvoModule({
  onLabel: (id, text) => show(`label ${id}`, { kind: 'label', id, text }),
  onBoard: (cells, names) => show('board', { kind: 'board', cells, names }),
  onMessage: (text) => {
    if (!replaying) postMessage({ kind: 'message', text });
  },
  onAnnounce: (text) => {
    if (!replaying) postMessage({ kind: 'announce', text });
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

// Starts the game and replays `words` when the game takes every one of
// them.
function startWith(module, words) {
  const isCommand = (word) => module.ccall('morvo_is_command', 'number', ['string'], [word]) === 1;
  const replayed = words.every(isCommand) ? words : [];
  replaying = new Map();
  postMessage({ kind: 'threads', count: module._morvo_search_threads() });
  module._morvo_start();
  for (const word of replayed) module.ccall('morvo_command', 'number', ['string'], [word]);
  const shown = [...replaying.values()];
  replaying = null;
  shown.forEach((message) => postMessage(message));
  postMessage({ kind: 'done', ok: true, restored: true, kept: keptWords(module) });
}

// The game's texts in the catalogue's language; in English when there is
// none or it cannot be read.
async function installCatalogue(module, path) {
  const bytes = await fetch(path)
    .then((response) => (response.ok ? response.arrayBuffer() : null))
    .catch(() => null);
  if (bytes === null) return;
  const array = new Uint8Array(bytes);
  module.ccall('morvo_install_catalogue', 'number', ['array', 'number'], [array, array.length]);
}

onmessage = async ({ data }) => {
  const module = await ready;
  if ('restore' in data) {
    if (data.catalogue) await installCatalogue(module, data.catalogue);
    startWith(module, data.restore);
    return;
  }
  const ok = module.ccall('morvo_command', 'number', ['string'], [String(data.command)]);
  postMessage({ kind: 'done', ok: ok === 1, kept: keptWords(module) });
};
