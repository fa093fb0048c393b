// The page's own server: it serves on the port it is given, with the headers
// that make the first load cross-origin isolated, and a port it cannot have
// or a port that is none ends it with one clear line, not a traceback.

import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { createServer } from 'node:net';
import { once } from 'node:events';
import { createInterface } from 'node:readline';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launchBrowser, shownState, waitIdle } from './support/game_page.js';
import { webFolder } from './support/paths.js';

const scripts = fileURLToPath(new URL('../../scripts/', import.meta.url));

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

// A port that something else is listening on, and a way to free it.
async function takenPort() {
  const holder = createServer();
  holder.listen(0, '127.0.0.1');
  await once(holder, 'listening');
  return { port: holder.address().port, free: () => holder.close() };
}

test('the server serves on the port it is given, isolated from the first load', async () => {
  const { port, free } = await takenPort();
  free();
  const server = spawn(`${scripts}serve-page`, [webFolder, String(port)], { stdio: 'pipe' });
  try {
    const [greeting] = await once(createInterface({ input: server.stdout }), 'line');
    assert.equal(greeting, `Serving ${webFolder} on http://127.0.0.1:${port}/ (Ctrl-C stops)`);
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${port}/`);
    await waitIdle(page);
    assert.equal(await page.evaluate(() => self.crossOriginIsolated), true);
    assert.equal((await shownState(page)).split('|')[1], 'Morvo: 2');
    await context.close();
  } finally {
    server.kill();
  }
});

test('a port already taken ends the server with one line naming the port', async () => {
  const { port, free } = await takenPort();
  try {
    const result = spawnSync(`${scripts}serve-page`, [webFolder, String(port)], {
      encoding: 'utf8',
    });
    assert.notEqual(result.status, 0);
    assert.equal(
      result.stderr,
      `serve-page: cannot serve on port ${port}: Address already in use\n`,
    );
  } finally {
    free();
  }
});

const BAD_PORTS = [
  { args: ['--port'], error: 'usage: scripts/web [--port N | --build-only]\n' },
  { args: ['--port', 'http'], error: 'scripts/web: --port http: not a port number (1 to 65535)\n' },
  { args: ['--port', '0'], error: 'scripts/web: --port 0: not a port number (1 to 65535)\n' },
  { args: ['--port=65536'], error: 'scripts/web: --port 65536: not a port number (1 to 65535)\n' },
  { args: ['--serve'], error: 'usage: scripts/web [--port N | --build-only]\n' },
];

for (const { args, error } of BAD_PORTS) {
  test(`scripts/web ${args.join(' ')} stops before building, with one line`, () => {
    const result = spawnSync(`${scripts}web`, args, { encoding: 'utf8' });
    assert.equal(result.status, 2);
    assert.equal(result.stderr, error);
    assert.equal(result.stdout, '');
  });
}
