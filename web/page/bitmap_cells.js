// The cells drawn from the cell bitmaps at any scale. The board is composed
// at one pixel to a layout pixel, each cell over the frame its neighbours
// share with it; each device pixel of the canvas then takes the colour of
// the layout pixel that covers its centre. At a whole zoom every layout
// pixel is so a square of `zoom` device pixels, the bitmaps enlarged
// exactly; at any other scale the edges stay as sharp, the pixels differing
// in size by one at most. Nothing is smoothed.

// For each of the `count` device pixels across the board, the one of its
// `side` layout pixels that covers its centre, i + 1/2 device pixels in
// (in whole numbers, so that no rounding moves a boundary).
function sourcePixels(count, side) {
  const sources = new Int32Array(count);
  for (let i = 0; i < count; ++i) sources[i] = Math.floor(((2 * i + 1) * side) / (2 * count));
  return sources;
}

export class BitmapCells {
  // bitmaps: the loaded image of each state; layout: layout.json.
  constructor(bitmaps, layout) {
    this.bitmaps = bitmaps;
    this.layout = layout;
    this.picture = new OffscreenCanvas(layout.boardSide, layout.boardSide);
  }

  // states: the state of each cell, row 1 first; marks(context) draws over
  // them in layout pixels, enlarged with them. The canvas is square.
  paint(context, states, marks = () => {}) {
    this.enlarge(context, this.compose(states, marks));
  }

  // The board at one pixel to a layout pixel, as 32-bit pixels.
  compose(states, marks) {
    const picture = this.picture.getContext('2d', { willReadFrequently: true });
    states.forEach((state, i) => {
      const [x, y] = this.layout.cells[i];
      picture.drawImage(this.bitmaps[state], x, y);
    });
    marks(picture);
    const side = this.layout.boardSide;
    return new Uint32Array(picture.getImageData(0, 0, side, side).data.buffer);
  }

  enlarge(context, source) {
    const side = this.layout.boardSide;
    const count = context.canvas.width;
    if (this.shown?.width !== count) {
      this.shown = context.createImageData(count, count);
      this.sources = sourcePixels(count, side);
    }
    const { shown, sources } = this;
    const target = new Uint32Array(shown.data.buffer);
    for (let y = 0; y < count; ++y) {
      const row = y * count;
      if (y > 0 && sources[y] === sources[y - 1]) {
        target.copyWithin(row, row - count, row);
        continue;
      }
      const sourceRow = sources[y] * side;
      for (let x = 0; x < count; ++x) target[row + x] = source[sourceRow + sources[x]];
    }
    context.putImageData(shown, 0, 0);
  }
}
