// The menu bar: one button per command bar button, each opening its popup of
// the menu. Built from the menu, the command bar definition and the string
// table of res/. Reachable by keyboard: F10 opens the first menu, Alt with
// a title's first letter opens that menu, the arrow keys move between the
// buttons and the items, Enter or Space opens and chooses, Escape closes.
// The level in play is checked in the Level menu.

import { modalIsOpen } from './dialogs.js';

// The page's command word of each menu command.
const COMMAND_WORDS = {
  ID_GAME_NEWGAME: 'new',
  ID_GAME_SWAPSIDES: 'swap',
  ID_LEVEL_AMATEUR: 'amateur',
  ID_LEVEL_EXPERT: 'expert',
  ID_LEVEL_MASTER: 'master',
  ID_LEVEL_GRANDMASTER: 'grandmaster',
  ID_INFO_ABOUT: 'about',
};

export const isLevelCommand = (word) =>
  Object.entries(COMMAND_WORDS).some(([name, command]) => command === word && name.startsWith('ID_LEVEL_'));

// The command bar definition: the menu id, the button count, then seven
// 16-bit little-endian words per button; word 4 is the caption's string id and
// word 6 the index of the popup the button opens.
function commandBarButtons(bytes) {
  const data = new DataView(bytes);
  const count = data.getUint16(2, true);
  const buttons = [];
  for (let i = 0; i < count; ++i) {
    const word = (n) => data.getUint16(4 + 14 * i + 2 * n, true);
    buttons.push({ captionId: word(4), popupIndex: word(6) });
  }
  return buttons;
}

// The level commands' items are a group of choices, one of them checked.
const isLevelItem = (item) => isLevelCommand(COMMAND_WORDS[item.name]);

// Returns the bar's one call: showLevel(name) checks the level item named so.
export function buildMenuBar(element, menu, commandBar, strings, onCommand) {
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
  for (const { captionId, popupIndex } of commandBarButtons(commandBar)) {
    menus.push(buildMenu(strings[captionId], menu.popups[popupIndex], onCommand, moveSideways));
  }
  element.append(...menus.map((m) => m.element));
  menus.forEach((m, i) => (m.button.tabIndex = i === 0 ? 0 : -1));
  document.addEventListener('pointerdown', (event) => {
    for (const m of menus) if (!m.element.contains(event.target)) m.close();
  });
  document.addEventListener('keydown', (event) => {
    const target = menuForKey(event, menus);
    if (!target || modalIsOpen()) return;
    event.preventDefault();
    focusButton(target);
    target.open();
  });
  const levelItems = menus.flatMap((m) => m.items).filter((entry) => entry.getAttribute('role') === 'menuitemradio');
  return {
    showLevel(name) {
      for (const entry of levelItems) entry.setAttribute('aria-checked', String(entry.dataset.text === name));
    },
  };
}

// The menu that a key opens: F10 the first, Alt with a letter the menu
// whose title starts with it.
function menuForKey(event, menus) {
  if (event.key === 'F10' && !event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey) {
    return menus[0];
  }
  if (!event.altKey || event.ctrlKey || event.metaKey) return undefined;
  const letter = event.code.startsWith('Key') ? event.code.slice(3).toLowerCase() : event.key.toLowerCase();
  return menus.find((m) => m.caption[0].toLowerCase() === letter);
}

const SIDEWAYS = { ArrowLeft: -1, ArrowRight: 1 };

function buildMenu(caption, popup, onCommand, moveSideways) {
  const element = document.createElement('div');
  element.className = 'menu';
  const button = document.createElement('button');
  button.type = 'button';
  button.setAttribute('role', 'menuitem');
  button.setAttribute('aria-haspopup', 'menu');
  button.setAttribute('aria-expanded', 'false');
  button.textContent = caption;
  const list = document.createElement('ul');
  list.setAttribute('role', 'menu');
  list.setAttribute('aria-label', caption);
  list.hidden = true;
  const items = popup.items.map((item) => {
    const entry = document.createElement('li');
    entry.tabIndex = -1;
    entry.dataset.command = COMMAND_WORDS[item.name];
    entry.dataset.text = item.text;
    if (isLevelItem(item)) {
      entry.setAttribute('role', 'menuitemradio');
      entry.setAttribute('aria-checked', 'false');
      const mark = document.createElement('span');
      mark.className = 'check';
      mark.setAttribute('aria-hidden', 'true');
      entry.append(mark);
    } else {
      entry.setAttribute('role', 'menuitem');
    }
    entry.append(item.text);
    return entry;
  });
  list.append(...items);
  element.append(button, list);

  const isOpen = () => !list.hidden;
  const open = () => {
    list.hidden = false;
    button.setAttribute('aria-expanded', 'true');
    items[0].focus();
  };
  const close = () => {
    list.hidden = true;
    button.setAttribute('aria-expanded', 'false');
  };
  const choose = (entry) => {
    close();
    button.focus();
    onCommand(entry.dataset.command);
  };
  const thisMenu = { element, button, items, caption, isOpen, open, close };
  const onSidewaysKey = (event) => {
    if (!(event.key in SIDEWAYS)) return false;
    event.preventDefault();
    moveSideways(thisMenu, SIDEWAYS[event.key]);
    return true;
  };
  button.addEventListener('click', () => (isOpen() ? close() : open()));
  button.addEventListener('keydown', (event) => {
    if (onSidewaysKey(event)) return;
    if (event.key === 'ArrowDown') {
      event.preventDefault();
      open();
    }
  });
  items.forEach((entry, i) => {
    entry.addEventListener('click', () => choose(entry));
    entry.addEventListener('keydown', (event) => {
      if (onSidewaysKey(event)) return;
      const step = { ArrowUp: -1, ArrowDown: 1 }[event.key];
      if (step) {
        event.preventDefault();
        items[(i + step + items.length) % items.length].focus();
      } else if (event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        choose(entry);
      } else if (event.key === 'Escape' || event.key === 'Tab') {
        close();
        if (event.key === 'Escape') button.focus();
      }
    });
  });
  return thisMenu;
}
