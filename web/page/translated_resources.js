// The data of res/ as the player reads them: every text of the dialogs, the
// menu and the string table through `translate`; the rest as it is. Each
// text of the menu comes also as `marked`, with its accelerator marked by '&'
// ("&Game", "ゲーム(&G)") as the catalogue's translators set it, and the
// string table's texts (the menu titles) come so marked: without a
// translation of the marked English, the English is marked at its first
// letter, and a translation is shown unmarked.

const withText = (entry, translate) =>
  entry.text === undefined ? entry : { ...entry, text: translate(entry.text) };

export function translatedDialog(dialog, translate) {
  return {
    ...dialog,
    caption: translate(dialog.caption),
    controls: dialog.controls.map((control) => withText(control, translate)),
  };
}

// `english` is the text marked at its first letter unless the menu's item
// marks it otherwise ("marked").
function withAccelerator(text, translate, english = `&${text}`) {
  const marked = translate(english);
  const plain = translate(text);
  return marked === english && plain !== text ? plain : marked;
}

export function translatedMenu(menu, translate) {
  const withMarked = (entry) => ({
    ...withText(entry, translate),
    marked: withAccelerator(entry.text, translate, entry.marked),
  });
  return {
    ...menu,
    popups: menu.popups.map((popup) => ({
      ...withMarked(popup),
      items: popup.items.map(withMarked),
    })),
  };
}

export function translatedStrings(strings, translate) {
  return Object.fromEntries(
    Object.entries(strings).map(([id, text]) => [id, withAccelerator(text, translate)]),
  );
}
