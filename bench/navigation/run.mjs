// Times a Link click to the new page painted in the real window, with the route's payload
// prefetched and without, beside a full document load of the same route, in one run, and
// prints the medians (goal: prefetched client navigation at most 20 ms).
// Usage: QUORVALE_BINARY=<executable> node bench/navigation/run.mjs [rounds]
// The executable defaults to build/quorvale. Each round starts from a freshly loaded
// "/procedures" and goes to "/procedures/ra-forms" through its "View detailed procedure" link.
import { watchLoadAverage } from "../load-average.mjs";
import { realWindowHarness } from "../real-window.mjs";

const loadAverage = watchLoadAverage();
const { ORIGIN, openApp, sleep, waitFor } = await realWindowHarness();

const rounds = Number(process.argv[2] ?? 15);
const FROM = "/procedures";
const TO = "/procedures/ra-forms";
const ARRIVED = "important-notes";

// In the page: the time from `start` to the first frame that shows the target's text.
// A frame is painted once its animation-frame callbacks have run and the task after them starts.
function measureInPage(arrived, prefetched) {
  const trigger = document.querySelector("main h3 > button[aria-expanded='false']");
  const painted = (start) =>
    new Promise((resolve) => {
      const check = () => {
        if (!document.getElementById(arrived)) return false;
        requestAnimationFrame(() => {
          const channel = new MessageChannel();
          channel.port1.onmessage = () => resolve(performance.now() - start);
          channel.port2.postMessage(null);
        });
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

async function clientRound(app, prefetched) {
  await loadFrom(app);
  return app.inPage(measureInPage, ARRIVED, prefetched);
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

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

const app = await openApp(null);
try {
  const samples = { prefetched: [], fetched: [], full: [] };
  // One unmeasured round of each warms the engine's caches.
  await clientRound(app, true);
  await fullLoadRound(app);
  for (let i = 0; i < rounds; i++) {
    samples.prefetched.push(await clientRound(app, true));
    samples.fetched.push(await clientRound(app, false));
    samples.full.push(await fullLoadRound(app));
  }
  const rows = [
    ["client navigation, payload prefetched", samples.prefetched],
    ["client navigation, payload fetched on click", samples.fetched],
    ["full document load", samples.full],
  ].map(([name, values]) => [name, median(values), Math.min(...values)]);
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
  await app.stop();
}
