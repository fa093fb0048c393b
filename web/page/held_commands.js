// Commands taken after the page has begun to load itself again: kept in
// sessionStorage, which the reload keeps, and run by the page it loads once
// its game stands where it was. Read back as outside input: anything but a
// list of words is dropped.

const KEY = 'morvo.held';

export function hold(command) {
  try {
    sessionStorage.setItem(KEY, JSON.stringify([...takeHeld(), command]));
  } catch {
    // Storage full or not allowed: the command is lost with the page.
  }
}

// The commands held by the page before, oldest first; none are held after.
export function takeHeld() {
  try {
    const held = JSON.parse(sessionStorage.getItem(KEY));
    sessionStorage.removeItem(KEY);
    if (Array.isArray(held) && held.every((word) => typeof word === 'string')) return held;
  } catch {
    // Not JSON, or storage not allowed: nothing held.
  }
  return [];
}
