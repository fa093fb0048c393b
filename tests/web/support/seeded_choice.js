// A small seeded generator of choices, so that a game played by it is the
// same on every run: seededChoice(seed)(count) is a whole number below count.
export function seededChoice(seed) {
  let state = seed;
  return (count) => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state % count;
  };
}
