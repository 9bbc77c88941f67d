// Start-up benchmark: exec → first page load finished, median of several runs, for the
// application and for a bare WebKitGTK window, alternating in one Xvfb run; then the ratio and
// the application's resident memory once its home page has loaded.
//   node run.mjs <quorvale> <bare window> <load probe .so> [<bare window on the store> [runs]]
// The third program, when given, is the bare window serving the application's home page from
// its store: the application minus that is the host's own cost.
import { spawn } from "node:child_process";
import { readFile, readdir, rm } from "node:fs/promises";
import path from "node:path";

import { makeProfile, sleep, startDisplay, waitFor } from "../../e2e/harness.mjs";

const [app, bare, probe, bareStore, runsText = "9"] = process.argv.slice(2);
const runs = Number(runsText);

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

async function once(binary, display, profile) {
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
    },
    stdio: "ignore",
  });
  try {
    const text = await waitFor(() => readFile(out, "utf8").catch(() => ""), {
      timeout: 30000,
      interval: 5,
      what: binary,
    });
    const [finished, hostKib] = text.trim().split(" ").map(Number);
    await sleep(300); // let the helper processes settle before reading them
    let treeKib = await residentKib(child.pid);
    for (const pid of await childrenOf(child.pid)) treeKib += await residentKib(pid);
    return { ms: Number(BigInt(finished) - started) / 1e6, hostKib, treeKib };
  } finally {
    child.kill("SIGKILL");
    await new Promise((resolve) => child.once("exit", resolve));
    await sleep(200);
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const screen = await startDisplay();
const profiles = {
  app: await makeProfile(),
  bare: await makeProfile(),
  store: await makeProfile(),
};
try {
  // One unmeasured start each creates the profiles and warms the file cache.
  await once(app, screen.display, profiles.app);
  await once(bare, screen.display, profiles.bare);
  if (bareStore) await once(bareStore, screen.display, profiles.store);
  const results = { app: [], bare: [], store: [] };
  for (let i = 0; i < runs; i++) {
    results.app.push(await once(app, screen.display, profiles.app));
    results.bare.push(await once(bare, screen.display, profiles.bare));
    if (bareStore) results.store.push(await once(bareStore, screen.display, profiles.store));
  }
  const appMs = median(results.app.map((r) => r.ms));
  const bareMs = median(results.bare.map((r) => r.ms));
  const mib = (kib) => (kib / 1024).toFixed(1);
  console.log(`runs: ${runs} each, alternating, one Xvfb display`);
  console.log(`application  exec → home page loaded: median ${appMs.toFixed(1)} ms`);
  console.log(`bare window  exec → page loaded:      median ${bareMs.toFixed(1)} ms`);
  console.log(`ratio: ${(appMs / bareMs).toFixed(2)}x (goal ≤ 1.20x)`);
  if (bareStore) {
    const storeMs = median(results.store.map((r) => r.ms));
    console.log(
      `bare window  exec → the same home page from the store: median ${storeMs.toFixed(1)} ms`,
    );
    console.log(
      `application against that: ${(appMs / storeMs).toFixed(2)}x (the host's own share)`,
    );
  }
  console.log(
    `application resident memory after load: host process ${mib(median(results.app.map((r) => r.hostKib)))} MiB, ` +
      `with the engine's processes ${mib(median(results.app.map((r) => r.treeKib)))} MiB`,
  );
  console.log(
    `bare window resident memory after load: host process ${mib(median(results.bare.map((r) => r.hostKib)))} MiB, ` +
      `with the engine's processes ${mib(median(results.bare.map((r) => r.treeKib)))} MiB`,
  );
} finally {
  await screen.stop();
  await profiles.app.remove();
  await profiles.bare.remove();
  await profiles.store.remove();
}
