// The engine built to WebAssembly and run in node answers as the native
// build does: the same move and the same value of every first move, at every
// level, on one thread and on four, on a table of positions from the opening
// to the last square; and on one thread it searches the same tree.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { test } from 'node:test';
import { nativeCli, nodeToolsFolder } from './support/paths.js';

const positions = readFileSync(new URL('positions.txt', import.meta.url), 'utf8')
  .split('\n')
  .filter((line) => line !== '' && !line.startsWith('#'));

const wasmBest = resolve(nodeToolsFolder, 'morvo-best-node.js');

// The lines both builds of `best ARGS` print for the positions.
function bothAnswers(args) {
  const input = positions.join('\n') + '\n';
  const native = execFileSync(nativeCli, ['best', ...args], { input })
    .toString()
    .split('\n');
  const wasm = execFileSync(process.execPath, [wasmBest, ...args], { input })
    .toString()
    .split('\n');
  assert.equal(native.length, positions.length + 1);
  return { native, wasm };
}

for (const threads of ['1', '4']) {
  for (const level of ['amateur', 'expert', 'master', 'grandmaster']) {
    test(`best ${level} --values --threads ${threads}`, () => {
      const { native, wasm } = bothAnswers([level, '--values', '--threads', threads]);
      positions.forEach((position, i) => assert.equal(wasm[i], native[i], position));
    });
  }
}

// The move, the flip computations and the evaluations; not the time.
const counts = (line) => line.split(' ').slice(0, 3).join(' ');

test('best grandmaster --stats --threads 1 counts the same work', () => {
  const { native, wasm } = bothAnswers(['grandmaster', '--stats', '--threads', '1']);
  positions.forEach((position, i) => assert.equal(counts(wasm[i]), counts(native[i]), position));
});
