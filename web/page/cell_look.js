// The look the board is drawn in: the high-contrast look while the browser
// asks for more contrast or forces its colours (body[data-look]), else the
// cell bitmaps, once they have loaded. It follows the setting as it changes.

import { BitmapCells } from './bitmap_cells.js';
import { HighContrastCells } from './high_contrast_cells.js';

const highContrast = matchMedia('(prefers-contrast: more), (forced-colors: active)');

// bitmaps: a promise of the loaded image of each state.
export function followCellLook(board, layout, bitmaps) {
  const highContrastCells = new HighContrastCells(layout);
  let bitmapCells = null;
  const choose = () => {
    document.body.dataset.look = highContrast.matches ? 'high-contrast' : 'bitmaps';
    board.useLook(highContrast.matches ? highContrastCells : bitmapCells);
  };
  highContrast.addEventListener('change', choose);
  choose();
  return bitmaps.then((loaded) => {
    bitmapCells = new BitmapCells(loaded, layout);
    choose();
  });
}
