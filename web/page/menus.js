// The menu bar: one button per command bar button, each opening its popup of
// the menu. Built from the menu, the command bar definition and the string
// table of res/. Reachable by keyboard: the arrow keys move between the
// buttons and the items, Enter or Space opens and chooses, Escape closes.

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

export function buildMenuBar(element, menu, commandBar, strings, onCommand) {
  const menus = [];
  // Left and right move to the neighbouring button, opening its popup if
  // this one was open.
  const moveSideways = (from, step) => {
    const next = menus[(menus.indexOf(from) + step + menus.length) % menus.length];
    const wasOpen = from.isOpen();
    from.close();
    menus.forEach((other) => (other.button.tabIndex = other === next ? 0 : -1));
    next.button.focus();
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
    entry.setAttribute('role', 'menuitem');
    entry.tabIndex = -1;
    entry.textContent = item.text;
    entry.dataset.command = COMMAND_WORDS[item.name];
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
  const thisMenu = { element, button, isOpen, open, close };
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
