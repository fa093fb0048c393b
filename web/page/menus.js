// The menu bar: one button per command bar button, each opening its popup of
// the menu. Built from the menu and the string table of res/, and from
// layout.json: the command bar's buttons and the word of each command.
// Reachable by keyboard: F10 (layout.json's first menu key) opens the first
// menu, Alt with a title's accelerator (the letter its text marks with '&')
// opens that menu, an item's accelerator in an open menu chooses it, the
// arrow keys move between the buttons and the items, Enter or Space opens and
// chooses, Escape closes; an item with keys of its own (Take Back's Ctrl+Z)
// is chosen by them from anywhere. The level in play is checked in the Level
// menu, a setting's item (Show Last Move) while it is on, and an item whose
// command cannot act now is disabled.

import { modalIsOpen } from './dialogs.js';

// Returns the bar's calls: showLevel(word) checks the item of the level
// whose command word it is, showChecked(word, checked) checks or unchecks the
// setting's item of that word, showUnavailable(words) disables the items of
// those commands and enables the others.
export function buildMenuBar(element, menu, layout, strings, onCommand) {
  const menus = [];
  const focusButton = (target) => {
    for (const other of menus) {
      if (other !== target) other.close();
      other.button.tabIndex = other === target ? 0 : -1;
    }
    target.button.focus();
  };
  // Left and right move to the neighbouring button, opening its popup if
  // this one was open.
  const moveSideways = (from, step) => {
    const next = menus[(menus.indexOf(from) + step + menus.length) % menus.length];
    const wasOpen = from.isOpen();
    focusButton(next);
    if (wasOpen) next.open();
  };
  for (const { caption, popup } of layout.menuBar) {
    const items = menu.popups[popup].items.map((item) => itemCommand(item, layout));
    menus.push(buildMenu(accelerated(strings[caption]), items, onCommand, moveSideways));
  }
  element.append(...menus.map((m) => m.element));
  menus.forEach((m, i) => (m.button.tabIndex = i === 0 ? 0 : -1));
  listenToDocument(menus, layout.menuKeys, focusButton);
  listenToItemKeys(menus, onCommand);
  return {
    ...levelChecks(menus),
    showChecked: (word, checked) => {
      const entry = menus.flatMap((m) => m.items).find((e) => e.dataset.command === word);
      entry.setAttribute('aria-checked', String(checked));
    },
    showUnavailable: (words) => disable(menus, words),
  };
}

function disable(menus, words) {
  for (const entry of menus.flatMap((m) => m.items)) {
    if (words.includes(entry.dataset.command)) entry.setAttribute('aria-disabled', 'true');
    else entry.removeAttribute('aria-disabled');
  }
}

const isDisabled = (entry) => entry.getAttribute('aria-disabled') === 'true';

// Whether `event` is the key `name` names, such as "Ctrl+Shift+Z": its
// modifiers exactly (Ctrl is Command on a Mac) and its letter.
function isKey(event, name) {
  const parts = name.split('+');
  const letter = parts.pop().toLowerCase();
  const control = event.ctrlKey || event.metaKey;
  return (
    event.key.toLowerCase() === letter &&
    control === parts.includes('Ctrl') &&
    event.shiftKey === parts.includes('Shift') &&
    event.altKey === parts.includes('Alt')
  );
}

function listenToItemKeys(menus, onCommand) {
  const entries = menus.flatMap((m) => m.items).filter((entry) => entry.dataset.keys);
  document.addEventListener('keydown', (event) => {
    // An open menu takes its letters, as an item's key may be one of them.
    if (modalIsOpen() || event.defaultPrevented || menus.some((m) => m.isOpen())) return;
    const entry = entries.find((e) => e.dataset.keys.split(' ').some((k) => isKey(event, k)));
    if (!entry) return;
    event.preventDefault();
    if (!isDisabled(entry)) onCommand(entry.dataset.command);
  });
}

// A text marked with its accelerator as the text shown and the accelerator's
// letter in lower case ('&Game': Game, g); a text without a mark has none.
function accelerated(marked) {
  const at = marked.indexOf('&');
  if (at < 0 || at + 1 >= marked.length) return { text: marked, letter: undefined };
  return { text: marked.slice(0, at) + marked.slice(at + 1), letter: marked[at + 1].toLowerCase() };
}

// Whether a key press types `letter`: by the key's character, in the
// keyboard's own script, or by its place on a Latin keyboard.
function typesLetter(event, letter) {
  if (letter === undefined) return false;
  const code = event.code.startsWith('Key') ? event.code.slice(3).toLowerCase() : undefined;
  return event.key.toLowerCase() === letter || code === letter;
}

// A menu item with the word of its command, and whether it sets a level.
function itemCommand(item, layout) {
  const word = layout.menuWords[item.id];
  return {
    ...accelerated(item.marked ?? item.text),
    name: item.text,
    word,
    isLevel: layout.words.levels.includes(word),
    checkable: Boolean(item.checkable),
    keys: item.keys,
  };
}

// A press outside a menu closes it; the menu keys open theirs.
function listenToDocument(menus, menuKeys, focusButton) {
  document.addEventListener('pointerdown', (event) => {
    for (const m of menus) if (!m.element.contains(event.target)) m.close();
  });
  document.addEventListener('keydown', (event) => {
    const target = menuForKey(event, menus, menuKeys);
    if (!target || modalIsOpen()) return;
    event.preventDefault();
    focusButton(target);
    target.open();
  });
}

function levelChecks(menus) {
  const levelItems = menus
    .flatMap((m) => m.items)
    .filter((entry) => entry.getAttribute('role') === 'menuitemradio');
  return {
    showLevel(word) {
      for (const entry of levelItems)
        entry.setAttribute('aria-checked', String(entry.dataset.command === word));
    },
  };
}

// The menu that a key opens: layout.json's first menu key alone the first,
// Alt with a letter the menu whose title's accelerator it is.
function menuForKey(event, menus, menuKeys) {
  const alone = !event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey;
  if (event.key === menuKeys.firstMenu && alone) return menus[0];
  if (!event.altKey || event.ctrlKey || event.metaKey) return undefined;
  return menus.find((m) => typesLetter(event, m.letter));
}

const SIDEWAYS = { ArrowLeft: -1, ArrowRight: 1 };

// A title button and its popup of `items`, each { text, letter, name, word,
// isLevel, checkable, keys } (`name` the item's text without its accelerator); the title
// { text, letter } as accelerated gives it.
function buildMenu({ text: caption, letter }, items, onCommand, moveSideways) {
  const element = document.createElement('div');
  element.className = 'menu';
  const button = menuButton(caption);
  const list = document.createElement('ul');
  list.setAttribute('role', 'menu');
  list.setAttribute('aria-label', caption);
  list.hidden = true;
  const entries = items.map(menuEntry);
  list.append(...entries);
  element.append(button, list);
  const thisMenu = {
    element,
    button,
    items: entries,
    caption,
    letter,
    letters: items.map((item) => item.letter),
    ...popupControl(button, list, entries),
  };
  const choose = (entry) => {
    if (isDisabled(entry)) return;
    thisMenu.close();
    button.focus();
    onCommand(entry.dataset.command);
  };
  const onSidewaysKey = (event) => {
    if (!(event.key in SIDEWAYS)) return false;
    event.preventDefault();
    moveSideways(thisMenu, SIDEWAYS[event.key]);
    return true;
  };
  listenToButton(thisMenu, onSidewaysKey);
  entries.forEach((entry, i) => listenToEntry(thisMenu, i, choose, onSidewaysKey));
  return thisMenu;
}

function menuButton(caption) {
  const button = document.createElement('button');
  button.type = 'button';
  button.setAttribute('role', 'menuitem');
  button.setAttribute('aria-haspopup', 'menu');
  button.setAttribute('aria-expanded', 'false');
  button.textContent = caption;
  return button;
}

// An item of a popup; the level commands' items are a group of choices, one
// of them checked; a setting's item is checked while the setting is on.
function menuEntry({ text, name, word, isLevel, checkable, keys }) {
  const entry = document.createElement('li');
  entry.tabIndex = -1;
  entry.dataset.command = word;
  entry.dataset.text = name;
  if (keys) {
    entry.dataset.keys = keys.join(' ');
    entry.setAttribute('aria-keyshortcuts', keys.join(' ').replaceAll('Ctrl', 'Control'));
  }
  if (isLevel || checkable) {
    entry.setAttribute('role', isLevel ? 'menuitemradio' : 'menuitemcheckbox');
    entry.setAttribute('aria-checked', 'false');
    const mark = document.createElement('span');
    mark.className = 'check';
    mark.setAttribute('aria-hidden', 'true');
    entry.append(mark);
  } else {
    entry.setAttribute('role', 'menuitem');
  }
  entry.append(text);
  return entry;
}

function popupControl(button, list, entries) {
  return {
    isOpen: () => !list.hidden,
    open: () => {
      list.hidden = false;
      button.setAttribute('aria-expanded', 'true');
      entries[0].focus();
    },
    close: () => {
      list.hidden = true;
      button.setAttribute('aria-expanded', 'false');
    },
  };
}

function listenToButton(menu, onSidewaysKey) {
  menu.button.addEventListener('click', () => (menu.isOpen() ? menu.close() : menu.open()));
  menu.button.addEventListener('keydown', (event) => {
    if (onSidewaysKey(event)) return;
    if (event.key === 'ArrowDown') {
      event.preventDefault();
      menu.open();
    }
  });
}

// Up and down go round the items, Enter or Space chooses, Escape closes and
// Tab leaves.
function listenToEntry(menu, i, choose, onSidewaysKey) {
  const entry = menu.items[i];
  entry.addEventListener('click', () => choose(entry));
  entry.addEventListener('keydown', (event) => {
    if (onSidewaysKey(event)) return;
    const step = { ArrowUp: -1, ArrowDown: 1 }[event.key];
    if (step) {
      event.preventDefault();
      menu.items[(i + step + menu.items.length) % menu.items.length].focus();
    } else if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      choose(entry);
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      menu.close();
      if (event.key === 'Escape') menu.button.focus();
    } else if (!event.altKey && !event.ctrlKey && !event.metaKey) {
      const chosen = menu.letters.findIndex((letter) => typesLetter(event, letter));
      if (chosen >= 0) {
        event.preventDefault();
        choose(menu.items[chosen]);
      }
    }
  });
}
