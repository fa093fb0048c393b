// Keeps the page playable whatever the network does: every file the page
// needs is served from the cache, never waiting for the network. The cache
// is filled when the worker installs, and brought up to date in the
// background once a page has loaded (it says so): every file fetched anew,
// and put in the cache only when all have arrived, so that one load never
// mixes the files of two builds. A changed file is therefore used from the
// second load after the change on. Both forms of the game's module are
// cached, the one that searches on threads and the one that searches alone,
// as the page may run either.
//
// Every response goes out with the headers that make the page cross-origin
// isolated, which a static host does not send: an isolated page may share
// memory with workers, and so search on threads.

importScripts('cached_files.js');

const CACHE = 'morvo';
// A refresh that has not arrived by then is given up, so that a hung
// connection does not hold the ones after it.
const REFRESH_DEADLINE_MS = 60000;

const ISOLATION_HEADERS = [
  ['Cross-Origin-Opener-Policy', 'same-origin'],
  ['Cross-Origin-Embedder-Policy', 'require-corp'],
];

async function refreshCache() {
  const signal = AbortSignal.timeout(REFRESH_DEADLINE_MS);
  const cache = await caches.open(CACHE);
  const responses = await Promise.all(
    self.morvoCachedFiles.map(async (file) => {
      const response = await fetch(file, { cache: 'no-cache', signal });
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      return [file, response];
    }),
  );
  await Promise.all(responses.map(([file, response]) => cache.put(file, response)));
}

// Refreshes run one after the other, so that a later one, which fetched
// later, is also the one put last.
let lastRefresh = Promise.resolve();
function queueRefresh() {
  lastRefresh = lastRefresh.catch(() => {}).then(refreshCache);
  return lastRefresh;
}

function isolated(response) {
  const headers = new Headers(response.headers);
  for (const [name, value] of ISOLATION_HEADERS) headers.set(name, value);
  const { status, statusText } = response;
  return new Response(response.body, { status, statusText, headers });
}

async function cachedOrFetched(request) {
  const cached = await caches.match(request, { ignoreSearch: true });
  return isolated(cached ?? (await fetch(request)));
}

// The cache this worker filled when it installed is as new as a refresh
// would make it: the first load it serves, the one that isolates the first
// visit's page, needs none.
let filledAtInstall = false;

self.addEventListener('install', (event) => {
  filledAtInstall = true;
  event.waitUntil(queueRefresh().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  if (event.request.method === 'GET') event.respondWith(cachedOrFetched(event.request));
});

// A page has loaded: no file of its load is asked for any more. Without a
// network the refresh fails, and the cache stays as it was.
self.addEventListener('message', (event) => {
  if (event.data !== 'loaded') return;
  if (filledAtInstall) {
    filledAtInstall = false;
    return;
  }
  event.waitUntil(queueRefresh().catch(() => {}));
});
