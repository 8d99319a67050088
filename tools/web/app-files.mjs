// Writes what makes the browser build an installable app that plays offline, beside the build:
// manifest.webmanifest and sw.js (the service worker, its cache named after a digest of the game's
// files, so each build has its own). The icons (marblix.svg, marblix-192.png, marblix-512.png,
// marblix-maskable-512.png) are drawn by marblix-icons into the same folder first (scripts/web).
// Usage: node tools/web/app-files.mjs BUILD_DIR
import { createHash } from 'node:crypto';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const build = resolve(process.argv[2] ?? join(root, 'build-web'));
const theme = '#1b1038';  // the page's background (shell.html)

const icons = [
  { src: 'marblix-192.png', sizes: '192x192', type: 'image/png', purpose: 'any' },
  { src: 'marblix-512.png', sizes: '512x512', type: 'image/png', purpose: 'any' },
  { src: 'marblix-maskable-512.png', sizes: '512x512', type: 'image/png', purpose: 'maskable' },
  { src: 'marblix.svg', sizes: 'any', type: 'image/svg+xml', purpose: 'any' },
].filter((icon) => existsSync(join(build, icon.src)));

const manifest = {
  name: 'Prismora: Marblix',
  short_name: 'Marblix',
  description: 'Line up five balls of a colour: a colour-lines puzzle.',
  id: './',
  start_url: './',
  scope: './',
  display: 'standalone',
  orientation: 'portrait',
  theme_color: theme,
  background_color: theme,
  icons,
};
writeFileSync(join(build, 'manifest.webmanifest'), JSON.stringify(manifest, null, 2) + '\n');

// What the first visit keeps: the page and everything it loads. The PNG icons are the launcher's,
// fetched by the browser when it installs the app, not by the page.
const files = ['marblix.html', 'marblix.js', 'marblix.wasm', 'marblix.data', 'marblix_music.js', 'marblix_music.wasm',
               'manifest.webmanifest', 'marblix.svg'].filter((f) => existsSync(join(build, f)));
for (const needed of ['marblix.html', 'marblix.js', 'marblix.wasm']) {
  if (!files.includes(needed)) throw new Error(`app-files: no ${needed} in ${build}`);
}
const digest = createHash('sha256');
for (const f of files) digest.update(f).update(readFileSync(join(build, f)));
const version = digest.digest('hex').slice(0, 12);
const worker = readFileSync(join(root, 'src/platform/backend/web/service_worker.js'), 'utf8')
  .replace('@VERSION@', version)
  .replace('@FILES@', JSON.stringify(files));
writeFileSync(join(build, 'sw.js'), worker);
console.log(`App files: manifest.webmanifest, sw.js (cache marblix-${version}, ${files.length} files)`);
