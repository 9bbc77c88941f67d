// Builds the front end into one folder the packer compiles into the executable:
// node scripts/export.mjs --out <folder> [--work <folder>]
// The client build gives the scripts, style sheet and fonts; the prerender build renders
// every route's document and payload from the same sources.
import { createHash } from "node:crypto";
import fs from "node:fs/promises";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

process.env.NODE_ENV = "production";
const { build } = await import("vite");

const webDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const configFile = path.join(webDir, "vite.config.ts");

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at >= 0 && process.argv[at + 1] ? path.resolve(process.argv[at + 1]) : fallback;
}
const outDir = option("--out", path.join(webDir, "out", "site"));
const workDir = option("--work", path.join(path.dirname(outDir), "work"));
const clientDir = path.join(workDir, "client");
const prerenderDir = path.join(workDir, "prerender");

async function listFiles(dir, base = dir) {
  const found = [];
  for (const entry of await fs.readdir(dir, { withFileTypes: true })) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) found.push(...(await listFiles(full, base)));
    else found.push(path.relative(base, full).split(path.sep).join("/"));
  }
  return found.sort();
}

async function buildClient() {
  await build({
    configFile,
    logLevel: "warn",
    build: { outDir: clientDir, emptyOutDir: true },
  });
}

async function buildPrerender() {
  await build({
    configFile,
    logLevel: "warn",
    // Everything bundled: the prerender runs from the build folder, away from node_modules.
    ssr: { noExternal: true },
    build: {
      ssr: path.join(webDir, "entry-prerender.tsx"),
      outDir: prerenderDir,
      emptyOutDir: true,
      manifest: false,
      copyPublicDir: false,
      rolldownOptions: {
        output: {
          entryFileNames: "[name].js",
          chunkFileNames: "chunks/[name]-[hash].js",
          assetFileNames: "assets/[name]-[hash][extname]",
        },
      },
    },
  });
}

// Documents are rendered with this stand-in first; the identifier is then a digest of the whole
// export (the rendered texts included), so it changes exactly when some byte of it does.
const PENDING_ID = "@@quorvale-build-identifier@@";

async function buildIdentifier(clientFiles, rendered) {
  const hash = createHash("sha256");
  for (const file of clientFiles) {
    hash.update(`${file}\0`);
    hash.update(await fs.readFile(path.join(clientDir, file)));
    hash.update("\0");
  }
  for (const [key, text] of [...rendered].sort(([a], [b]) => (a < b ? -1 : 1))) {
    hash.update(`${key}\0${text}\0`);
  }
  return hash.digest("base64url").slice(0, 21);
}

/** The chunk files a manifest entry needs, itself first, each once. */
function chunkClosure(manifest, key, seen = new Set()) {
  const entry = manifest[key];
  if (!entry || seen.has(entry.file)) return [];
  seen.add(entry.file);
  const files = [entry.file];
  for (const dep of entry.imports ?? []) files.push(...chunkClosure(manifest, dep, seen));
  return files;
}

const escapeAttr = (text) => text.replace(/&/g, "&amp;").replace(/"/g, "&quot;");

async function main() {
  await buildClient();
  await buildPrerender();

  const manifest = JSON.parse(
    await fs.readFile(path.join(clientDir, ".vite", "manifest.json"), "utf8"),
  );
  const entryKey = Object.keys(manifest).find((key) => manifest[key].isEntry);
  const sheets = Object.values(manifest)
    .map((item) => item.file)
    .filter((file) => file.endsWith(".css"));
  if (sheets.length !== 1) throw new Error(`expected one style sheet, found ${sheets.length}`);
  const stylesheet = `/${sheets[0]}`;
  const entryChunks = chunkClosure(manifest, entryKey);

  const clientFiles = (await listFiles(clientDir)).filter((file) => !file.startsWith(".vite/"));

  const prerender = await import(pathToFileURL(path.join(prerenderDir, "entry-prerender.js")).href);
  const assetsFor = (route) => {
    const pageChunks = route
      ? chunkClosure(manifest, `${route.module}.tsx`, new Set(entryChunks))
      : [];
    if (route && pageChunks.length === 0) throw new Error(`no script was built for ${route.path}`);
    const preloads = [...entryChunks.slice(1), ...pageChunks]
      .map((file) => `<link rel="modulepreload" href="/${escapeAttr(file)}"/>`)
      .join("");
    return {
      build: PENDING_ID,
      stylesheet,
      headMarkup: `${preloads}<script type="module" async="" src="/${escapeAttr(entryChunks[0])}"></script>`,
      pageScripts: pageChunks.map((file) => `/${file}`),
    };
  };
  const rendered = new Map();
  for (const route of prerender.routes) {
    const assets = assetsFor(route);
    rendered.set(route.document, await prerender.renderDocument(route, assets));
    rendered.set(route.payload, prerender.renderPayload(route, assets));
  }
  rendered.set("/404.html", await prerender.renderDocument(null, assetsFor(null)));
  const buildId = await buildIdentifier(clientFiles, rendered);

  await fs.rm(outDir, { recursive: true, force: true });
  const write = async (file, bytes) => {
    await fs.mkdir(path.dirname(path.join(outDir, file)), { recursive: true });
    await fs.writeFile(path.join(outDir, file), bytes);
  };
  for (const file of clientFiles) await write(file, await fs.readFile(path.join(clientDir, file)));
  for (const [key, text] of rendered)
    await write(key.slice(1), text.replaceAll(PENDING_ID, buildId));
  await checkReferences(outDir);
  console.log(`front end exported to ${outDir} (build ${buildId})`);
}

/** Every address a document names below the origin must be a file of the export. */
async function checkReferences(dir) {
  const files = new Set((await listFiles(dir)).map((file) => `/${file}`));
  for (const file of files) {
    if (!file.endsWith(".html")) continue;
    const html = await fs.readFile(path.join(dir, file.slice(1)), "utf8");
    for (const [, ref] of html.matchAll(/(?:src|href)="(\/[^"#?]*)/g)) {
      const isRoute = files.has(`${ref === "/" ? "/index" : ref}.html`);
      if (!files.has(ref) && !isRoute)
        throw new Error(`${file} refers to ${ref}, which is not exported`);
    }
  }
}

await main();
