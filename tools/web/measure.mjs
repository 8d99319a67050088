// Figures of the browser build in headless Chromium: download size, time to the first frame and to Home,
// frame intervals while a ball moves, memory. Usage (after scripts/web --build-only):
//   node tools/web/measure.mjs [build-web]
// playwright-core comes from tests/web (npm ci there first).
import { createRequire } from 'node:module';
import { execFileSync, spawn } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const build = resolve(process.argv[2] ?? join(root, 'build-web'));
const { chromium } = createRequire(join(root, 'tests/web/package.json'))('playwright-core');

let raw = 0, packed = 0;
// What a first visit downloads: the page, what it loads, and what its service worker keeps for offline
// play (the launcher's PNG icons are fetched only when the app is installed).
for (const f of readdirSync(build).filter((n) => /^(marblix(_music)?\.(html|js|wasm|data)|sw\.js|manifest\.webmanifest|marblix\.svg)$/.test(n))) {
  const bytes = readFileSync(join(build, f));
  raw += bytes.length;
  packed += gzipSync(bytes, { level: 9 }).length;
}
console.log(`download: ${(raw / 1048576).toFixed(2)} MiB, ${(packed / 1048576).toFixed(2)} MiB gzip-compressed`);

const server = spawn(process.execPath, [join(root, 'tools/web/serve.mjs'), build, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
process.on('exit', () => server.kill());  // also when this ends early (its output cut short, an error)
const address = await new Promise((ok) => server.stdout.on('data', (d) => { const m = String(d).match(/http:\S+/); if (m) ok(m[0]); }));
const browser = await chromium.launch({ executablePath: execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim(),
  args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update'] });
const context = await browser.newContext({ viewport: { width: 720, height: 1280 }, deviceScaleFactor: Number(process.env.DPR ?? 2), hasTouch: true, isMobile: true });
// What really crosses the network on a first visit, the service worker's own requests included.
let wire = 0, workerRequests = 0;
context.on('requestfinished', async (r) => {
  if (r.serviceWorker()) ++workerRequests;
  try { const sizes = await r.sizes(); wire += sizes.responseBodySize + sizes.responseHeadersSize; } catch { /* gone */ }
});
const page = await context.newPage();
const seen = new Map();
const start = Date.now();
page.on('console', (m) => { for (const key of ['Renderer --->', 'ADS INIT']) if (m.text().includes(key) && !seen.has(key)) seen.set(key, Date.now() - start); });
await page.goto(`${address}?offline`);
while (!seen.has('ADS INIT')) await page.waitForTimeout(20);
await page.waitForTimeout(1500);
console.log(`first frame (boot screen): ${seen.get('Renderer --->')} ms after navigation; Home built: ${seen.get('ADS INIT')} ms`);
// A build with a service worker: until its copy is made (a build without one: nothing to wait for).
await page.evaluate(async () => {
  for (let i = 0; i < 40 && !(await navigator.serviceWorker.getRegistration()); ++i) await new Promise((r) => setTimeout(r, 50));
  if (await navigator.serviceWorker.getRegistration()) await navigator.serviceWorker.ready;
});
await page.waitForTimeout(500);
console.log(`first visit over the network: ${(wire / 1048576).toFixed(2)} MiB, with the ${workerRequests} requests of the service worker's copy for offline play`);

await page.touchscreen.tap(360, 760);
await page.waitForTimeout(2500);
const cdp = await page.context().newCDPSession(page);
await cdp.send('Performance.enable');
const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((x) => [x.name, x.value]));
const before = await metric();
// Frame intervals while the tutorial's first ball travels (select, then the move).
await page.evaluate(() => { window.__frames = []; const tick = (t) => { window.__frames.push(t); if (window.__frames.length < 240) requestAnimationFrame(tick); }; requestAnimationFrame(tick); });
await page.touchscreen.tap(437, 925);
await page.waitForTimeout(200);
await page.touchscreen.tap(360, 615);
await page.waitForTimeout(1500);
const frames = await page.evaluate(() => window.__frames);
const afterMove = await metric();
const scriptMs = (afterMove.ScriptDuration - before.ScriptDuration) * 1000;
const taskMs = (afterMove.TaskDuration - before.TaskDuration) * 1000;
const gaps = frames.slice(1).map((t, i) => t - frames[i]).sort((a, b) => a - b);
const pick = (q) => gaps[Math.min(gaps.length - 1, Math.floor(q * gaps.length))].toFixed(1);
console.log(`frame interval during a move: median ${pick(0.5)} ms, 95th percentile ${pick(0.95)} ms, worst ${pick(1)} ms (${gaps.length} frames)`);
console.log(`main thread during the move: script ${(scriptMs / gaps.length).toFixed(1)} ms a frame, all tasks ${(taskMs / gaps.length).toFixed(1)} ms a frame`);
const memory = await page.evaluate(() => ({ wasm: typeof wasmMemory !== 'undefined' ? wasmMemory.buffer.byteLength : 0,
                                             js: performance.memory ? performance.memory.usedJSHeapSize : 0 }));
console.log(`memory: WebAssembly ${(memory.wasm / 1048576).toFixed(0)} MiB, JavaScript heap ${(memory.js / 1048576).toFixed(1)} MiB`);
await browser.close();
server.kill();
