// A second release made from a built site, as the next build of the program would be: a release
// folder of another name whose script and module fit only each other (the module's imports come
// from "b" where the first release's come from "a", as two builds of the toolchain may name them),
// and the page and service worker that name it. Mixing the two gives what a browser gives for a
// module of another build: "Import #0 "a": module is not an object or function".
import { createHash } from 'node:crypto';
import { cp, readdir, readFile, rename, rm, writeFile } from 'node:fs/promises';
import { join } from 'node:path';

const releaseName = /^[0-9a-f]{12}$/;
const sha256 = (data, encoding = 'hex') => createHash('sha256').update(data).digest(encoding);

// The release folder of a built site and its service worker's cache name.
export async function releaseOf(site) {
  const release = (await readdir(site)).find((name) => releaseName.test(name));
  const worker = await readFile(join(site, 'service-worker.js'), 'utf8');
  return { release, cache: worker.match(/const cacheName = '([^']+)'/)[1] };
}

function readUnsigned(bytes, at) {
  let value = 0;
  let shift = 0;
  for (;;) {
    const byte = bytes[at++];
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
    if (!(byte & 0x80))
      return [value, at];
  }
}

// The module with every import taken from module `to` where it was `from` (names of one letter).
export function renameImportModule(wasm, from, to) {
  const bytes = Buffer.from(wasm);
  let at = 8; // magic and version
  while (at < bytes.length) {
    const id = bytes[at];
    let size;
    [size, at] = readUnsigned(bytes, at + 1);
    const end = at + size;
    if (id === 2) {
      let count;
      [count, at] = readUnsigned(bytes, at);
      for (let i = 0; i < count; ++i) {
        let length;
        [length, at] = readUnsigned(bytes, at); // module name
        if (length === 1 && bytes[at] === from.charCodeAt(0))
          bytes[at] = to.charCodeAt(0);
        at += length;
        [length, at] = readUnsigned(bytes, at); // field name
        at += length;
        const kind = bytes[at++];
        if (kind === 0) { // function: its type
          [, at] = readUnsigned(bytes, at);
        } else {
          if (kind === 1 || kind === 3) // table: element type; global: value type
            at += 1;
          if (kind === 3) { // global: mutability
            at += 1;
          } else { // table, memory: limits
            const flags = bytes[at++];
            [, at] = readUnsigned(bytes, at);
            if (flags & 1)
              [, at] = readUnsigned(bytes, at);
          }
        }
      }
      return bytes;
    }
    at = end;
  }
  throw new Error('the module has no import section');
}

// The page's policy with the hashes of its inline scripts as they now are.
function withScriptHashes(html) {
  const hashes = [...html.matchAll(/<script(?![^>]*\ssrc=)[^>]*>([\s\S]*?)<\/script>/g)].map((m) => `'sha256-${sha256(m[1], 'base64')}'`);
  return html.replace(/(script-src 'self') ('sha256-[^']+' )+/, `$1 ${hashes.join(' ')} `);
}

// Writes the next release of `site` to `destination`; returns its { folder, release, cache }.
// Its files are served uncompressed.
export async function writeOtherRelease(site, destination) {
  const first = await releaseOf(site);
  await rm(destination, { recursive: true, force: true });
  await cp(site, destination, { recursive: true, filter: (path) => !/\.(br|gz)$/.test(path) });
  const script = join(destination, first.release, 'kubaturnik.js');
  const module = join(destination, first.release, 'kubaturnik.wasm');
  // The imports object, `{a: <the library>}` however the minifier spells it: the only object of one
  // key "a" whose value is a name.
  const imports = /\{"?a"?:([\w$]+)\}/g;
  const original = await readFile(script, 'utf8');
  if ((original.match(imports) || []).length !== 1)
    throw new Error('the script names its module\'s imports otherwise than this toolchain did');
  const js = original.replace(imports, '{b:$1}');
  const wasm = renameImportModule(await readFile(module), 'a', 'b');
  await writeFile(script, js);
  await writeFile(module, wasm);
  const release = sha256(js + sha256(wasm)).slice(0, 12);
  const cache = `kubaturnik-${sha256(release).slice(0, 12)}`;
  await rename(join(destination, first.release), join(destination, release));
  const page = join(destination, 'index.html');
  await writeFile(page, withScriptHashes((await readFile(page, 'utf8')).replaceAll(first.release, release)));
  const worker = join(destination, 'service-worker.js');
  await writeFile(worker, (await readFile(worker, 'utf8')).replaceAll(first.release, release).replace(first.cache, cache));
  return { folder: destination, release, cache };
}
