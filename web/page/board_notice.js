// The notice over the middle of the board, in the window's font at its zoom,
// as the desktop shows it: a refused move, a pass, which the player cannot
// miss. It takes no clicks (they reach the cell under it) and is hidden from
// the screen reader, which hears the same words in the command's sentence.
// It shows until dismissed (the next input does); the labels keep their
// texts meanwhile. Its margins come from layout.json.

export class BoardNotice {
  constructor(element, layout) {
    this.element = element;
    this.layout = layout;
  }

  show(text) {
    this.element.textContent = text;
    this.element.hidden = false;
  }

  dismiss() {
    this.element.hidden = true;
    this.element.textContent = '';
  }

  get shown() {
    return !this.element.hidden;
  }

  // At its place over the board: `unit` CSS pixels to a layout pixel.
  place(unit) {
    const { cells, fontPixels, notice } = this.layout;
    const [left, top] = cells[0];
    const [x, y, width, height] = cells[cells.length - 1];
    const boardWidth = x + width - left;
    Object.assign(this.element.style, {
      left: `${(left + notice.sideMargin) * unit}px`,
      width: `${(boardWidth - 2 * notice.sideMargin) * unit}px`,
      top: `${((top + y + height) / 2) * unit}px`,
      padding: `${notice.textMargin * unit}px`,
      borderWidth: `${unit}px`,
      fontSize: `${fontPixels.main * unit}px`,
    });
  }
}
