// Times a Link click to the new page painted in the real window, with the route's payload
// prefetched and without, beside a full document load of the same route, in one run, and
// prints the medians (goal: prefetched client navigation at most 20 ms).
// Usage: [QUORVALE_BINARY=<executable>] QUORVALE_IDENTIFIER=<identifier> \
//   QUORVALE_PRODUCT_NAME=<product name> node bench/navigation/run.mjs [rounds]
// The identifier and product name are the top CMakeLists.txt's; the executable defaults to
// build/quorvale. Each round starts from a freshly loaded "/procedures" and goes to
// "/procedures/ra-forms" through its "View detailed procedure" link.
import { spawn } from "node:child_process";

import { watchLoadAverage } from "../load-average.mjs";
import { median } from "../median.mjs";
import { whenPainted } from "../painted-frame.mjs";
import { realWindowHarness } from "../real-window.mjs";

const loadAverage = watchLoadAverage();
const { ORIGIN, openApp, sleep, waitFor } = await realWindowHarness();

const rounds = Number(process.argv[2] ?? 15);
const FROM = "/procedures";
const TO = "/procedures/ra-forms";
const ARRIVED = "important-notes";

// In the page: the time from `start` to the first frame that shows the target's text.
function measureInPage(arrived, prefetched) {
  const trigger = document.querySelector("main h3 > button[aria-expanded='false']");
  const painted = (start) =>
    new Promise((resolve) => {
      const check = () => {
        if (!document.getElementById(arrived)) return false;
        whenPainted((at) => resolve({ ms: at - start, clicked: performance.timeOrigin + start }));
        return true;
      };
      const observer = new MutationObserver(() => check() && observer.disconnect());
      observer.observe(document.body, { childList: true, subtree: true });
    });
  const follow = () => {
    const link = [...document.querySelectorAll("main a")].find(
      (a) => a.textContent.trim() === "View detailed procedure",
    );
    performance.mark("navigation-click");
    const start = performance.now();
    const done = painted(start);
    link.click();
    return done;
  };
  trigger.click();
  // Clicked in the same task, before the link's viewport prefetch can start; or after it ended.
  if (!prefetched) return follow();
  return new Promise((resolve) => setTimeout(() => resolve(follow()), 600));
}

async function loadFrom(app) {
  await app.driver.get(`${ORIGIN}${FROM}`);
  await app.waitForLoad(`${ORIGIN}${FROM}`);
  await sleep(300);
}

// What the user sees: the screen's updates, from QUORVALE_SCREEN_UPDATES (the bench_navigation
// target builds it). A client navigation is on screen at the first update of at least a quarter
// of the window after the click.
function watchScreen(display) {
  const tool = process.env.QUORVALE_SCREEN_UPDATES;
  if (!tool) {
    console.error("navigation: QUORVALE_SCREEN_UPDATES is not set: no row for the screen's update");
    return null;
  }
  const updates = [];
  const child = spawn(tool, [], { env: { ...process.env, DISPLAY: display } });
  let pending = "";
  child.stdout.on("data", (data) => {
    const lines = (pending + data).split("\n");
    pending = lines.pop();
    for (const line of lines) {
      const [at, width, height] = line.split(" ").map(Number);
      if (width * height >= (800 * 600) / 4) updates.push(at);
    }
  });
  return {
    samples: [],
    shownAfter: (clicked) => {
      const at = updates.find((update) => update > clicked);
      return at === undefined ? null : at - clicked;
    },
    stop: () => child.kill(),
  };
}

// The probe goes into the page's script beside the measurement, which calls it.
const measure = (app, prefetched) =>
  app.inPage(
    `(arrived, prefetched) => {
       const whenPainted = ${whenPainted};
       return (${measureInPage})(arrived, prefetched);
     }`,
    ARRIVED,
    prefetched,
  );

async function clientRound(app, prefetched, screen) {
  await loadFrom(app);
  const { ms, clicked } = await measure(app, prefetched);
  if (screen) {
    await sleep(200); // the screen's update may come after the page's frame
    const shown = screen.shownAfter(clicked);
    if (shown !== null) screen.samples.push(shown);
  }
  return ms;
}

async function fullLoadRound(app) {
  await loadFrom(app);
  await app.inPage((to) => {
    sessionStorage.setItem("bench-start", String(performance.timeOrigin + performance.now()));
    location.assign(to);
  }, TO);
  await app.waitForLoad(`${ORIGIN}${TO}`);
  return waitFor(
    () =>
      app.inPage(() => {
        const paint = performance.getEntriesByName("first-contentful-paint")[0];
        const start = Number(sessionStorage.getItem("bench-start"));
        return paint ? performance.timeOrigin + paint.startTime - start : null;
      }),
    { what: "the first contentful paint" },
  );
}

const app = await openApp(null);
const screen = watchScreen(app.screen.display);
try {
  const samples = { prefetched: [], fetched: [], full: [] };
  // One unmeasured round of each warms the engine's caches.
  console.error(`navigation: one round to warm up, then ${rounds} rounds`);
  await clientRound(app, true);
  await fullLoadRound(app);
  const ms = (values) => `${values.at(-1).toFixed(1)} ms`;
  for (let i = 0; i < rounds; i++) {
    samples.prefetched.push(await clientRound(app, true, screen));
    samples.fetched.push(await clientRound(app, false));
    samples.full.push(await fullLoadRound(app));
    console.error(
      `navigation: round ${i + 1}/${rounds}: prefetched ${ms(samples.prefetched)}, fetched on ` +
        `click ${ms(samples.fetched)}, full load ${ms(samples.full)}`,
    );
  }
  const rows = [
    ["client navigation, payload prefetched", samples.prefetched],
    ["client navigation, payload fetched on click", samples.fetched],
    ["full document load", samples.full],
    ["prefetched, click to the screen updated", screen?.samples ?? []],
  ]
    .filter(([, values]) => values.length > 0)
    .map(([name, values]) => [name, median(values), Math.min(...values)]);
  console.log(`${FROM} -> ${TO}, ${rounds} rounds, click to painted (median, fastest):`);
  for (const [name, mid, fastest] of rows) {
    console.log(
      `  ${name.padEnd(46)} ${mid.toFixed(1).padStart(7)} ms ${fastest.toFixed(1).padStart(7)} ms`,
    );
  }
  const [prefetched, , full] = rows.map((row) => row[1]);
  console.log(`  prefetched / full load: ${(prefetched / full).toFixed(2)}`);
  console.log(`  goal (prefetched <= 20 ms): ${prefetched <= 20 ? "met" : "not met"}`);
  console.log(`  ${loadAverage()}`);
} finally {
  screen?.stop();
  await app.stop();
}
