// A static file server for the built site, the one the README serves it with and the page's tests
// and benchmark use: the types a browser needs (application/wasm above all), the precompressed
// .br or .gz beside a file when the browser takes it, and caching as a site should have it: a
// release folder's files (named by a hash of their content) are kept for a year, every other file
// is asked for again each time (answered "304 Not Modified" while it is unchanged).
//   node tests/web/StaticSite.mjs build/web-release/web [port]      (port 8000 unless given)
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};
const encodings = [['br', '.br'], ['gzip', '.gz']]; // the better first
const releaseFolder = /^\/[0-9a-f]{12}\//;

// The encodings a request accepts, by its Accept-Encoding (a q of 0 refuses one).
function accepted(header = '') {
  const names = new Set();
  for (const part of header.split(',')) {
    const [name, ...parameters] = part.trim().toLowerCase().split(';');
    const q = parameters.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0))
      names.add(name);
  }
  return names;
}

// The file to send for `file`: a precompressed one the request accepts, else the file itself.
async function variant(file, acceptEncoding) {
  const wanted = accepted(acceptEncoding);
  for (const [encoding, suffix] of encodings) {
    if (!wanted.has(encoding))
      continue;
    const info = await stat(file + suffix).catch(() => null);
    if (info && info.isFile())
      return { path: file + suffix, encoding, info };
  }
  const info = await stat(file);
  if (!info.isFile())
    throw new Error(`${file} is not a file`);
  return { path: file, encoding: null, info };
}

// Serves `folder` at http://127.0.0.1:<port>/ until close(). `requests` lists every path asked
// for. A test may point the server at another folder (`site.folder = …`, a new release on the
// server) or break off the answers for some paths (`site.refuse = (path) => true`, the network
// lost in the middle of a transfer).
export async function serveFolder(folder, port = 0) {
  const site = { folder, refuse: () => false, requests: [] };
  const server = createServer(async (request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end('bad address');
      return;
    }
    site.requests.push(path);
    if (site.refuse(path)) {
      request.socket.destroy();
      return;
    }
    const root = normalize(resolve(site.folder));
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const { path: sent, encoding, info } = await variant(file, request.headers['accept-encoding']);
      const tag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}${encoding ? '-' + encoding : ''}"`;
      const headers = {
        'Content-Type': types[extname(file)] || 'application/octet-stream',
        'Cache-Control': releaseFolder.test(path) ? 'public, max-age=31536000, immutable' : 'no-cache',
        'ETag': tag,
        'Vary': 'Accept-Encoding',
        'X-Content-Type-Options': 'nosniff',
      };
      if (encoding)
        headers['Content-Encoding'] = encoding;
      if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, headers).end();
        return;
      }
      const body = await readFile(sent);
      response.writeHead(200, { ...headers, 'Content-Length': body.length });
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404).end();
    }
  });
  // Bytes sent on every connection so far, headers and bodies as they went over the wire.
  const sockets = new Set();
  server.on('connection', (socket) => sockets.add(socket));
  await new Promise((done) => server.listen(port, '127.0.0.1', done));
  return Object.assign(site, {
    url: `http://127.0.0.1:${server.address().port}/`,
    bytesSent: () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0),
    close: () => {
      server.closeAllConnections();
      return new Promise((done) => server.close(done));
    },
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [folder = 'build/web-release/web', port = '8000'] = process.argv.slice(2);
  const site = await serveFolder(folder, Number(port));
  console.log(`Serving ${folder} at ${site.url} (Ctrl+C stops)`);
}
