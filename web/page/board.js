// The 64 cells of the board, drawn on one canvas in device pixels by the
// look in force (the cell bitmaps, or the high-contrast look), so that
// nothing is smoothed or misplaced by a fraction of a pixel. Over each cell
// lies a focusable control with the spoken name the game gives it; the
// arrow keys move between them, Enter or Space taps the one in focus, as a
// click or a touch does. The cells' rectangles, the squares' names, the
// bitmap of each character the game shows and the cell each focus key goes
// to come from layout.json. While the computer's reply is shown, its cells
// carry their marks (data-mark), drawn over the look by cell_marks.js; with
// Show Last Move on, the computer's last disc carries its marker at other
// times (data-last-move).

import { MARK_OF_CHAR, drawCellMark, drawLastMoveMarker } from './cell_marks.js';
import { placeAt } from './place.js';

export class Board {
  // onTap(square) receives the square's name, such as "d3". The cells take
  // their place before the look's pictures have loaded, and are painted once
  // they have.
  constructor(element, canvas, layout, onTap) {
    this.canvas = canvas;
    this.layout = layout;
    this.look = null;
    this.markStrength = 0;
    this.lastMove = -1;
    this.showsLastMove = false;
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
  // drawn at `strength` (0 to 1); and the index of the computer's last disc
  // (-1 for none).
  show(cellText, marks = '', strength = 0, lastMove = -1) {
    this.markStrength = strength;
    this.lastMove = lastMove;
    this.cells.forEach((cell, i) => {
      cell.dataset.state = this.layout.cellBitmaps[cellText[i]];
      const mark = strength > 0 ? MARK_OF_CHAR[marks[i]] : undefined;
      if (mark) cell.dataset.mark = mark;
      else delete cell.dataset.mark;
    });
    this.markLastMove();
  }

  // Show Last Move on or off.
  showLastMove(on) {
    this.showsLastMove = on;
    this.markLastMove();
  }

  // The marker goes on the computer's last disc while no mark of a reply is
  // drawn.
  markLastMove() {
    const marked = this.showsLastMove && this.markStrength === 0 ? this.lastMove : -1;
    this.cells.forEach((cell, i) => {
      if (i === marked) cell.dataset.lastMove = '';
      else delete cell.dataset.lastMove;
    });
    this.paint();
  }

  // Each cell at its rectangle: `scale` device pixels and `unit` CSS pixels
  // to a layout pixel.
  place(scale, unit) {
    this.scale = scale;
    const side = this.layout.boardSide;
    this.canvas.width = this.canvas.height = Math.round(side * scale);
    // As wide as its whole device pixels, so that the browser resamples nothing.
    this.canvas.style.width = this.canvas.style.height = `${(this.canvas.width * unit) / scale}px`;
    this.cells.forEach((cell, i) => placeAt(cell, this.layout.cells[i], unit));
    this.paint();
  }

  // look: what paints the cells' states onto the canvas (`paint(context,
  // states, marks)`, with `marks(context)` drawing over them in layout
  // pixels), such as BitmapCells.
  useLook(look) {
    this.look = look;
    this.paint();
  }

  paint() {
    if (!this.scale || !this.look) return;
    const states = this.cells.map((cell) => cell.dataset.state);
    this.look.paint(this.canvas.getContext('2d'), states, (context) => this.paintMarks(context));
  }

  // The reply's marks and Show Last Move's marker, in layout pixels.
  paintMarks(context) {
    const shape = this.layout.cellMarks;
    this.cells.forEach((cell, i) => {
      const [x, y, side] = this.layout.cells[i];
      drawCellMark(context, [x, y], side, cell.dataset.mark, this.markStrength, shape);
      if ('lastMove' in cell.dataset) drawLastMoveMarker(context, [x, y], side, shape);
    });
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
