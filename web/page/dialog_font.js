// The dialogs' font, as the desktop window picks it: a condensed sans-serif
// of the families layout.json lists (the desktop's first), at the pixel size
// layout.json gives each dialog, and the dialog base units measured from it.
// The measuring is the browser's: the rule is the one the desktop's window
// layer applies (layout/dialog_units.h), over `letters`.

export function dialogFontFamily(families) {
  return [...families.map((family) => `"${family}"`), 'sans-serif'].join(', ');
}

// Dialog units to pixels: a horizontal unit is a quarter of the font's
// average letter width, a vertical unit an eighth of its height.
export function baseUnits({ pixels, letters, family }) {
  const context = document.createElement('canvas').getContext('2d');
  context.font = `${pixels}px ${family}`;
  const metrics = context.measureText(letters);
  const width = Math.floor((Math.round(metrics.width) / (letters.length / 2) + 1) / 2);
  const height = Math.ceil(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent);
  return { width, height };
}
