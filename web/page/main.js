// The page: the main window laid out from the data of res/, a view of the
// game that runs in a worker. Every tap and command goes to the game as a
// word; the page shows what the game reports and decides nothing itself.

import { BitmapCells } from './bitmap_cells.js';
import { Board } from './board.js';
import { followCellLook } from './cell_look.js';
import { BoardMotion } from './board_motion.js';
import { BoardNotice } from './board_notice.js';
import { AboutBox, MessageBox, modalIsOpen } from './dialogs.js';
import { dialogFontFamily } from './dialog_font.js';
import { GameTextCommands, linkedGame } from './game_text_commands.js';
import { arrangement, cssPixelStep, fillScale, sharpScale } from './fill_viewport.js';
import { buildMenuBar } from './menus.js';
import { hold, takeHeld } from './held_commands.js';
import { reloadOnceServed } from './isolation.js';
import { languageTag, loadTranslator, pageLanguage } from './language.js';
import { placeAt } from './place.js';
import { ReviewPanel } from './review_panel.js';
import { StoredRun } from './stored_run.js';
import { translatedDialog, translatedMenu, translatedStrings } from './translated_resources.js';

const fetchJson = (path) => fetch(path).then((response) => response.json());

// Commands wait in turn, as a window's input waits while its handler runs;
// `running` is the one the game is working on: a word, or { load: TEXT }, a
// game to play on from.
const queue = [];
let running = 'start';

let board;
// What the game last reported of the board and the labels, which the motion
// paints at its pace; the notice of the command, shown once that is at rest.
let picture = { board: null, labels: {} };
let motion;
let notice;
let pendingNotice = null;
let menuBar;
let worker;
let messageBox;
let aboutBox;
let reviewPanel;
let layout;
let storedRun;
let gameStarted;
let gameTextCommands;
// The game as it is copied out, as it stood after the last command.
let gameText = '';
// Set once the page has begun to load itself again: what it is asked from
// then on is held for the page it loads, and the player told so.
let reloading = false;
let heldSentence;
const reloadIfServed = reloadOnceServed(
  () => running === null && queue.length === 0,
  () => {
    reloading = true;
    setBusy();
  },
);

function setBusy() {
  const busy = reloading || running !== null || queue.length || motion?.running;
  document.body.dataset.busy = busy ? '1' : '0';
}

// Ends the motion and the notice, as any input does.
function bringToRest() {
  pendingNotice = null;
  motion?.finish();
  notice?.dismiss();
}

function showPendingNotice() {
  if (pendingNotice !== null) notice.show(pendingNotice);
  pendingNotice = null;
}

// Input that waited for the command ends its motion and its notice at once.
function commandEnded() {
  motion.commandEnded();
  if (queue.length) bringToRest();
  if (!motion.running) showPendingNotice();
}

// A picture of the motion: the labels and the cells, with the reply's marks
// at `strength` during the beat `beat` (body[data-motion]), none at rest.
function paintPicture(shown, marks, strength, beat) {
  for (const [id, text] of Object.entries(shown.labels)) showLabel(id, text);
  if (shown.board) board.show(shown.board.cells, marks, strength, shown.board.lastMove);
  if (beat) document.body.dataset.motion = beat;
  else delete document.body.dataset.motion;
}

function dispatch(command) {
  if (modalIsOpen()) return;
  bringToRest();
  if (reloading) {
    hold(String(command));
    tellTurn(heldSentence);
    return;
  }
  queue.push(String(command));
  setBusy();
  if (running === null) runNext();
}

function runNext() {
  running = queue.length ? queue.shift() : null;
  if (running === layout.words.about) {
    aboutBox.show();
    running = null;
  } else if (running === layout.words.showLastMove) {
    toggleLastMove();
    running = null;
  }
  if (gameTextCommands.runs(running)) {
    runOnPage(running);
  } else if (running === layout.words.review) {
    worker.postMessage({ review: true });
  } else if (running !== null) {
    worker.postMessage(typeof running === 'object' ? running : { command: running });
  }
  setBusy();
  reloadIfServed();
}

// Copy Game, Paste Game and Share run on the page, with the game as it
// stands; a game pasted is then loaded before anything that waited.
function runOnPage(word) {
  gameTextCommands.run(word, gameText).then((pasted) => {
    if (pasted !== null) queue.unshift({ load: pasted });
    runNext();
  });
}

// Show Last Move, a setting of this page only, off at each load.
function toggleLastMove() {
  const on = !board.showsLastMove;
  board.showLastMove(on);
  menuBar.showChecked(layout.words.showLastMove, on);
}

function showLabel(id, text) {
  document.getElementById(id).textContent = text;
}

function onWorkerMessage({ data }) {
  switch (data.kind) {
    case 'label':
      picture = { ...picture, labels: { ...picture.labels, [data.id]: data.text } };
      motion.show(picture);
      break;
    case 'level':
      menuBar.showLevel(data.word);
      break;
    case 'unavailable':
      menuBar.showUnavailable(data.words);
      break;
    case 'board':
      board.name(data.names);
      picture = {
        ...picture,
        board: { cells: data.cells, marks: data.marks, lastMove: data.lastMove },
      };
      motion.show(picture);
      break;
    case 'notice':
      pendingNotice = data.text;
      break;
    case 'hint':
      motion.markHint(data.index);
      break;
    case 'reviewProgress':
      reviewPanel.showProgress(data.text);
      break;
    case 'review':
      reviewPanel.show(data.review);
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
      // A stored game that could not be replayed is dropped, and the page
      // starts anew.
      if (data.replayFailed) {
        storedRun.keep('', []);
        location.reload();
        return;
      }
      storedRun.keep(data.loaded, data.kept);
      gameText = data.gameText;
      if (data.restored) {
        queue.unshift(...takeHeld()); // taken before anything this page was asked
        gameStarted();
      }
      commandEnded();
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

// The largest zoom, at least 1, whose room in layout.json (zoom 1 first)
// fits the viewport's room in device pixels, which only the browser knows.
function zoomToFit(zoomRooms, room) {
  const fitting = zoomRooms.filter(
    ([width, height]) => width <= room.width && height <= room.height,
  );
  return Math.max(1, fitting.length);
}

// The layout viewport in CSS pixels: on a phone, unlike innerWidth, not
// widened by a window that overflowed it before a turn of the phone.
function viewportSize() {
  const { clientWidth: width, clientHeight: height } = document.documentElement;
  return { width, height };
}

// The main dialog at the largest zoom at which it fits the viewport between
// the menu bar and the status line, every layout pixel then `zoom` device
// pixels (body[data-zoom]); then scaled up to fill the viewport
// (body[data-scale], device pixels to a layout pixel).
function fitToViewport() {
  const ratio = window.devicePixelRatio || 1;
  const status = document.getElementById('status');
  const viewport = viewportSize();
  const parts = arrangement(layout, viewport);
  if (parts.status === null) status.removeAttribute('style'); // measured back in the flow
  const below = parts.status ? 0 : status.offsetHeight;
  const height = viewport.height - document.getElementById('menubar').offsetHeight - below;
  const room = { width: viewport.width * ratio, height: height * ratio };
  // The room at each zoom grows with the extent, so the arrangement's extent
  // fits where the layout's own fits the room scaled by their ratio.
  const zoom = zoomToFit(layout.zoomRooms, {
    width: (room.width * layout.extent[0]) / parts.extent[0],
    height: (room.height * layout.extent[1]) / parts.extent[1],
  });
  const filled = zoom * fillScale(parts.extent, room, zoom);
  const scale = sharpScale(filled, zoom, layout.boardSide, ratio);
  const unit = scale / ratio;
  document.body.dataset.zoom = String(zoom);
  document.body.dataset.scale = String(scale);
  placeClient(parts.extent, ratio, unit);
  placeStatus(status, parts.status, unit);
  board.place(scale, unit);
  notice.place(unit);
  for (const [id, rect] of Object.entries(parts.controls)) {
    const control = document.getElementById(id);
    placeAt(control, rect, unit);
    control.style.fontSize = `${layout.fontPixels.main * unit}px`;
  }
  aboutBox.place(unit);
}

// Centred, with the top left corner on a whole device pixel and a whole CSS
// pixel (the browser may round a half one either way): the left edge and
// the top, moved down below the menu bar, on whole steps of CSS pixels that
// are whole device pixels.
function placeClient([width, height], ratio, unit) {
  const client = document.getElementById('client');
  client.style.width = `${width * unit}px`;
  client.style.height = `${height * unit}px`;
  const step = cssPixelStep(ratio);
  const centred = (viewportSize().width - width * unit) / 2;
  document.getElementById('window').style.marginLeft =
    `${Math.max(0, Math.floor(centred / step) * step)}px`;
  client.style.marginTop = '0px';
  const top = client.getBoundingClientRect().top;
  client.style.marginTop = `${Math.ceil(top / step) * step - top}px`;
}

// The status line under the dialog, as wide as it; or at its rectangle.
function placeStatus(status, rect, unit) {
  const client = document.getElementById('client');
  if (rect === null) {
    status.style.width = client.style.width;
    return;
  }
  placeAt(status, rect, unit);
  Object.assign(status.style, {
    position: 'absolute',
    boxSizing: 'border-box',
    top: `${client.offsetTop + rect[1] * unit}px`,
    height: 'auto',
    minHeight: `${rect[3] * unit}px`,
  });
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
  await Promise.all(Object.values(layout.cellBitmaps).map(load));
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
  const layoutJson = fetchJson('layout.json');
  const language = Promise.all([fetchJson('languages.json'), layoutJson])
    .then(([available, { languageStandIns }]) => pageLanguage(available, languageStandIns))
    .catch(() => null);
  const [layoutData, mainDialog, aboutTemplate, menu, strings, translate] = await Promise.all([
    layoutJson,
    fetchJson('res/dialogs/main_dialog.json'),
    fetchJson('res/dialogs/about_box.json'),
    fetchJson('res/menus/main_menu.json'),
    fetchJson('res/strings.json'),
    language.then(loadTranslator),
  ]);
  document.documentElement.lang = languageTag(await language);
  for (const named of document.querySelectorAll('[aria-label]')) {
    named.setAttribute('aria-label', translate(named.getAttribute('aria-label')));
  }
  layout = layoutData;
  const fontFamily = dialogFontFamily(layout.dialogFontFamilies);
  for (const id of ['client', 'status']) document.getElementById(id).style.fontFamily = fontFamily;
  storedRun = new StoredRun();
  document.title = mainDialog.caption;
  const passButton = document.getElementById('pass');
  passButton.textContent = translate(
    mainDialog.controls.find((control) => control.class === 'BUTTON').text,
  );
  passButton.addEventListener('click', () => dispatch(layout.words.pass));
  heldSentence = translate(layout.heldSentence);
  board = new Board(
    document.getElementById('board'),
    document.getElementById('board-pixels'),
    layout,
    dispatch,
  );
  notice = new BoardNotice(document.getElementById('notice'), layout);
  const reducedMotion = matchMedia('(prefers-reduced-motion: reduce)');
  motion = new BoardMotion(
    layout.replyMotion,
    paintPicture,
    () => {
      setBusy();
      showPendingNotice();
    },
    () => !reducedMotion.matches,
  );
  for (const input of ['pointerdown', 'keydown', 'wheel']) {
    document.addEventListener(input, bringToRest, { capture: true, passive: true });
  }
  messageBox = new MessageBox(document.getElementById('message'), mainDialog.caption, translate);
  aboutBox = new AboutBox(
    document.getElementById('about'),
    translatedDialog(aboutTemplate, translate),
    {
      pixels: layout.fontPixels.about,
      letters: layout.baseUnitLetters,
      family: fontFamily,
    },
  );
  reviewPanel = new ReviewPanel(document.getElementById('review'), {
    title: translate(menu.popups[0].items.find((item) => item.name === 'ID_GAME_REVIEW').text),
    closeText: translate('OK'),
    showBoard: (cells) => board.show(cells),
    onClose: () => board.show(picture.board.cells),
  });
  menuBar = buildMenuBar(
    document.getElementById('menubar'),
    translatedMenu(menu, translate),
    layout,
    translatedStrings(strings, translate),
    dispatch,
  );
  gameTextCommands = new GameTextCommands({
    element: document.getElementById('game-text'),
    words: layout.words,
    sentences: Object.fromEntries(
      Object.entries(layout.sentences).map(([name, sentence]) => [name, translate(sentence)]),
    ),
    title: (word) => document.querySelector(`[data-command="${word}"]`).dataset.text,
    translate,
    tell: tellTurn,
  });
  fitToViewport();
  window.addEventListener('resize', fitToViewport);
  watchPixelRatio();
  worker = new Worker('worker.js');
  worker.onmessage = onWorkerMessage;
  const started = new Promise((resolve) => (gameStarted = resolve));
  const catalogue = await language;
  worker.postMessage({
    restore: {
      words: storedRun.commands,
      loaded: storedRun.loaded,
      linked: linkedGame(location.hash),
    },
    catalogue: catalogue && `locale/${catalogue}.mo`,
  });
  await followCellLook(
    board,
    layout,
    loadBitmaps().then((bitmaps) => new BitmapCells(bitmaps, layout)),
  );
  await started;
  // Every file of this load has arrived: the cache may now be brought up to date.
  navigator.serviceWorker?.controller?.postMessage('loaded');
}

// The page's command channel, for tools that drive the game by its words.
window.morvo = { command: dispatch };

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('service_worker.js', { updateViaCache: 'none' });
  // What the cache's refresh after this load found, for the body to show.
  navigator.serviceWorker.addEventListener('message', ({ data }) => {
    if (data.cache) document.body.dataset.cache = data.cache;
  });
}
start();
