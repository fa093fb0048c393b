// The page: the main window laid out from the data of res/, a view of the
// game that runs in a worker. Every tap and command goes to the game as a
// word; the page shows what the game reports and decides nothing itself.

import { Board } from './board.js';
import { AboutBox, MessageBox, modalIsOpen } from './dialogs.js';
import { buildMenuBar } from './menus.js';
import { fontPixels } from './dialog_font.js';
import { reloadOnceServed } from './isolation.js';
import { StoredRun } from './stored_run.js';

const fetchJson = (path) => fetch(path).then((response) => response.json());
const fetchBytes = (path) => fetch(path).then((response) => response.arrayBuffer());

// Commands wait in turn, as a window's input waits while its handler runs;
// `running` is the one the game is working on.
const queue = [];
let running = 'start';

let board;
let menuBar;
let worker;
let messageBox;
let aboutBox;
let layout;
let dialogFontPixels;
const storedRun = new StoredRun();
let gameStarted;
const reloadIfServed = reloadOnceServed(() => running === null && queue.length === 0);

function setBusy() {
  document.body.dataset.busy = running !== null || queue.length ? '1' : '0';
}

function dispatch(command) {
  if (modalIsOpen()) return;
  queue.push(String(command));
  setBusy();
  if (running === null) runNext();
}

function runNext() {
  running = queue.length ? queue.shift() : null;
  if (running === 'about') {
    aboutBox.show();
    running = null;
  }
  if (running !== null) worker.postMessage({ command: running });
  setBusy();
  reloadIfServed();
}

function showLabel(id, text) {
  document.getElementById(id).textContent = text;
  if (id === 'level') menuBar.showLevel(text);
}

function onWorkerMessage({ data }) {
  switch (data.kind) {
    case 'label':
      showLabel(data.id, data.text);
      break;
    case 'board':
      board.show(data.cells, data.names);
      break;
    case 'message':
      queue.length = 0; // input that waited for the command goes to the box, which takes none
      messageBox.show(data.text);
      break;
    case 'error':
      console.error(data.text);
      break;
    case 'log':
      console.log(data.text);
      break;
    case 'announce':
      tellTurn(data.text);
      break;
    case 'threads':
      document.body.dataset.threads = String(data.count);
      break;
    case 'done':
      if (data.replayed) {
        storedRun.restored(data.replayed);
        gameStarted();
      } else if (data.ok) {
        storedRun.played(running);
      }
      runNext();
      break;
  }
}

// What a command did, in words: spoken by the live region and shown in the
// status line, the same text in both.
function tellTurn(text) {
  document.getElementById('announcer').textContent = text;
  document.getElementById('status').textContent = text;
}

// The largest whole zoom, in device pixels, at which the main dialog fits
// the viewport between the menu bar and the status line; every layout pixel
// is then `zoom` device pixels, so the cell bitmaps are drawn with no
// smoothing and no seams.
function fitToViewport() {
  const ratio = window.devicePixelRatio || 1;
  const extent = dialogExtent();
  const status = document.getElementById('status');
  const room = window.innerHeight - document.getElementById('menubar').offsetHeight - status.offsetHeight;
  const zoom = Math.max(
    1,
    Math.floor(Math.min((window.innerWidth * ratio) / extent.width, (room * ratio) / extent.height)),
  );
  const unit = zoom / ratio;
  document.body.dataset.zoom = String(zoom);
  const client = document.getElementById('client');
  client.style.width = `${extent.width * unit}px`;
  client.style.height = `${extent.height * unit}px`;
  status.style.width = client.style.width;
  // Centred, with the top left corner on a whole device pixel: the left edge
  // on a whole CSS pixel (the browser may round a half one either way), the
  // top moved down below the menu bar to the next device pixel.
  const left = Math.max(0, Math.floor((window.innerWidth - extent.width * unit) / 2));
  document.getElementById('window').style.marginLeft = `${Math.round(left * ratio) / ratio}px`;
  client.style.marginTop = '0px';
  const top = client.getBoundingClientRect().top;
  client.style.marginTop = `${Math.ceil(top * ratio) / ratio - top}px`;
  board.place(layout, zoom, unit);
  for (const [id, [x, y, width, height]] of Object.entries(layout.controls)) {
    Object.assign(document.getElementById(id).style, {
      left: `${x * unit}px`,
      top: `${y * unit}px`,
      width: `${width * unit}px`,
      height: `${height * unit}px`,
      fontSize: `${dialogFontPixels * unit}px`,
    });
  }
  aboutBox.place(unit);
}

function dialogExtent() {
  const rects = Object.values(layout.controls);
  const boardSide = layout.cellPitch * 7 + layout.cellSize;
  return {
    width: Math.max(boardSide, ...rects.map(([x, , width]) => x + width)),
    height: Math.max(boardSide, ...rects.map(([, y, , height]) => y + height)),
  };
}

// The four cell bitmaps, decoded before the first board is shown.
async function loadBitmaps() {
  const bitmaps = {};
  const load = async (state) => {
    const image = new Image();
    image.src = `res/bitmaps/${state}.bmp`;
    await image.decode();
    bitmaps[state] = await createImageBitmap(image);
  };
  await Promise.all(['dark', 'light', 'hint', 'empty'].map(load));
  return bitmaps;
}

function watchPixelRatio() {
  const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
  const refit = () => {
    fitToViewport();
    watchPixelRatio();
  };
  query.addEventListener('change', refit, { once: true });
}

// Everything the window is laid out from arrives first, and the window is
// placed whole before it shows (body[data-zoom]); the bitmaps and the game
// then fill the places kept for them.
async function start() {
  const [layoutData, mainDialog, aboutTemplate, menu, commandBar, strings] = await Promise.all([
    fetchJson('layout.json'),
    fetchJson('res/dialogs/main_dialog.json'),
    fetchJson('res/dialogs/about_box.json'),
    fetchJson('res/menus/main_menu.json'),
    fetchBytes('res/rcdata/main_menu_bar.bin'),
    fetchJson('res/strings.json'),
  ]);
  layout = layoutData;
  document.title = mainDialog.caption;
  dialogFontPixels = fontPixels(mainDialog.font.points);
  const passButton = document.getElementById('pass');
  passButton.textContent = mainDialog.controls.find((control) => control.class === 'BUTTON').text;
  passButton.addEventListener('click', () => dispatch('pass'));
  board = new Board(document.getElementById('board'), document.getElementById('board-pixels'), dispatch);
  messageBox = new MessageBox(document.getElementById('message'), mainDialog.caption);
  aboutBox = new AboutBox(
    document.getElementById('about'),
    aboutTemplate,
    fontPixels(aboutTemplate.font.points),
  );
  menuBar = buildMenuBar(document.getElementById('menubar'), menu, commandBar, strings, dispatch);
  fitToViewport();
  window.addEventListener('resize', fitToViewport);
  watchPixelRatio();
  worker = new Worker('worker.js');
  worker.onmessage = onWorkerMessage;
  const started = new Promise((resolve) => (gameStarted = resolve));
  worker.postMessage({ restore: storedRun.commands });
  board.useBitmaps(await loadBitmaps());
  await started;
  // Every file of this load has arrived: the cache may now be brought up to date.
  navigator.serviceWorker?.controller?.postMessage('loaded');
}

// The page's command channel, for tools that drive the game by its words.
window.morvo = { command: dispatch };

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('service_worker.js', { updateViaCache: 'none' });
}
start();
