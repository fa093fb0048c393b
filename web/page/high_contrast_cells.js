// The cells in the high-contrast look, drawn as shapes at the canvas's own
// resolution, so sharp at any scale: each cell a mid-grey square framed in
// black, a disc or the dot a round mark with its outline, at the places and
// in the colours of layout.json's `highContrast`, which the desktop's
// `--contrast high` draws from too.

const rgb = ([red, green, blue]) => `rgb(${red}, ${green}, ${blue})`;

export class HighContrastCells {
  constructor(layout) {
    this.layout = layout;
    this.look = layout.highContrast;
  }

  // states: the state of each cell, row 1 first; marks(context) draws over
  // them in layout pixels. The canvas is square.
  paint(context, states, marks = () => {}) {
    const scale = context.canvas.width / this.layout.boardSide;
    const at = (value) => Math.round(value * scale); // a layout pixel's edge on the canvas
    states.forEach((state, i) => {
      const [x, y, width, height] = this.layout.cells[i];
      const [left, top, right, bottom] = [at(x), at(y), at(x + width), at(y + height)];
      context.fillStyle = rgb(this.look.frame);
      context.fillRect(left, top, right - left, bottom - top);
      context.fillStyle = rgb(this.look.cell);
      context.fillRect(
        at(x + 1),
        at(y + 1),
        at(x + width - 1) - at(x + 1),
        at(y + height - 1) - at(y + 1),
      );
      const round = this.look.rounds[state];
      if (round) this.paintRound(context, round, x, y, scale);
    });
    context.save();
    context.scale(scale, scale);
    marks(context);
    context.restore();
  }

  // The mark fills its bounds, its one-pixel outline on their outermost pixels.
  paintRound(context, { bounds, fill, outline }, cellX, cellY, scale) {
    const [x, y, side] = bounds;
    context.beginPath();
    context.arc(
      (cellX + x + side / 2) * scale,
      (cellY + y + side / 2) * scale,
      ((side - 1) / 2) * scale,
      0,
      2 * Math.PI,
    );
    context.fillStyle = rgb(fill);
    context.fill();
    context.lineWidth = scale;
    context.strokeStyle = rgb(outline);
    context.stroke();
  }
}
