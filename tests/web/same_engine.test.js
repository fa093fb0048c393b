// The engine built to WebAssembly and run in node answers as the native
// build does: the same move and the same value of every first move, at every
// level, on a table of positions from the opening to the last square.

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

for (const level of ['amateur', 'expert', 'master', 'grandmaster']) {
  test(`best ${level} --values`, () => {
    const input = positions.join('\n') + '\n';
    const native = execFileSync(nativeCli, ['best', level, '--values'], { input }).toString().split('\n');
    const wasm = execFileSync(process.execPath, [wasmBest, level, '--values'], { input }).toString().split('\n');
    assert.equal(native.length, positions.length + 1);
    positions.forEach((position, i) => assert.equal(wasm[i], native[i], position));
  });
}
