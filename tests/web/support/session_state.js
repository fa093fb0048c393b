// Reading a state line in the text session's notation,
// BOARD|COMPUTER_SCORE|HUMAN_SCORE|RESULT|LEVEL, the board row 1 first.

// The name of the square at index `i` of the board ("a1" is 0, "h8" 63).
export const squareAt = (i) => 'abcdefgh'[i % 8] + (Math.floor(i / 8) + 1);

// The squares marked with a hint, in board order.
export const hintedSquares = (state) =>
  [...state.split('|')[0]].flatMap((c, i) => (c === '+' ? [squareAt(i)] : []));
