// The dialogs' font, as the desktop window picks it: a condensed sans-serif
// of 9 pixels for 8 points, and the dialog base units measured from it.

export const DIALOG_FONT_FAMILY = '"DejaVu Sans Condensed", "Roboto Condensed", "Arial Narrow", sans-serif';

export function fontPixels(points) {
  return Math.max(1, Math.floor((points * 9 + 4) / 8));
}

// Dialog units to pixels: a horizontal unit is a quarter of the font's
// average letter width, a vertical unit an eighth of its height.
export function baseUnits(pixels) {
  const context = document.createElement('canvas').getContext('2d');
  context.font = `${pixels}px ${DIALOG_FONT_FAMILY}`;
  const letters = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';
  const metrics = context.measureText(letters);
  const width = Math.floor((Math.round(metrics.width) / 26 + 1) / 2);
  const height = Math.ceil(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent);
  return { width, height };
}
