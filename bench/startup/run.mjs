// Start-up benchmark, median of several runs alternating in one Xvfb run: exec → the home page
// hydrated and its next frame painted for the application, beside exec → its one-line page
// painted for a bare WebKitGTK window; the ratio, the load-finished times as context, where the
// home page's time goes, and the resident memory once the page has loaded.
//   node run.mjs <quorvale> <bare window> <load probe .so> [<bare window on the store> [runs]]
// The third program, when given, is the bare window serving the application's home page from
// its store: the application minus that is the host's own cost.
import { spawn } from "node:child_process";
import { readFile, readdir, rm } from "node:fs/promises";
import path from "node:path";

import { watchLoadAverage } from "../load-average.mjs";
import { median } from "../median.mjs";
import { realWindowHarness } from "../real-window.mjs";

// The home page marks this once it is hydrated: from then on its links route on the client.
const HYDRATED_MARK = "quorvale:hydrated";

const loadAverage = watchLoadAverage();
const [app, bare, probe, bareStore, runsText = "9"] = process.argv.slice(2);
const runs = Number(runsText);
const { makeProfile, sleep, startDisplay, waitFor } = await realWindowHarness({
  files: {
    application: app,
    "bare window": bare,
    "load probe": probe,
    ...(bareStore ? { "bare window on the store": bareStore } : {}),
  },
});

async function childrenOf(pid) {
  const all = [];
  for (const entry of await readdir("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    const stat = await readFile(`/proc/${entry}/stat`, "utf8").catch(() => "");
    const parent = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
    if (parent === pid) all.push(Number(entry), ...(await childrenOf(Number(entry))));
  }
  return all;
}

async function residentKib(pid) {
  const status = await readFile(`/proc/${pid}/status`, "utf8").catch(() => "");
  return Number(/VmRSS:\s+(\d+)/.exec(status)?.[1] ?? 0);
}

async function once(binary, display, profile, mark) {
  const out = path.join(profile.root, "probe.txt");
  await rm(out, { force: true });
  const started = process.hrtime.bigint();
  const child = spawn(binary, [], {
    env: {
      ...process.env,
      ...profile.env(),
      DISPLAY: display,
      LD_PRELOAD: probe,
      QUORVALE_PROBE_OUT: out,
      QUORVALE_PROBE_MARK: mark ?? "",
    },
    stdio: "ignore",
  });
  try {
    const lines = await waitFor(
      async () => {
        const text = await readFile(out, "utf8").catch(() => "");
        const found = Object.fromEntries(
          text
            .split("\n")
            .filter(Boolean)
            .map((line) => [line.split(" ", 1)[0], line.split(" ").slice(1)]),
        );
        return found.loaded && found.ready ? found : null;
      },
      { timeout: 30000, interval: 5, what: binary },
    );
    const since = (ns) => Number(BigInt(ns) - started) / 1e6;
    await sleep(300); // let the helper processes settle before reading them
    let treeKib = await residentKib(child.pid);
    for (const pid of await childrenOf(child.pid)) treeKib += await residentKib(pid);
    const phases = JSON.parse(lines.ready.slice(1).join(" "));
    const ms = since(lines.ready[0]);
    // Exec to the navigation's start: the engine's own start-up, before the page has any say.
    phases.navigationStart = ms - phases.painted;
    return {
      ms,
      loadedMs: since(lines.loaded[0]),
      hostKib: Number(lines.loaded[1]),
      treeKib,
      phases,
    };
  } finally {
    child.kill("SIGKILL");
    await new Promise((resolve) => child.once("exit", resolve));
    await sleep(200);
  }
}

// Where the home page's time goes: the median moment of each step, in ms from the navigation's
// start.
const PHASES = [
  ["navigationStart", "exec → navigation start (engine start-up; ms since exec)"],
  ["documentFetched", "document received"],
  ["stylesLoaded", "style sheet loaded"],
  ["preloadsLoaded", "last preloaded module received"],
  ["quorvale:entry", "entry evaluated (script evaluation)"],
  ["scriptLoaded", "entry script's load event"],
  ["quorvale:page", "home page module ready"],
  ["domContentLoaded", "DOMContentLoaded"],
  ["first-contentful-paint", "first contentful paint (prerendered page)"],
  ["fontsLoaded", "last font loaded"],
  [HYDRATED_MARK, "hydrated"],
  ["painted", "next frame painted (style, layout, paint)"],
  ["loadEvent", "load event end"],
];

function printPhases(name, samples) {
  console.log(`${name} where the time goes (median ms from navigation start):`);
  for (const [key, name] of PHASES) {
    const values = samples.map((r) => r.phases[key]).filter((v) => typeof v === "number");
    if (values.length === 0) continue;
    console.log(`  ${name.padEnd(58)} ${median(values).toFixed(1).padStart(7)}`);
  }
}

const screen = await startDisplay();
const profiles = {
  app: await makeProfile(),
  bare: await makeProfile(),
  store: await makeProfile(),
};
try {
  // One unmeasured start each creates the profiles and warms the file cache.
  console.error(`startup: one start each to warm up, then ${runs} runs`);
  await once(app, screen.display, profiles.app, HYDRATED_MARK);
  await once(bare, screen.display, profiles.bare);
  if (bareStore) await once(bareStore, screen.display, profiles.store, HYDRATED_MARK);
  const results = { app: [], bare: [], store: [] };
  const ms = (samples) => `${samples.at(-1).ms.toFixed(1)} ms`;
  for (let i = 0; i < runs; i++) {
    results.app.push(await once(app, screen.display, profiles.app, HYDRATED_MARK));
    results.bare.push(await once(bare, screen.display, profiles.bare));
    if (bareStore) {
      results.store.push(await once(bareStore, screen.display, profiles.store, HYDRATED_MARK));
    }
    const store = bareStore ? `, bare window on the store ${ms(results.store)}` : "";
    console.error(
      `startup: run ${i + 1}/${runs}: application ${ms(results.app)}, bare window ` +
        `${ms(results.bare)}${store}`,
    );
  }
  const appMs = median(results.app.map((r) => r.ms));
  const bareMs = median(results.bare.map((r) => r.ms));
  const mib = (kib) => (kib / 1024).toFixed(1);
  console.log(`runs: ${runs} each, alternating, one Xvfb display`);
  console.log(`application  exec → home page hydrated and painted: median ${appMs.toFixed(1)} ms`);
  console.log(
    `bare window  exec → page painted:                    median ${bareMs.toFixed(1)} ms`,
  );
  console.log(`ratio: ${(appMs / bareMs).toFixed(2)}x (goal ≤ 1.20x)`);
  console.log(
    `application  exec → home page loaded: median ${median(results.app.map((r) => r.loadedMs)).toFixed(1)} ms`,
  );
  console.log(
    `bare window  exec → page loaded:      median ${median(results.bare.map((r) => r.loadedMs)).toFixed(1)} ms`,
  );
  printPhases("application ", results.app);
  printPhases("bare window ", results.bare);
  if (bareStore) {
    const storeMs = median(results.store.map((r) => r.ms));
    console.log(
      `bare window  exec → the same home page from the store: median ${storeMs.toFixed(1)} ms`,
    );
    console.log(
      `application against that: ${(appMs / storeMs).toFixed(2)}x (the host's own share)`,
    );
    printPhases("bare window on the store", results.store);
  }
  console.log(
    `application resident memory after load: host process ${mib(median(results.app.map((r) => r.hostKib)))} MiB, ` +
      `with the engine's processes ${mib(median(results.app.map((r) => r.treeKib)))} MiB`,
  );
  console.log(
    `bare window resident memory after load: host process ${mib(median(results.bare.map((r) => r.hostKib)))} MiB, ` +
      `with the engine's processes ${mib(median(results.bare.map((r) => r.treeKib)))} MiB`,
  );
  console.log(loadAverage());
} finally {
  await screen.stop();
  await profiles.app.remove();
  await profiles.bare.remove();
  await profiles.store.remove();
}
