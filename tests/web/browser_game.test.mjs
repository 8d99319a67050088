// The browser build played as a phone player would: Debian's Chromium, headless, a 720 × 1280 portrait
// viewport at two device pixels per CSS pixel, touch only. Coordinates below are the game's design pixels,
// which at this viewport are CSS pixels. Screenshots of each step go to tests/web/artifacts/.
//
//   MARBLIX_WEB_BUILD=build-web node --test tests/web/browser_game.test.mjs
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, existsSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const buildDir = resolve(process.env.MARBLIX_WEB_BUILD ?? join(root, 'build-web'));
const artifacts = join(here, 'artifacts');

// Where the tutorial's preset board wants the player to tap: (row, column) → design pixels.
const cell = (row, column) => ({ x: 50 + 77.5 * column, y: 925 - 77.5 * row });
const NORMAL_CARD = { x: 360, y: 760 };
const SETTINGS_BUTTON = { x: 665, y: 75 };
const RESUME_BUTTON = { x: 360, y: 672 };
const MUSIC_SWITCH = { x: 200, y: 486 };  // on the pause menu
const CONTINUE_BUTTON = { x: 490, y: 777 };
const SCORE = { x: 20, y: 48, width: 236, height: 66 };
const ARCADE_CLOCK = { x: 30, y: 170, width: 590, height: 50 };  // the countdown bar and its seconds

let server, service, browser, context, page;
const consoleLines = [];
const consoleErrors = [];

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('Chromium is not installed (apt-get install chromium), or set CHROMIUM to its path');
  }
}

async function startServer(folder = buildDir) {
  const child = spawn(process.execPath, [join(root, 'tools/web/serve.mjs'), folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolveAddress, reject) => {
    let text = '';
    child.stdout.on('data', (chunk) => {
      text += chunk;
      const match = text.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (match) resolveAddress(match[0]);
    });
    child.on('exit', (code) => reject(new Error(`the page server stopped (${code})`)));
  });
  return { child, address };
}

// Waits until the game has written a log line containing `text` (after `from` lines already seen).
async function logLine(text, from = 0, timeout = 20000) {
  const deadline = Date.now() + timeout;
  while (Date.now() < deadline) {
    if (consoleLines.slice(from).some((line) => line.includes(text))) return;
    await page.waitForTimeout(50);
  }
  assert.fail(`no log line with "${text}" within ${timeout} ms; last lines:\n${consoleLines.slice(-15).join('\n')}`);
}

// The reference service on a free port, allowing calls from the page's origin only.
async function startService(origin) {
  const bin = process.env.MARBLIX_SERVICE_BIN ?? join(root, 'build/server/marblix-service');
  assert.ok(existsSync(bin), `no game service at ${bin}: build it (scripts/build marblix-service) or set MARBLIX_SERVICE_BIN`);
  const folder = mkdtempSync(join(tmpdir(), 'marblix-web-service-'));
  const portFile = join(folder, 'port');
  const child = spawn(bin, ['--db', `sqlite:${join(folder, 'service.sqlite')}`, '--listen', '127.0.0.1:0',
                            '--port-file', portFile, '--allow-origin', origin, '--quiet'], { stdio: 'inherit' });
  for (let i = 0; i < 200 && !existsSync(portFile); ++i) await new Promise((r) => setTimeout(r, 50));
  let port = '';
  for (let i = 0; i < 50 && !(port = existsSync(portFile) ? readFileSync(portFile, 'utf8').trim() : ''); ++i)
    await new Promise((r) => setTimeout(r, 50));
  assert.ok(port, 'the game service did not start');
  return { child, address: `http://127.0.0.1:${port}/` };
}

const tap = async ({ x, y }) => page.touchscreen.tap(x, y);
const shot = async (name, clip) => page.screenshot({ path: join(artifacts, name), ...(clip ? { clip } : {}) });

before(async () => {
  assert.ok(existsSync(join(buildDir, 'marblix.html')), `no browser build in ${buildDir}: run scripts/web --build-only`);
  mkdirSync(artifacts, { recursive: true });
  server = await startServer();
  service = await startService(new URL(server.address).origin);
  browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'],
  });
  context = await browser.newContext({ viewport: { width: 720, height: 1280 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  page = await context.newPage();
  page.on('console', (message) => {
    consoleLines.push(message.text());
    if (message.type() === 'error') consoleErrors.push(message.text());
  });
  page.on('pageerror', (error) => consoleErrors.push(String(error)));
});

after(async () => {
  await browser?.close();
  server?.child.kill();
  service?.child.kill();
});

test('the page loads with no console error, at device-pixel resolution, and meets the game service', async () => {
  await page.goto(`${server.address}?seed=7&set=${encodeURIComponent(`service.base_url=${service.address}`)}`);
  await logLine('ADS INIT ---> DONE!');
  await logLine(`Response ---> ${service.address}CL_CheckIdentify`);
  // Home's music comes from the music worker, a slice at a time.
  await logLine('Music ---> bgmHome streaming, first slice after');
  await page.waitForTimeout(1500);
  await shot('01-home.png');
  const size = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return { width: canvas.width, height: canvas.height, cssWidth: box.width, cssHeight: box.height };
  });
  assert.deepEqual(size, { width: 1440, height: 2560, cssWidth: 720, cssHeight: 1280 });
  assert.deepEqual(consoleErrors, []);
});

// The rules' dice compiled by emscripten, under the browser build's standard library, give the same
// numbers as the native tests' table (tests/rules/dice_known_values.hpp).
test('the rules\' dice give the known numbers in the browser build', () => {
  const check = join(buildDir, 'marblix-dice-check.js');
  assert.ok(existsSync(check), `no ${check}: build the target marblix-dice-check of the browser build`);
  const out = execFileSync(process.execPath, [check], { encoding: 'utf8' });
  assert.match(out, /^dice: \d+ cases match$/m, out);
});

let scoreBefore;
test('the tutorial is played by touch: each move makes a line and the score changes', async () => {
  await tap(NORMAL_CARD);
  await page.waitForTimeout(2500);  // the transition into the play scene
  scoreBefore = await shot('02-board.png', SCORE);
  for (const [from, to] of [[cell(0, 5), cell(4, 4)], [cell(5, 8), cell(4, 0)], [cell(0, 0), cell(8, 6)]]) {
    await tap(from);
    await page.waitForTimeout(300);
    await tap(to);
    await page.waitForTimeout(2500);  // the ball's route, the line vanishing, the points rolling in
  }
  // What comes next: the card of how to play, shown once; the back key is its way out.
  await logLine('Load prefab Prefabs/GUI/Dialogs/HowToPlayDialog', 0);
  await page.waitForTimeout(800);
  await shot('03-rules-card.png');
  await page.keyboard.press('Escape');
  await page.waitForTimeout(1500);
  await shot('03-after-tutorial.png');
  const scoreAfter = await shot('03-score.png', SCORE);
  assert.notDeepEqual(scoreAfter, scoreBefore, 'the score display did not change');
  assert.deepEqual(consoleErrors, []);
});

test('the settings dialog opens and closes', async () => {
  const from = consoleLines.length;
  await tap(SETTINGS_BUTTON);
  await logLine('Load prefab Prefabs/GUI/Dialogs/SettingDialog', from);
  await page.waitForTimeout(1000);
  await shot('04-settings.png');
  await tap(RESUME_BUTTON);
  await page.waitForTimeout(1500);
  await shot('05-resumed.png');
  // Closed: the settings button opens it again.
  const again = consoleLines.length;
  await tap(SETTINGS_BUTTON);
  await logLine('Load prefab Prefabs/GUI/Dialogs/SettingDialog', again);
  await page.waitForTimeout(1000);
  await tap(RESUME_BUTTON);
  await page.waitForTimeout(1500);
  assert.deepEqual(consoleErrors, []);
});

test('a reload resumes the saved game', async () => {
  const scoreSaved = await shot('06-score-saved.png', SCORE);
  const from = consoleLines.length;
  await page.reload();
  await logLine('ADS INIT ---> DONE!', from);
  await page.waitForTimeout(1500);
  await tap(NORMAL_CARD);
  await logLine('Load prefab Prefabs/GUI/Dialogs/LoadGameDialog', from);
  await page.waitForTimeout(1000);
  await shot('07-welcome-back.png');
  await logLine(`Response ---> ${service.address}CL_GetDataPlayerByUUID`, from);  // a known player now
  await tap(CONTINUE_BUTTON);
  await page.waitForTimeout(3000);
  await shot('08-resumed-game.png');
  const scoreResumed = await shot('08-score.png', SCORE);
  assert.notDeepEqual(scoreResumed, scoreBefore, 'the resumed game starts from no points');
  assert.deepEqual(scoreResumed, scoreSaved, 'the resumed score is not the saved one');
  assert.deepEqual(consoleErrors, []);
});

test('offline, the page still plays and asks nothing of the network', async () => {
  const offline = await context.browser().newContext({ viewport: { width: 720, height: 1280 }, hasTouch: true, isMobile: true });
  const lines = [];
  const errors = [];
  const other = await offline.newPage();
  other.on('console', (m) => { lines.push(m.text()); if (m.type() === 'error') errors.push(m.text()); });
  other.on('pageerror', (e) => errors.push(String(e)));
  await other.goto(`${server.address}?offline`);
  for (let i = 0; i < 200 && !lines.some((l) => l.includes('Use local data')); ++i) await other.waitForTimeout(50);
  assert.ok(lines.some((l) => l.includes('Use local data')), 'the game did not fall back to its local record');
  await other.touchscreen.tap(NORMAL_CARD.x, NORMAL_CARD.y);
  await other.waitForTimeout(2500);
  await other.screenshot({ path: join(artifacts, '09-offline-board.png') });
  assert.equal(lines.filter((l) => l.includes(' - param : ')).length, 0, 'a request was sent while offline');
  assert.deepEqual(errors, []);
  await offline.close();
});

const PHONE = { viewport: { width: 720, height: 1280 }, deviceScaleFactor: 1, hasTouch: true, isMobile: true };

// A context of its own, its console kept apart.
async function freshPage(options = PHONE) {
  const ctx = await browser.newContext(options);
  const p = await ctx.newPage();
  const lines = [];
  const errors = [];
  p.on('console', (m) => { lines.push(m.text()); if (m.type() === 'error') errors.push(m.text()); });
  p.on('pageerror', (e) => errors.push(String(e)));
  const waitLine = async (text, from = 0, timeout = 20000) => {
    const deadline = Date.now() + timeout;
    while (Date.now() < deadline) {
      if (lines.slice(from).some((l) => l.includes(text))) return;
      await p.waitForTimeout(50);
    }
    assert.fail(`no log line with "${text}" within ${timeout} ms; last lines:\n${lines.slice(-15).join('\n')}`);
  };
  return { ctx, page: p, lines, errors, waitLine };
}

test('the manifest and the service worker make it an installable app', async () => {
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    return (await fetch(link.href)).json();
  });
  assert.equal(manifest.name, 'Prismora: Marblix');
  assert.equal(manifest.short_name, 'Marblix');
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.orientation, 'portrait');
  assert.equal(manifest.start_url, './');
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
  const wanted = [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']];
  for (const [sizes, purpose] of wanted) {
    const icon = manifest.icons.find((i) => i.sizes === sizes && i.purpose === purpose);
    assert.ok(icon, `no ${purpose} icon of ${sizes}`);
    // Each is a PNG of its stated size.
    const size = await page.evaluate(async (src) => {
      const image = await createImageBitmap(await (await fetch(src)).blob());
      return `${image.width}x${image.height}`;
    }, icon.src);
    assert.equal(size, sizes, icon.src);
  }
  const worker = await page.evaluate(async () => {
    const reg = await navigator.serviceWorker.ready;
    for (let i = 0; i < 100 && !navigator.serviceWorker.controller; ++i) await new Promise((r) => setTimeout(r, 50));
    const names = await caches.keys();
    const kept = names.length ? (await (await caches.open(names[0])).keys()).map((r) => new URL(r.url).pathname) : [];
    return { active: reg.active && reg.active.state, controlled: !!navigator.serviceWorker.controller, names, kept };
  });
  assert.equal(worker.active, 'activated');
  assert.ok(worker.controlled, 'the worker does not control the page');
  assert.equal(worker.names.length, 1);
  assert.match(worker.names[0], /^marblix-[0-9a-f]{12}$/);
  for (const f of ['/marblix.html', '/marblix.js', '/marblix.wasm', '/marblix.data', '/marblix_music.js'])
    assert.ok(worker.kept.includes(f), `${f} is not kept for offline play`);
  // Chromium's own installability check (what an install prompt waits for) finds nothing missing.
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  // Playwright's contexts are private windows, where nothing installs; that is all that may be said.
  assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), []);
  await cdp.detach();
  assert.deepEqual(consoleErrors, []);
});

test('a new build is fetched in the background, said quietly, and used at the next start', async () => {
  // A copy of the build on a server of its own, so the test can publish a "new build" there.
  const copy = mkdtempSync(join(tmpdir(), 'marblix-web-update-'));
  cpSync(buildDir, copy, { recursive: true, filter: (f) => !/\.(o|a|log|ninja)$|CMakeFiles/.test(f) });
  const other = await startServer(copy);
  const { ctx, page: p, lines, waitLine } = await freshPage();
  const cacheNow = () => p.evaluate(async () => {
    await navigator.serviceWorker.ready;
    for (let i = 0; i < 100 && !navigator.serviceWorker.controller; ++i) await new Promise((r) => setTimeout(r, 50));
    return (await caches.keys()).sort();
  });
  try {
    await p.goto(`${other.address}?offline`);
    await waitLine('ADS INIT ---> DONE!');
    const first = await cacheNow();
    assert.equal(first.length, 1);
    const worker = join(copy, 'sw.js');
    writeFileSync(worker, readFileSync(worker, 'utf8').replace(/const VERSION = '[0-9a-f]+'/, "const VERSION = '000000000000'"));
    const from = lines.length;
    await p.reload();
    await waitLine('Update ---> a new build is ready for the next start', from);
    assert.ok(await p.evaluate(() => document.getElementById('update').classList.contains('shown')), 'no notice');
    // The game in play keeps its build until it is started again.
    const during = await p.evaluate(async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      return { waiting: !!reg.waiting, caches: (await caches.keys()).sort() };
    });
    assert.ok(during.waiting, 'the new build took over the page in play');
    assert.ok(during.caches.includes(first[0]), 'the build in play lost its files');
    await p.close();
    const next = await ctx.newPage();
    await next.goto(`${other.address}?offline`);
    const after = await next.evaluate(async () => {
      await navigator.serviceWorker.ready;
      for (let i = 0; i < 100 && (await caches.keys()).length !== 1; ++i) await new Promise((r) => setTimeout(r, 50));
      return (await caches.keys()).sort();
    });
    assert.deepEqual(after, ['marblix-000000000000']);
  } finally {
    await ctx.close();
    other.child.kill();
    rmSync(copy, { recursive: true, force: true });
  }
});

test('after one visit, a reload with the network off starts the game and plays a move', async () => {
  const { ctx, page: p, errors, lines, waitLine } = await freshPage();
  await p.goto(`${server.address}?seed=7&set=${encodeURIComponent(`service.base_url=${service.address}`)}`);
  await waitLine('ADS INIT ---> DONE!');
  await p.evaluate(async () => {
    await navigator.serviceWorker.ready;
    for (let i = 0; i < 100 && !navigator.serviceWorker.controller; ++i) await new Promise((r) => setTimeout(r, 50));
  });
  await ctx.setOffline(true);
  const from = lines.length;
  await p.reload();
  await waitLine('ADS INIT ---> DONE!', from);
  await p.waitForTimeout(1500);
  await p.touchscreen.tap(NORMAL_CARD.x, NORMAL_CARD.y);
  await p.waitForTimeout(2500);
  const before = await p.screenshot({ clip: SCORE });
  const [from1, to1] = [cell(0, 5), cell(4, 4)];  // the guided game's first move makes a line
  await p.touchscreen.tap(from1.x, from1.y);
  await p.waitForTimeout(300);
  await p.touchscreen.tap(to1.x, to1.y);
  await p.waitForTimeout(2500);
  await p.screenshot({ path: join(artifacts, '10-offline-after-reload.png') });
  assert.notDeepEqual(await p.screenshot({ clip: SCORE }), before, 'the move made no points');
  assert.ok(await p.evaluate(() => !!navigator.serviceWorker.controller), 'the page did not come from the worker');
  // The only complaints are the service's calls failing, as offline they must.
  assert.deepEqual(errors.filter((e) => !e.includes('net::ERR_INTERNET_DISCONNECTED') && !e.includes('Could not reach')), []);
  await ctx.close();
});

test('a hidden page pauses Arcade: its clock stands still, its sound is suspended', async () => {
  const from = consoleLines.length;
  await page.goto(`${server.address}?scene=Arcade&set=${encodeURIComponent(`service.base_url=${service.address}`)}`);
  await logLine('ADS INIT ---> DONE!', from);
  await page.waitForTimeout(3000);  // the opening deal
  const running = await shot('11-arcade.png', ARCADE_CLOCK);
  await page.waitForTimeout(1500);
  assert.notDeepEqual(await shot('11-arcade-later.png', ARCADE_CLOCK), running, 'the clock does not run');
  const hidden = consoleLines.length;
  // What the browser does when the tab goes to the background or the phone locks.
  const setHidden = (value) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, value);
  await setHidden(true);
  await logLine('Load prefab Prefabs/GUI/Dialogs/SettingDialog', hidden);
  assert.equal((await page.evaluate(() => Module.marblixAudioState())).context, 'suspended');
  await page.waitForTimeout(1000);
  const paused = await shot('12-arcade-hidden.png', ARCADE_CLOCK);
  await page.waitForTimeout(3000);
  assert.deepEqual(await shot('12-arcade-hidden-later.png', ARCADE_CLOCK), paused, 'the clock ran while hidden');
  await setHidden(false);
  await page.waitForTimeout(1000);
  await shot('13-arcade-back.png');
  assert.deepEqual(await shot('13-arcade-back-clock.png', ARCADE_CLOCK), paused, 'the clock ran before the player resumed');
  await tap(RESUME_BUTTON);
  await page.waitForTimeout(2500);
  assert.notDeepEqual(await shot('14-arcade-resumed.png', ARCADE_CLOCK), paused, 'the clock did not run again');
  assert.deepEqual(consoleErrors, []);
});

test('the back gesture opens the pause menu instead of leaving the game; with the music off the sound rests', async () => {
  const url = page.url();
  const from = consoleLines.length;
  await page.goBack({ waitUntil: 'commit' });
  await logLine('Load prefab Prefabs/GUI/Dialogs/SettingDialog', from);
  await page.waitForTimeout(1000);
  await shot('15-back-pause.png');
  assert.equal(page.url(), url);
  // The music switched off, and once the button's click has sounded nothing is heard: the page's
  // audio context rests; the switch on again, it runs at once.
  const audio = () => page.evaluate(() => Module.marblixAudioState());
  assert.equal((await audio()).context, 'running');
  await tap(MUSIC_SWITCH);
  await page.waitForTimeout(3000);
  assert.deepEqual(await audio(), { resting: true, context: 'suspended' });
  await tap(MUSIC_SWITCH);
  await page.waitForTimeout(500);
  assert.deepEqual(await audio(), { resting: false, context: 'running' });
  // Again: the menu's own way out (play on); the page stays.
  await page.goBack({ waitUntil: 'commit' });
  await page.waitForTimeout(1500);
  assert.equal(page.url(), url);
  const again = consoleLines.length;
  await page.goBack({ waitUntil: 'commit' });
  await logLine('Load prefab Prefabs/GUI/Dialogs/SettingDialog', again);
  assert.deepEqual(consoleErrors, []);
});

test('safe areas and a phone on its side never cover the game', async () => {
  const { ctx, page: p, errors, waitLine } = await freshPage();
  const cdp = await ctx.newCDPSession(p);
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, bottom: 34, left: 0, right: 0 } });
  await p.goto(`${server.address}?offline`);
  await waitLine('ADS INIT ---> DONE!');
  const box = await p.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { top: r.top, bottom: r.bottom };
  });
  assert.deepEqual(box, { top: 47, bottom: 1280 - 34 }, 'the canvas runs under the notch or the home indicator');
  await p.setViewportSize({ width: 844, height: 390 });
  await p.waitForTimeout(500);
  await p.screenshot({ path: join(artifacts, '16-sideways.png') });
  assert.equal(await p.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'flex');
  assert.deepEqual(errors, []);
  await ctx.close();
});
