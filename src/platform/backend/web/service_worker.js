// The game's files kept on the device, so that after one visit it starts and plays with no network.
// Each build has a cache of its own, named after a digest of its files (tools/web/app-files.mjs
// writes them in). A new build installs in the background while the old one plays on, and takes
// over at the next start, once no page of the old one is open: a game in play never changes under
// the player. Calls to the game service (another origin) are never touched: offline they fail as
// the game expects and are sent again later.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'marblix-' + VERSION;
const PAGE = 'marblix.html';

self.addEventListener('install', (event) => {
  // Through the browser's cache: a first visit's files are revalidated, not downloaded twice.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('marblix-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));  // the first visit's page is looked after at once
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  // Any address of the page (its options are in the query) is the one page.
  const key = request.mode === 'navigate' ? PAGE : request;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(key, { ignoreSearch: true }))
    .then((hit) => hit || fetch(request)));
});
