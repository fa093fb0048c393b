// The window fills the viewport: a scale on top of the whole zoom, the
// largest at which the window still fits, so that the board takes the
// viewport's width or height, with a mouse as with a touch screen. On a
// touch screen a viewport wider than tall also has the labels, Pass and the
// status line in a column beside the board rather than under it. With
// `?zoom=whole` in the address the window keeps the whole zoom alone, every
// layout pixel whole device pixels.

const touchScreen = matchMedia('(pointer: coarse)');
const wholeZoomOnly = new URLSearchParams(location.search).get('zoom') === 'whole';

// The scale, at least 1, at which the extent at `zoom` device pixels to a
// layout pixel fits the room, in device pixels.
export function fillScale([width, height], room, zoom) {
  if (wholeZoomOnly) return 1;
  return Math.max(1, Math.min(room.width / (width * zoom), room.height / (height * zoom)));
}

// The fewest CSS pixels, up to 16, that are whole device pixels at `ratio`
// (1 where none are).
export function cssPixelStep(ratio) {
  for (let step = 1; step <= 16; ++step) {
    if (Math.abs(step * ratio - Math.round(step * ratio)) < 1e-4) return step;
  }
  return 1;
}

// The scale, at most `scale` and at least the whole `zoom`, at which the
// board's side is whole steps of CSS pixels: the browser places a canvas
// at whole CSS pixels, and would stretch a board a fraction wider by a
// device pixel. A whole zoom is kept as it is.
export function sharpScale(scale, zoom, side, ratio) {
  if (Number.isInteger(scale)) return scale;
  const step = cssPixelStep(ratio);
  const width = Math.floor((side * scale) / ratio / step) * step;
  return Math.max(zoom, (width * ratio) / side);
}

// The rectangle around the labels and Pass, [x, y, width, height].
function controlsBlock(controls) {
  const rects = Object.values(controls);
  const left = Math.min(...rects.map(([x]) => x));
  const top = Math.min(...rects.map(([, y]) => y));
  const right = Math.max(...rects.map(([x, , w]) => x + w));
  const bottom = Math.max(...rects.map(([, y, , h]) => y + h));
  return [left, top, right - left, bottom - top];
}

// Where the window's parts go: the layout's own arrangement, with the status
// line under the dialog (status: null); or, side by side, the labels and Pass
// moved right of the board, keeping their margin, with the status line's
// rectangle under them.
export function arrangement(layout, viewport) {
  if (!touchScreen.matches || viewport.width <= viewport.height) {
    return { extent: layout.extent, controls: layout.controls, status: null };
  }
  const side = layout.boardSide;
  const [left, top, width, height] = controlsBlock(layout.controls);
  const dx = side;
  const dy = left - top;
  const controls = Object.fromEntries(
    Object.entries(layout.controls).map(([id, [x, y, w, h]]) => [id, [x + dx, y + dy, w, h]]),
  );
  const statusTop = left + height + left;
  return {
    extent: [side + left + width + left, side],
    controls,
    status: [side + left, statusTop, width, side - statusTop],
  };
}
