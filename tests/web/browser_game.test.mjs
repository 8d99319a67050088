// The browser build played as a phone player would: Debian's Chromium, headless, a 720 × 1280 portrait
// viewport at two device pixels per CSS pixel, touch only. Coordinates below are the game's design pixels,
// which at this viewport are CSS pixels. Screenshots of each step go to tests/web/artifacts/.
//
//   MARBLIX_WEB_BUILD=build-web node --test tests/web/browser_game.test.mjs
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, existsSync, readFileSync } from 'node:fs';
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
const CONTINUE_BUTTON = { x: 490, y: 777 };
const SCORE = { x: 20, y: 48, width: 236, height: 66 };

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

async function startServer() {
  const child = spawn(process.execPath, [join(root, 'tools/web/serve.mjs'), buildDir, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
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
