// Times the XML card's processing of a generated 100,000-row spreadsheet beside the bare
// DOMParser parse of the same text, in one run, and prints the ratio (goal: at most 1.5x).
// Usage: [QUORVALE_BINARY=<executable>] node bench/xml/run.mjs [--jsdom] [rows] [rounds]
// Without --jsdom it runs in the application's own web view (the executable defaults to
// build/quorvale) under the e2e harness's virtual display.
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import vm from "node:vm";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const webRequire = createRequire(path.join(root, "web/package.json"));
const load = (name) => import(pathToFileURL(webRequire.resolve(name)).href);

const args = process.argv.slice(2);
const forceJsdom = args.includes("--jsdom");
const [rows = 100_000, rounds = 5] = args.filter((a) => !a.startsWith("--")).map(Number);

async function bundle() {
  const { build } = await load("vite");
  const outDir = mkdtempSync(path.join(tmpdir(), "xml-bench-"));
  await build({
    configFile: false,
    logLevel: "silent",
    root: here,
    build: {
      outDir,
      emptyOutDir: true,
      lib: { entry: path.join(here, "entry.ts"), formats: ["iife"], name: "xmlBenchBundle", fileName: () => "bench.js" },
    },
  });
  const code = readFileSync(path.join(outDir, "bench.js"), "utf8");
  rmSync(outDir, { recursive: true, force: true });
  return code;
}

async function inJsdom(code) {
  const { JSDOM } = await load("jsdom");
  globalThis.DOMParser = new JSDOM("").window.DOMParser;
  vm.runInThisContext(code);
  return globalThis.xmlBench(rows, rounds);
}

// The script runs as the driver's own, so the page's script policy does not stand in its way.
async function inWebView(code) {
  if (!process.env.QUORVALE_BINARY) process.env.QUORVALE_BINARY = path.join(root, "build/quorvale");
  const { openApp } = await import(pathToFileURL(path.join(root, "e2e/harness.mjs")).href);
  const app = await openApp();
  try {
    await app.driver.manage().setTimeouts({ script: 30 * 60 * 1000 });
    const outcome = await app.driver.executeAsyncScript(
      `${code}
       const done = arguments[arguments.length - 1];
       globalThis.xmlBench(arguments[0], arguments[1]).then(
         (value) => done({ value }),
         (error) => done({ error: String(error) }));`,
      rows,
      rounds,
    );
    if (outcome.error) throw new Error(outcome.error);
    return outcome.value;
  } finally {
    await app.stop();
  }
}

const code = await bundle();
const useWebView = !forceJsdom && existsSync(path.join(root, "e2e/harness.mjs"));
const engine = useWebView ? "application web view" : "jsdom (fallback, not the web view's engine)";
const result = useWebView ? await inWebView(code) : await inJsdom(code);
console.log(`engine: ${engine}`);
console.log(`rows: ${result.rows}, bytes: ${result.bytes}, e-mail rows: ${result.emails}, rounds: ${rounds}`);
console.log(`reading the file:     ${result.readMs.toFixed(1)} ms (median, not in the ratio)`);
console.log(`bare DOMParser parse: ${result.parseMs.toFixed(1)} ms (median)`);
console.log(`card processing:      ${result.cardMs.toFixed(1)} ms (median)`);
console.log(`ratio: ${result.ratio.toFixed(2)}x (goal <= 1.5x)`);
