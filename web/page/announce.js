// What one command did, in words, for the live region that screen readers
// read out: "You played d3. Morvo played c5. Morvo: 3, You: 3." It is read
// off what the game showed (the boards, the labels, the message); nothing of
// the rules is decided here.

import { squareName } from './board.js';

// The square that holds a light disc in `after` and was empty in `before`.
function newLightDisc(before, after) {
  for (let i = 0; i < 64; ++i) {
    if (after[i] === 'O' && (before[i] === '-' || before[i] === '+')) {
      return squareName(Math.floor(i / 8) + 1, (i % 8) + 1);
    }
  }
  return null;
}

const isBlank = (text) => text.trim() === '';

// effects: { command, before, boards, labels, message }, where `before` is the
// board shown before the command and `boards` each board shown while it ran;
// labels: the label texts now.
export function describeTurn(effects, labels) {
  if (effects.message) return effects.message;
  const { command, before, boards } = effects;
  const parts = [];
  const turnRan = 'computer-score' in effects.labels;
  if (command === 'new') {
    parts.push('New game.');
  } else if (effects.labels.level !== undefined && !turnRan) {
    return `Level ${labels.level}.`;
  } else if (/^[a-h][1-8]$/.test(command)) {
    if (boards.length === 0) return `${command}: you cannot play there.`;
    parts.push(`You played ${command}.`);
  } else if (command === 'pass') {
    if (!turnRan) return 'You cannot pass now: you have a move.';
    parts.push('You passed.');
  } else if (command === 'swap') {
    parts.push('Morvo plays first.');
  }
  if (turnRan && command !== 'new') {
    const humanBoard = command === 'pass' ? before : boards[0];
    const computerBoard = command === 'pass' ? boards[0] : boards[1];
    const played = computerBoard && newLightDisc(humanBoard, computerBoard);
    if (played) parts.push(`Morvo played ${played}.`);
    else if (isBlank(labels.result)) parts.push('Morvo passed.');
  }
  parts.push(`${labels.computerScore}, ${labels.humanScore}.`);
  const shown = boards.length ? boards[boards.length - 1] : before;
  if (!isBlank(labels.result)) parts.push(`${labels.result}.`);
  else if (turnRan && !shown.includes('+')) parts.push('You have no move: press Pass.');
  return parts.join(' ');
}
