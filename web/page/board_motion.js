// The pace at which the page shows what one command did, as the desktop
// does. The game runs the whole command at once in the worker, and the page
// paints what it reports at once, but for the computer's reply, which it
// keeps: once the command has run, the position after the player's move
// stays up for a beat, then the reply is painted with its placed and turned
// discs marked (the marks the game reports with it), and the marks fade to
// the plain picture, at layout.json's replyMotion pace. finish() (any input
// calls it) paints the picture at rest at once. A hint's square is marked
// and fades the same way. With motion off (prefers-reduced-motion: reduce),
// every picture is painted at once, and a hint's mark stays until finish().
//
// A picture is { board: { cells, marks } or null, labels: { id: text } };
// paint(picture, marks, strength, beat) paints it with `marks` at `strength`
// (0 to 1), `beat` naming the beat: 'move', 'reply', 'hint', 'fade', or null
// at rest.

export class BoardMotion {
  constructor(pace, paint, onRest, isEnabled) {
    this.pace = pace;
    this.paint = paint;
    this.onRest = onRest;
    this.isEnabled = isEnabled;
    this.shown = { board: null, labels: {} };
    this.shownInCommand = false;
    this.reply = null;
    this.held = false;
    this.beats = [];
    this.next = 0;
    this.timer = null;
  }

  get running() {
    return this.next < this.beats.length;
  }

  // What the window is to show now.
  show(picture) {
    if (this.reply) {
      this.reply.picture = picture;
      return;
    }
    const marks = picture.board?.marks;
    if (marks && this.shown.board && this.isEnabled()) {
      this.reply = { picture, marks };
      return;
    }
    const newBoard = picture.board && picture.board.cells !== this.shown.board?.cells;
    this.shownInCommand ||= Boolean(newBoard);
    this.shown = picture;
    this.paint(picture, '', 0, null);
  }

  // The command that showed it has run: plays the reply kept, if any.
  commandEnded() {
    const moveShown = this.shownInCommand;
    this.shownInCommand = false;
    if (!this.reply) return;
    const { picture, marks } = this.reply;
    this.beats = [];
    this.next = 0;
    if (moveShown) this.beats.push([this.shown, '', 0, 'move', this.pace.humanMoveBeat]);
    this.shown = picture;
    this.reply = null;
    this.playMarks(picture, marks, 'reply', this.pace.replyBeat);
  }

  // Marks the cell of `index` (row 1 first) on the picture shown as the
  // computer's placed disc is, then fades the mark; with motion off the
  // mark stays, the board at rest, until finish().
  markHint(index) {
    this.finish();
    const marks = '-'.repeat(index) + 'P' + '-'.repeat(63 - index);
    if (!this.isEnabled()) {
      this.held = true;
      this.paint(this.shown, marks, 1, 'hint');
      return;
    }
    this.beats = [];
    this.next = 0;
    this.playMarks(this.shown, marks, 'hint', this.pace.hintBeat);
  }

  // Appends the beats of `marks` on `picture`, in full for `fullMillis`
  // (the beat `beat`), then fading to none, and plays them.
  playMarks(picture, marks, beat, fullMillis) {
    const { fadeSteps, fadeStepBeat } = this.pace;
    this.beats.push([picture, marks, 1, beat, fullMillis]);
    for (let step = fadeSteps - 1; step >= 1; --step) {
      this.beats.push([picture, marks, step / fadeSteps, 'fade', fadeStepBeat]);
    }
    this.beats.push([picture, '', 0, null, 0]);
    this.advance();
  }

  advance() {
    if (!this.running) return;
    const [picture, marks, strength, beat, millis] = this.beats[this.next++];
    this.paint(picture, marks, strength, beat);
    if (this.running) this.timer = setTimeout(() => this.advance(), millis);
    else this.onRest();
  }

  // The picture at rest, at once.
  finish() {
    clearTimeout(this.timer);
    if (this.held) this.paint(this.shown, '', 0, null);
    this.held = false;
    if (!this.running) return;
    const [picture] = this.beats[this.beats.length - 1];
    this.next = this.beats.length;
    this.paint(picture, '', 0, null);
    this.onRest();
  }
}
