// The marks of the computer's reply on a cell, as the desktop draws them: a
// frame round the disc it placed and corner brackets round each disc it
// turned, each a dark line beside a light one, so that a mark shows on the
// board, on either disc and in grey, and reads by its shape as well as its
// colour. Drawn in the cell picture's own pixels, with the shape and colours
// of layout.json's cellMarks; any picture of a cell can call it.

// The mark of each character of the game's marks: the disc placed, a disc
// turned.
export const MARK_OF_CHAR = { P: 'placed', T: 'turned' };

// Draws `mark` ('placed' or 'turned'; nothing for any other) at `strength`
// (0 to 1) over the cell picture of `side` pixels whose top left corner is
// x, y.
export function drawCellMark(context, [x, y], side, mark, strength, shape) {
  if (!Object.values(MARK_OF_CHAR).includes(mark) || strength <= 0) return;
  const whole = mark === 'placed';
  const dark = side - 2 * shape.inset;
  context.save();
  context.globalAlpha = strength;
  outline(context, x + shape.inset, y + shape.inset, dark, shape.dark, whole, shape);
  const light = shape.inset + shape.lineWidth;
  outline(context, x + light, y + light, dark - 2 * shape.lineWidth, shape.light, whole, shape);
  context.restore();
}

// The outline of the square of `side` at left, top: a frame whole, or its
// four corner brackets.
function outline(context, left, top, side, colour, whole, shape) {
  const width = shape.lineWidth;
  const length = whole ? side : shape.bracketLength;
  const across = side - length;
  context.fillStyle = colour;
  for (const y of [top, top + side - width]) {
    context.fillRect(left, y, length, width);
    if (!whole) context.fillRect(left + across, y, length, width);
  }
  for (const x of [left, left + side - width]) {
    context.fillRect(x, top, width, length);
    if (!whole) context.fillRect(x, top + across, width, length);
  }
}
