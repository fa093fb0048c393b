// The 64 cells of the board. The bitmaps are drawn on one canvas in device
// pixels, each bitmap pixel a square of `zoom` device pixels, so that nothing
// is smoothed or misplaced by a fraction of a pixel. Over each cell lies a
// focusable control with the spoken name the game gives it; the arrow keys
// move between them, Enter or Space taps the one in focus, as a click or a
// touch does.

const STATE_OF_CHAR = { X: 'dark', O: 'light', '+': 'hint', '-': 'empty' };

export function squareName(row, col) {
  return 'abcdefgh'[col - 1] + row;
}

export class Board {
  // onTap(square) receives the square's name, such as "d3". The cells take
  // their place before the bitmaps have loaded, and are painted once they
  // have.
  constructor(element, canvas, onTap) {
    this.canvas = canvas;
    this.bitmaps = null;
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
    cell.dataset.square = squareName(row, col);
    cell.dataset.state = 'empty';
    cell.addEventListener('click', () => onTap(cell.dataset.square));
    cell.addEventListener('focus', () => this.makeTabStop(cell));
    cell.addEventListener('keydown', (event) => this.onKey(event, row, col, onTap));
    return cell;
  }

  cell(row, col) {
    return this.cells[8 * (row - 1) + (col - 1)];
  }

  // The cells as the game reports them: 64 characters, row 1 first, 'X' dark,
  // 'O' light, '+' an empty cell with the hint dot, '-' without; and the
  // spoken name of each, in the same order.
  show(cellText, names) {
    this.cells.forEach((cell, i) => {
      cell.dataset.state = STATE_OF_CHAR[cellText[i]];
      cell.setAttribute('aria-label', names[i]);
    });
    this.paint();
  }

  // Each cell at its rectangle: `zoom` device pixels and `unit` CSS pixels to
  // a layout pixel.
  place(layout, zoom, unit) {
    this.layout = layout;
    this.zoom = zoom;
    const side = layout.cellPitch * 7 + layout.cellSize;
    this.canvas.width = this.canvas.height = side * zoom;
    this.canvas.style.width = this.canvas.style.height = `${side * unit}px`;
    for (let row = 1; row <= 8; ++row) {
      for (let col = 1; col <= 8; ++col) {
        const style = this.cell(row, col).style;
        style.left = `${layout.cellPitch * (col - 1) * unit}px`;
        style.top = `${layout.cellPitch * (row - 1) * unit}px`;
        style.width = style.height = `${layout.cellSize * unit}px`;
      }
    }
    this.paint();
  }

  // bitmaps: the loaded image of each state.
  useBitmaps(bitmaps) {
    this.bitmaps = bitmaps;
    this.paint();
  }

  // Cells in row order, each over the frame its neighbours share with it.
  paint() {
    if (!this.layout || !this.bitmaps) return;
    const context = this.canvas.getContext('2d');
    context.imageSmoothingEnabled = false;
    const { cellPitch, cellSize } = this.layout;
    const zoom = this.zoom;
    for (let row = 1; row <= 8; ++row) {
      for (let col = 1; col <= 8; ++col) {
        const bitmap = this.bitmaps[this.cell(row, col).dataset.state];
        const x = cellPitch * (col - 1) * zoom;
        const y = cellPitch * (row - 1) * zoom;
        context.drawImage(bitmap, x, y, cellSize * zoom, cellSize * zoom);
      }
    }
  }

  makeTabStop(cell) {
    for (const other of this.cells) other.tabIndex = other === cell ? 0 : -1;
  }

  onKey(event, row, col, onTap) {
    const moves = {
      ArrowUp: [row - 1, col],
      ArrowDown: [row + 1, col],
      ArrowLeft: [row, col - 1],
      ArrowRight: [row, col + 1],
      Home: [row, 1],
      End: [row, 8],
    };
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      onTap(squareName(row, col));
    } else if (event.key in moves) {
      event.preventDefault();
      const [toRow, toCol] = moves[event.key];
      const clamp = (n) => Math.min(8, Math.max(1, n));
      this.cell(clamp(toRow), clamp(toCol)).focus();
    }
  }
}
