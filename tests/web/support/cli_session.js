// morvo-cli session, the native text view of the game, fed one command at a
// time: each answer is the window's state line, after the message line when
// the command showed a message.

import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { nativeCli } from './paths.js';

export class CliSession {
  static async start() {
    const session = new CliSession();
    session.started = await session.nextAnswer();
    return session;
  }

  constructor() {
    this.process = spawn(nativeCli, ['session'], { stdio: ['pipe', 'pipe', 'inherit'] });
    this.lines = createInterface({ input: this.process.stdout })[Symbol.asyncIterator]();
  }

  async nextLine() {
    const { value, done } = await this.lines.next();
    if (done) throw new Error('morvo-cli session ended early');
    return value;
  }

  async nextAnswer() {
    let line = await this.nextLine();
    let message = null;
    if (line.startsWith('message: ')) {
      message = line.slice('message: '.length);
      line = await this.nextLine();
    }
    return { state: line, message };
  }

  // `command` in the session's words: a square, pass, new, swap, level NAME.
  async send(command) {
    this.process.stdin.write(`${command}\n`);
    return this.nextAnswer();
  }

  close() {
    this.process.stdin.end();
  }
}
