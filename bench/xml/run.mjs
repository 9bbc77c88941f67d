// Times the XML card's processing of a generated 100,000-row spreadsheet beside the bare
// DOMParser parse of the same text, in one run, and prints the ratio (goal: at most 1.3x), each
// step of the card's path on its own, the longest page-thread task outside the parse (goal: at
// most 100 ms) and the history write that follows a run.
// Usage: [QUORVALE_BINARY=<executable>] QUORVALE_IDENTIFIER=<identifier> \
//   QUORVALE_PRODUCT_NAME=<product name> node bench/xml/run.mjs [--jsdom] [rows] [rounds]
// Without --jsdom it runs in the application's own web view (the executable defaults to
// build/quorvale; the identifier and product name are the top CMakeLists.txt's) under the e2e
// harness's virtual display, in a new application process for every timing: a reloaded page
// still shares its process's heap with the pages before it.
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
const { watchLoadAverage } = await import(
  pathToFileURL(path.join(here, "../load-average.mjs")).href
);
const { median } = await import(pathToFileURL(path.join(here, "../median.mjs")).href);
const loadAverage = watchLoadAverage();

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
    // The history module reaches the toasts, and with them React.
    define: { "process.env.NODE_ENV": JSON.stringify("production") },
    resolve: { alias: { "@": path.join(root, "web") } },
    build: {
      outDir,
      emptyOutDir: true,
      lib: {
        entry: path.join(here, "entry.ts"),
        formats: ["iife"],
        name: "xmlBenchBundle",
        fileName: () => "bench.js",
      },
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
  return {
    sample: (kind) => globalThis.xmlBench(kind, rows),
    stop: async () => {},
  };
}

// The script runs as the driver's own, so the page's script policy does not stand in its way.
async function inWebView(code) {
  const { realWindowHarness } = await import(
    pathToFileURL(path.join(here, "../real-window.mjs")).href
  );
  const { openApp } = await realWindowHarness();
  const app = await openApp();
  await app.driver.manage().setTimeouts({ script: 10 * 60 * 1000 });
  let fresh = true;
  const sample = async (kind) => {
    if (!fresh) {
      await app.restart();
      await app.driver.manage().setTimeouts({ script: 10 * 60 * 1000 });
    }
    fresh = false;
    const outcome = await app.driver.executeAsyncScript(
      `${code}
       const done = arguments[arguments.length - 1];
       globalThis.xmlBench(arguments[0], arguments[1]).then(
         (value) => done({ value }),
         (error) => done({ error: String(error) }));`,
      kind,
      rows,
    );
    if (outcome.error) throw new Error(outcome.error);
    return outcome.value;
  };
  return { sample, stop: () => app.stop() };
}

const code = await bundle();
const useWebView = !forceJsdom && existsSync(path.join(root, "e2e/harness.mjs"));
const engine = useWebView ? "application web view" : "jsdom (fallback, not the web view's engine)";
const runner = useWebView ? await inWebView(code) : await inJsdom(code);
const times = { parse: [], card: [], read: [], longestTask: [], historyWrite: [] };
const phases = {};
let last;
let historyKept;
try {
  for (let round = 0; round < rounds; round++) {
    // Alternate the order, so neither side always runs on a warmer engine.
    for (const kind of round % 2 ? ["card", "parse", "read"] : ["parse", "card", "read"]) {
      last = await runner.sample(kind);
      times[kind].push(last.ms);
      if (kind === "card") {
        times.longestTask.push(last.longestTask);
        times.historyWrite.push(last.historyWrite);
        historyKept = last.historyKept;
        console.log(`round ${round + 1}: e-mail rows ${last.emails}`);
      }
    }
    const { phases: steps } = await runner.sample("phases");
    for (const [name, ms] of Object.entries(steps)) (phases[name] ??= []).push(ms);
  }
} finally {
  await runner.stop();
}
const parse = median(times.parse);
const card = median(times.card);
console.log(`engine: ${engine}`);
console.log(loadAverage());
console.log(`rows: ${rows}, bytes: ${last.bytes}, rounds: ${rounds}`);
console.log(`reading the file:     ${median(times.read).toFixed(1)} ms (median, not in the ratio)`);
console.log(
  `bare DOMParser parse: ${parse.toFixed(1)} ms (median of ${times.parse.map(Math.round).join(", ")})`,
);
console.log(
  `card processing:      ${card.toFixed(1)} ms (median of ${times.card.map(Math.round).join(", ")})`,
);
console.log("steps of the card's path, each on its own (medians):");
const steps = [
  "decode",
  "entity check",
  "bare parse",
  "parse and error check",
  "rows and cells",
  "rows, debug text and chunks",
];
for (const name of steps) console.log(`  ${name}: ${median(phases[name]).toFixed(1)} ms`);
console.log(`longest task outside the parse: ${Math.round(median(times.longestTask))} ms`);
const kept = historyKept ? "kept" : "refused: past the storage quota";
console.log(`history write: ${median(times.historyWrite).toFixed(1)} ms (${kept})`);
console.log(`ratio: ${(card / parse).toFixed(2)}x (goal <= 1.3x)`);
