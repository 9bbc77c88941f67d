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

/** The build identifier: a digest of everything the documents are made from. */
async function buildIdentifier(dirs) {
  const hash = createHash("sha256");
  for (const dir of dirs) {
    for (const file of await listFiles(dir)) {
      hash.update(`${path.basename(dir)}/${file}\0`);
      hash.update(await fs.readFile(path.join(dir, file)));
      hash.update("\0");
    }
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
  const buildId = await buildIdentifier([clientDir, prerenderDir]);

  const manifest = JSON.parse(
    await fs.readFile(path.join(clientDir, ".vite", "manifest.json"), "utf8"),
  );
  const entryKey = Object.keys(manifest).find((key) => manifest[key].isEntry);
  const entry = manifest[entryKey];
  const sheets = Object.values(manifest)
    .map((item) => item.file)
    .filter((file) => file.endsWith(".css"));
  if (sheets.length !== 1) throw new Error(`expected one style sheet, found ${sheets.length}`);
  const stylesheet = `/${sheets[0]}`;
  const entryChunks = chunkClosure(manifest, entryKey);

  await fs.rm(outDir, { recursive: true, force: true });
  await fs.mkdir(outDir, { recursive: true });
  for (const file of await listFiles(clientDir)) {
    if (file.startsWith(".vite/")) continue;
    await fs.mkdir(path.dirname(path.join(outDir, file)), { recursive: true });
    await fs.copyFile(path.join(clientDir, file), path.join(outDir, file));
  }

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
      build: buildId,
      stylesheet,
      headMarkup: `${preloads}<script type="module" async="" src="/${escapeAttr(entryChunks[0])}"></script>`,
      pageScripts: pageChunks.map((file) => `/${file}`),
    };
  };
  const write = async (key, text) => {
    const file = path.join(outDir, key.slice(1));
    await fs.mkdir(path.dirname(file), { recursive: true });
    await fs.writeFile(file, text);
  };

  for (const route of prerender.routes) {
    const assets = assetsFor(route);
    await write(route.document, await prerender.renderDocument(route, assets));
    await write(route.payload, prerender.renderPayload(route, assets));
  }
  await write("/404.html", await prerender.renderDocument(null, assetsFor(null)));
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
