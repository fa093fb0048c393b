// Keeps the page playable whatever the network does: every file the page
// needs is served from the cache, never waiting for the network. The files
// are those of build.json, which names each with a digest of its content.
// The cache is filled when the worker installs, and brought up to date in
// the background once a page has loaded (it says so): build.json is asked
// for, and only the files whose digest changed are fetched, then put in the
// cache together once all have arrived, so that one load never mixes the
// files of two builds. A new build is therefore used from the load after it
// arrived on. Both forms of the game's module are cached, the one that
// searches on threads and the one that searches alone, as the page may run
// either.
//
// Every response goes out with the headers that make the page cross-origin
// isolated, which a static host does not send: an isolated page may share
// memory with workers, and so search on threads.

const CACHE = 'morvo';
const BUILD_LIST = 'build.json';
// A refresh that has not arrived by then is given up.
const REFRESH_DEADLINE_MS = 60000;

const ISOLATION_HEADERS = [
  ['Cross-Origin-Opener-Policy', 'same-origin'],
  ['Cross-Origin-Embedder-Policy', 'require-corp'],
];

async function fetchWhole(file, signal) {
  const response = await fetch(file, { cache: 'no-cache', signal });
  if (!response.ok) throw new Error(`${file}: ${response.status}`);
  const body = await response.blob();
  return [file, new Response(body, { headers: response.headers })];
}

async function keptDigests(cache) {
  const kept = await cache.match(BUILD_LIST);
  return kept ? kept.json() : {};
}

// Brings the cache to the server's build; says whether it was already there.
async function refreshCache(signal) {
  const cache = await caches.open(CACHE);
  const [, list] = await fetchWhole(BUILD_LIST, signal);
  const digests = await list.clone().json();
  const kept = await keptDigests(cache);
  const changed = Object.keys(digests).filter((file) => digests[file] !== kept[file]);
  if (changed.length === 0) return 'current';
  const responses = await Promise.all(changed.map((file) => fetchWhole(file, signal)));
  signal.throwIfAborted();
  await Promise.all(responses.map(([file, response]) => cache.put(file, response)));
  await cache.put(BUILD_LIST, list);
  return 'updated';
}

// A later refresh gives up the one before it, which a hung connection may
// hold, so that a build that has arrived is the one kept.
let lastRefresh = null;
function startRefresh() {
  lastRefresh?.abort();
  lastRefresh = new AbortController();
  const signal = AbortSignal.any([lastRefresh.signal, AbortSignal.timeout(REFRESH_DEADLINE_MS)]);
  return refreshCache(signal);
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
  event.waitUntil(startRefresh().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  if (event.request.method === 'GET') event.respondWith(cachedOrFetched(event.request));
});

// A page has loaded: no file of its load is asked for any more. It is told
// what the refresh found: "current", "updated", or "unreached" when the
// network failed, and the cache stayed as it was.
self.addEventListener('message', (event) => {
  if (event.data !== 'loaded') return;
  const tell = (cache) => event.source?.postMessage({ cache });
  if (filledAtInstall) {
    filledAtInstall = false;
    tell('current');
    return;
  }
  event.waitUntil(startRefresh().then(tell, () => tell('unreached')));
});
