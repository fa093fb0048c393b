// A plain static file server over the built page, on a free port of 127.0.0.1
// (a secure origin, so the service worker runs). It can answer as a slow
// network does (`latency` ms before each answer, then `bytesPerSecond`), and
// be told to stop answering altogether while still taking connections, as
// a weak signal does. An `isolating` server sends the headers of a
// cross-origin isolated page itself, as scripts/web's does.

import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.bmp': 'image/bmp',
  '.png': 'image/png',
  '.bin': 'application/octet-stream',
};

const ISOLATION_HEADERS = {
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Cross-Origin-Embedder-Policy': 'require-corp',
};

const CHUNK_BYTES = 4096;

async function send(response, body, bytesPerSecond) {
  if (!bytesPerSecond) {
    response.end(body);
    return;
  }
  for (let at = 0; at < body.length && !response.destroyed; at += CHUNK_BYTES) {
    const chunk = body.subarray(at, at + CHUNK_BYTES);
    response.write(chunk);
    await sleep((chunk.length * 1000) / bytesPerSecond);
  }
  response.end();
}

export async function serveFolder(
  folder,
  { latency = 0, bytesPerSecond = 0, isolating = false } = {},
) {
  let hanging = false;
  let bytesServed = 0;
  let requested = [];
  const server = createServer(async (request, response) => {
    requested.push(request.url);
    if (hanging) return;
    if (latency) await sleep(latency);
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(folder, path.endsWith('/') ? `${path}index.html` : path);
    try {
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
        ...(isolating ? ISOLATION_HEADERS : {}),
      });
      bytesServed += body.length;
      await send(response, body, bytesPerSecond);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    // From now on, connections are taken and never answered.
    hang: () => {
      hanging = true;
    },
    // New connections are answered again; those taken while hanging never are.
    answer: () => {
      hanging = false;
    },
    bytesServed: () => bytesServed,
    // The paths asked for since the last call, in order.
    takeRequests: () => {
      const paths = requested;
      requested = [];
      return paths;
    },
    close: () => {
      server.closeAllConnections();
      server.close();
    },
  };
}
