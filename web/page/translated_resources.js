// The data of res/ as the player reads them: every text of the dialogs, the
// menu and the string table through `translate`; the rest as it is.

const withText = (entry, translate) =>
  entry.text === undefined ? entry : { ...entry, text: translate(entry.text) };

export function translatedDialog(dialog, translate) {
  return {
    ...dialog,
    caption: translate(dialog.caption),
    controls: dialog.controls.map((control) => withText(control, translate)),
  };
}

export function translatedMenu(menu, translate) {
  return {
    ...menu,
    popups: menu.popups.map((popup) => ({
      ...withText(popup, translate),
      items: popup.items.map((item) => withText(item, translate)),
    })),
  };
}

export function translatedStrings(strings, translate) {
  return Object.fromEntries(Object.entries(strings).map(([id, text]) => [id, translate(text)]));
}
