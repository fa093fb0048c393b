// The translations the page's build writes beside it (locale/LANG.json),
// from a compiled catalogue: always JSON, whatever bytes the catalogue
// holds; a pair that is not UTF-8 is left out, as the game leaves it out.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, test } from 'node:test';
import { nodeToolsFolder } from './support/paths.js';

const writer = resolve(nodeToolsFolder, 'morvo-catalogue-node.js');
const folder = mkdtempSync(join(tmpdir(), 'morvo-catalogue-writer-'));
after(() => rmSync(folder, { recursive: true, force: true }));

// A compiled catalogue of [English, translation] pairs of bytes, laid out
// as msgfmt lays it out.
function compiledCatalogue(pairs) {
  const count = pairs.length;
  const englishTable = 28;
  const translationTable = englishTable + 8 * count;
  let offset = translationTable + 8 * count;
  const header = Buffer.alloc(offset);
  [0x950412de, 0, count, englishTable, translationTable, 0, 0].forEach((word, i) =>
    header.writeUInt32LE(word, 4 * i),
  );
  const texts = [];
  for (const [column, table] of [
    [0, englishTable],
    [1, translationTable],
  ]) {
    pairs.forEach((pair, i) => {
      header.writeUInt32LE(pair[column].length, table + 8 * i);
      header.writeUInt32LE(offset, table + 8 * i + 4);
      texts.push(pair[column], Buffer.from([0]));
      offset += pair[column].length + 1;
    });
  }
  return Buffer.concat([header, ...texts]);
}

function runWriter(catalogue) {
  const output = join(folder, 'out.json');
  rmSync(output, { force: true });
  const run = spawnSync(process.execPath, [writer, output, catalogue], { encoding: 'utf8' });
  return { ...run, output };
}

test('a catalogue with texts that are not UTF-8 gives JSON without them', () => {
  const path = join(folder, 'mixed.mo');
  writeFileSync(
    path,
    compiledCatalogue([
      [Buffer.from('Expert'), Buffer.from([0x45, 0x78, 0x70, 0xe9, 0x72, 0x74, 0x65])],
      [Buffer.from('Game'), Buffer.from('Spiel "\t\\ Ä')],
      [Buffer.from([0xed, 0xa0, 0x80]), Buffer.from('Pass')],
    ]),
  );
  const run = runWriter(path);
  assert.equal(run.status, 0, run.stderr);
  assert.deepEqual(JSON.parse(readFileSync(run.output, 'utf8')), { Game: 'Spiel "\t\\ Ä' });
});

test('what is no readable catalogue is refused, naming it', () => {
  for (const path of [folder, '/dev/zero', join(folder, 'missing.mo')]) {
    const run = runWriter(path);
    assert.equal(run.status, 1, path);
    assert.equal(run.stderr, `morvo-catalogue-node: ${path} is no compiled catalogue\n`);
  }
});
