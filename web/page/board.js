// The 64 cells of the board. The bitmaps are drawn on one canvas in device
// pixels, each bitmap pixel a square of `zoom` device pixels, so that nothing
// is smoothed or misplaced by a fraction of a pixel. At a zoom that is not
// whole, each bitmap pixel takes the device pixels whose centres it covers:
// the edges stay sharp, and the pixels differ in size by one at most. Over each cell lies a
// focusable control with the spoken name the game gives it; the arrow keys
// move between them, Enter or Space taps the one in focus, as a click or a
// touch does. The cells' rectangles, the squares' names, the bitmap of each
// character the game shows and the cell each focus key goes to come from
// layout.json. While the computer's reply is shown, its cells carry their
// marks (data-mark), drawn over their bitmaps by cell_marks.js.

import { MARK_OF_CHAR, drawCellMark } from './cell_marks.js';
import { placeAt } from './place.js';

export class Board {
  // onTap(square) receives the square's name, such as "d3". The cells take
  // their place before the bitmaps have loaded, and are painted once they
  // have.
  constructor(element, canvas, layout, onTap) {
    this.canvas = canvas;
    this.layout = layout;
    // The board at one device pixel to a layout pixel, enlarged onto the canvas.
    this.picture = new OffscreenCanvas(layout.boardSide, layout.boardSide);
    this.bitmaps = null;
    this.markStrength = 0;
    this.cells = [];
    for (let row = 1; row <= 8; ++row) {
      for (let col = 1; col <= 8; ++col) this.cells.push(this.makeCell(row, col, onTap));
    }
    element.append(...this.cells);
    this.cells[0].tabIndex = 0;
  }

  makeCell(row, col, onTap) {
    const cell = document.createElement('div');
    cell.className = 'cell';
    cell.setAttribute('role', 'button');
    cell.tabIndex = -1;
    cell.dataset.square = this.layout.squares[this.index(row, col)];
    cell.dataset.state = 'empty';
    cell.addEventListener('click', () => onTap(cell.dataset.square));
    cell.addEventListener('focus', () => this.makeTabStop(cell));
    cell.addEventListener('keydown', (event) => this.onKey(event, row, col, onTap));
    return cell;
  }

  index(row, col) {
    return 8 * (row - 1) + (col - 1);
  }

  cell(row, col) {
    return this.cells[this.index(row, col)];
  }

  // The spoken name of each cell, row 1 first, told at once, whatever the
  // picture shows meanwhile.
  name(names) {
    this.cells.forEach((cell, i) => cell.setAttribute('aria-label', names[i]));
  }

  // The cells as the game reports them: 64 characters, row 1 first, 'X' dark,
  // 'O' light, '+' an empty cell with the hint dot, '-' without; with the
  // reply's marks ('P' placed, 'T' turned, in the same order; '' for none)
  // drawn at `strength` (0 to 1).
  show(cellText, marks = '', strength = 0) {
    this.markStrength = strength;
    this.cells.forEach((cell, i) => {
      cell.dataset.state = this.layout.cellBitmaps[cellText[i]];
      const mark = strength > 0 ? MARK_OF_CHAR[marks[i]] : undefined;
      if (mark) cell.dataset.mark = mark;
      else delete cell.dataset.mark;
    });
    this.paint();
  }

  // Each cell at its rectangle: `zoom` device pixels and `unit` CSS pixels to
  // a layout pixel.
  place(zoom, unit) {
    this.zoom = zoom;
    const side = this.layout.boardSide;
    this.canvas.width = this.canvas.height = Math.round(side * zoom);
    // As wide as its whole device pixels, so that the browser resamples nothing.
    this.canvas.style.width = this.canvas.style.height = `${(this.canvas.width * unit) / zoom}px`;
    this.cells.forEach((cell, i) => placeAt(cell, this.layout.cells[i], unit));
    this.paint();
  }

  // bitmaps: the loaded image of each state.
  useBitmaps(bitmaps) {
    this.bitmaps = bitmaps;
    this.paint();
  }

  // Cells in row order, each over the frame its neighbours share with it.
  paint() {
    if (!this.zoom || !this.bitmaps) return;
    const picture = this.picture.getContext('2d');
    this.cells.forEach((cell, i) => {
      const [x, y] = this.layout.cells[i];
      const bitmap = this.bitmaps[cell.dataset.state];
      picture.drawImage(bitmap, x, y);
      drawCellMark(
        picture,
        [x, y],
        bitmap.width,
        cell.dataset.mark,
        this.markStrength,
        this.layout.cellMarks,
      );
    });
    const context = this.canvas.getContext('2d');
    context.imageSmoothingEnabled = false;
    context.drawImage(this.picture, 0, 0, this.canvas.width, this.canvas.height);
  }

  makeTabStop(cell) {
    for (const other of this.cells) other.tabIndex = other === cell ? 0 : -1;
  }

  // The cell a focus key moves to comes from layout.json's table of each
  // key's target from each cell.
  onKey(event, row, col, onTap) {
    const moves = this.layout.boardKeys;
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      onTap(this.cell(row, col).dataset.square);
    } else if (Object.hasOwn(moves, event.key)) {
      event.preventDefault();
      this.cells[moves[event.key][this.index(row, col)]].focus();
    }
  }
}
