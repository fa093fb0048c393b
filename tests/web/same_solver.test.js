// The exact endgame solver built to WebAssembly and run in node gives the
// native build's values: every move's exact value, best first, on one thread
// and on four, for the positions of few enough empties and FFO #40.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { test } from 'node:test';
import { nativeCli, nodeToolsFolder } from './support/paths.js';

const mostEmpties = 16;
const empties = (line) => line.slice(0, 64).split('-').length - 1;

const positions = readFileSync(new URL('positions.txt', import.meta.url), 'utf8')
  .split('\n')
  .filter((line) => line !== '' && !line.startsWith('#') && empties(line) <= mostEmpties)
  .concat(['O--OOOOX-OOOOOOXOOXXOOOXOOXOOOXXOOOOOOXX---OOOOX----O--X-------- X; #40']);

const wasmSolve = resolve(nodeToolsFolder, 'morvo-solve-node.js');

test('the positions include endgames of several sizes', () => {
  assert.ok(positions.length >= 4, positions.join('\n'));
});

for (const threads of ['1', '4']) {
  test(`solve --all --threads ${threads}`, () => {
    const input = positions.join('\n') + '\n';
    const args = ['solve', '--all', '--threads', threads];
    const native = execFileSync(nativeCli, args, { input }).toString().split('\n');
    const wasm = execFileSync(process.execPath, [wasmSolve, ...args.slice(1)], { input })
      .toString()
      .split('\n');
    assert.equal(native.length, positions.length + 1);
    positions.forEach((position, i) => assert.equal(wasm[i], native[i], position));
  });
}
