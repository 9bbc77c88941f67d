// Times the XML card's processing of a generated 100,000-row spreadsheet beside the bare
// DOMParser parse of the same text, in one run, and prints the ratio (goal: at most 1.5x).
// Usage: node bench/xml/run.mjs [--jsdom] [rows] [rounds]
// Without --jsdom it runs in the application's own web view when the e2e harness is there.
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

async function inWebView(code) {
  const harness = await import(pathToFileURL(path.join(root, "e2e/harness.mjs")).href);
  return harness.runInApp(code, rows, rounds);
}

const code = await bundle();
const useWebView = !forceJsdom && existsSync(path.join(root, "e2e/harness.mjs"));
const engine = useWebView ? "application web view" : "jsdom (fallback, not the web view's engine)";
const result = useWebView ? await inWebView(code) : await inJsdom(code);
console.log(`engine: ${engine}`);
console.log(`rows: ${result.rows}, bytes: ${result.bytes}, e-mail rows: ${result.emails}, rounds: ${rounds}`);
console.log(`bare DOMParser parse: ${result.parseMs.toFixed(1)} ms (median)`);
console.log(`card processing:      ${result.cardMs.toFixed(1)} ms (median)`);
console.log(`ratio: ${result.ratio.toFixed(2)}x (goal <= 1.5x)`);
