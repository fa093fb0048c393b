// The look the board is drawn in: the high-contrast look while the browser
// asks for more contrast or forces its colours (body[data-look]), else the
// cell bitmaps, once they have loaded. It follows the setting as it changes;
// the high-contrast look's code is loaded only once it is asked for.

const highContrast = matchMedia('(prefers-contrast: more), (forced-colors: active)');

// bitmapCells: a promise of the BitmapCells that paint the cell bitmaps;
// resolves once the look in force is in use.
export function followCellLook(board, layout, bitmapCells) {
  let highContrastCells = null;
  let bitmaps = null;
  const loadHighContrast = async () => {
    const { HighContrastCells } = await import('./high_contrast_cells.js');
    highContrastCells ??= new HighContrastCells(layout);
  };
  const choose = async () => {
    if (highContrast.matches) await loadHighContrast();
    // The setting may have changed again meanwhile: the last one counts.
    document.body.dataset.look = highContrast.matches ? 'high-contrast' : 'bitmaps';
    board.useLook(highContrast.matches ? highContrastCells : bitmaps);
  };
  highContrast.addEventListener('change', choose);
  return bitmapCells.then((loaded) => {
    bitmaps = loaded;
    return choose();
  });
}
