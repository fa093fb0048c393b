// The game's engine, off the page's main thread, so that the page keeps
// painting and answering while the computer searches. The page sends one
// command word at a time; what the game shows goes back the moment the game
// shows it, and "done" once the command has run.

importScripts('morvo.js');

const ready = createMorvoModule({
  onLabel: (id, text) => postMessage({ kind: 'label', id, text }),
  onBoard: (cells, names) => postMessage({ kind: 'board', cells, names }),
  onMessage: (text) => postMessage({ kind: 'message', text }),
  onAnnounce: (text) => postMessage({ kind: 'announce', text }),
  print: (text) => postMessage({ kind: 'log', text }),
  printErr: (text) => postMessage({ kind: 'error', text }),
}).then((module) => {
  postMessage({ kind: 'layout', layout: JSON.parse(module.UTF8ToString(module._morvo_layout())) });
  module._morvo_start();
  postMessage({ kind: 'done', ok: true });
  return module;
});

onmessage = async (event) => {
  const module = await ready;
  const ok = module.ccall('morvo_command', 'number', ['string'], [String(event.data.command)]);
  postMessage({ kind: 'done', ok: ok === 1 });
};
