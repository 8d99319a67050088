// Serves the browser build with the right types for WebAssembly and the app's files, and compresses on
// the fly for clients that accept it. Usage: node serve.mjs ROOT [PORT] [HOST]   (PORT 0: any free port;
// HOST 127.0.0.1 unless given). The address printed last is the one to open, with MARBLIX_PAGE_QUERY
// after it when set (the game service's address for the page).
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const root = resolve(process.argv[2] ?? '.');
const port = Number(process.argv[3] ?? 8080);
const host = process.argv[4] ?? '127.0.0.1';
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.svg': 'image/svg+xml', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};
const compressed = new Map();  // path -> { mtimeMs, body }

const server = createServer(async (req, res) => {
  try {
    const url = new URL(req.url, 'http://localhost');
    let rel = decodeURIComponent(url.pathname);
    if (rel.endsWith('/')) rel += 'marblix.html';
    const file = normalize(join(root, rel));
    if (file !== root && !file.startsWith(root + sep)) throw Object.assign(new Error('outside'), { code: 'ENOENT' });
    const info = await stat(file);
    if (!info.isFile()) throw Object.assign(new Error('not a file'), { code: 'ENOENT' });
    // Always asked again, but answered "not modified" for what the browser has: the service worker's
    // first install then takes the files the page has just downloaded from the browser's cache.
    const etag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}"`;
    if (req.headers['if-none-match'] === etag) {
      res.writeHead(304, { ETag: etag, 'Cache-Control': 'no-cache' });
      res.end();
      return;
    }
    let body = await readFile(file);
    const headers = { 'Content-Type': types[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache', ETag: etag };
    if (/\bgzip\b/.test(req.headers['accept-encoding'] ?? '') && body.length > 1024) {
      let hit = compressed.get(file);
      if (!hit || hit.mtimeMs !== info.mtimeMs) compressed.set(file, hit = { mtimeMs: info.mtimeMs, body: gzipSync(body, { level: 9 }) });
      body = hit.body;
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : body);
  } catch (e) {
    res.writeHead(e.code === 'ENOENT' ? 404 : 500, { 'Content-Type': 'text/plain' });
    res.end(e.code === 'ENOENT' ? 'not found\n' : 'server error\n');
  }
});
server.listen(port, host, () => {
  const { port: actual } = server.address();
  console.log(`Marblix in the browser: http://${host}:${actual}/${process.env.MARBLIX_PAGE_QUERY ?? ''}`);
});
