// Times the XML card's processing of a generated 100,000-row spreadsheet beside the bare
// DOMParser parse of the same text, in one run, and prints the ratio (goal: at most 1.3x), each
// step of the card's path on its own, the longest page-thread task outside the parse (goal: at
// most 100 ms) and the history write that follows a run; then the page's longest gap, by a 10 ms
// heartbeat, while the ZIP of that run is built and how long it took, and the same for a file of
// 2,400 cells nested in cells, with its run's longest gap outside the parse (goals: at most
// 100 ms).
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
const nestedCells = 2400;
const useWebView = !forceJsdom && existsSync(path.join(root, "e2e/harness.mjs"));
// Everything the web view needs is checked before the first step.
const harness = useWebView
  ? await (
      await import(pathToFileURL(path.join(here, "../real-window.mjs")).href)
    ).realWindowHarness()
  : null;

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
    sample: (kind, count = rows) => globalThis.xmlBench(kind, count),
    stop: async () => {},
  };
}

// The script runs as the driver's own, so the page's script policy does not stand in its way.
async function inWebView(code) {
  const app = await harness.openApp();
  await app.driver.manage().setTimeouts({ script: 10 * 60 * 1000 });
  let fresh = true;
  const sample = async (kind, count = rows) => {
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
      count,
    );
    if (outcome.error) throw new Error(outcome.error);
    return outcome.value;
  };
  return { sample, stop: () => app.stop() };
}

const code = await bundle();
const engine = useWebView ? "application web view" : "jsdom (fallback, not the web view's engine)";
const runner = useWebView ? await inWebView(code) : await inJsdom(code);
const times = { parse: [], card: [], read: [], longestTask: [], historyWrite: [] };
// The ZIP of this file's run, and the run and ZIP of the nested file.
const zips = { zip: { zipGap: [], zipMs: [] }, nested: { zipGap: [], zipMs: [], runGap: [] } };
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
    for (const kind of ["zip", "nested"]) {
      const sample = await runner.sample(kind, kind === "nested" ? nestedCells : rows);
      for (const [name, values] of Object.entries(zips[kind])) values.push(sample[name]);
    }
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
const ms = (values) => Math.round(median(values));
const zipLine = (what, { zipGap, zipMs }) =>
  `zip of ${what}: longest gap ${ms(zipGap)} ms, built in ${ms(zipMs)} ms`;
console.log(zipLine(`${rows} rows`, zips.zip));
const nested = `${nestedCells} cells nested in cells`;
console.log(`run of ${nested}: longest gap outside the parse ${ms(zips.nested.runGap)} ms`);
console.log(zipLine(nested, zips.nested));
