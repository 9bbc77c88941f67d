// The page's process can end under the window (a crash, the memory limit, a kill): the window
// shows the route again with its records, and after a second end soon after, the application's
// own page with "Reload" instead of loading in a loop; that page comes back whenever its own
// process ends, later each time while it keeps ending, and "Reload" never stops answering.
import assert from "node:assert/strict";
import { test } from "node:test";

import { pageProcesses, openAttachedApp } from "./attached-app.mjs";
import {
  By,
  ORIGIN,
  WINDOW_TITLE,
  openApp,
  signalProcess,
  sleep,
  waitFor,
  waitForElement,
  xWindow,
} from "./harness.mjs";
import { namesShown, unlockSuppliers } from "./suppliers-page.mjs";

const STOPPED_PAGE = `${ORIGIN}/page-stopped.html`;

const suppliers = [
  { id: 1700000000001, name: "Acme Tapes", contact: "Ann", email: "", phone: "" },
  { id: 1700000000002, name: "Bolt Rolls", contact: "Bob", email: "", phone: "" },
];

// Kills every page process of the app and returns their pids.
function killPages(app) {
  const pids = pageProcesses(app.pid);
  assert.ok(pids.length > 0, "the app has a page process");
  for (const pid of pids) signalProcess(pid, "SIGKILL");
  return pids;
}

// Ends the app's page processes, each end 3 s after the one before; `endAndReattach` also waits
// for the page that comes next and returns its address.
function pageEnds(app) {
  let lastEnd = 0;
  const endPage = async () => {
    await sleep(lastEnd + 3000 - Date.now());
    const ended = killPages(app);
    lastEnd = Date.now();
    return ended;
  };
  const endAndReattach = async () => {
    const ended = await endPage();
    // A session opened while no page runs would drive nothing.
    await waitFor(() => pageProcesses(app.pid).some((pid) => !ended.includes(pid)), {
      what: "a new page process",
    });
    await app.reattach();
    return app.loadedUrl();
  };
  return { endPage, endAndReattach };
}

const names = suppliers.map((supplier) => supplier.name);

async function shownSuppliers(app) {
  await unlockSuppliers(app);
  return namesShown(app, names);
}

async function openSuppliersWithRecords(t) {
  const app = await openAttachedApp(t);
  await app.inPage((text) => localStorage.setItem("suppliers", text), JSON.stringify(suppliers));
  await app.openAt("/suppliers");
  return app;
}

test("a page process that ends once gives back the route with its records", async (t) => {
  const app = await openSuppliersWithRecords(t);
  killPages(app);

  await app.reattach();
  assert.equal(await app.loadedUrl(), `${ORIGIN}/suppliers`);
  assert.deepEqual(await shownSuppliers(app), names);
  assert.match(
    app.stderr(),
    /^the page's process ended \(it crashed\): loading \S+\/suppliers again$/m,
  );
});

test("a page process that ends twice in a row leaves the page with Reload, which brings the route back", async (t) => {
  const app = await openSuppliersWithRecords(t);
  killPages(app);
  // Again once the route is back: a process killed while it starts takes the engine down with
  // it, which no real crash does.
  await app.reattach();
  assert.equal(await app.loadedUrl(), `${ORIGIN}/suppliers`);
  killPages(app);

  await app.reattach();
  const shown = await app.loadedUrl();
  assert.equal(shown, `${STOPPED_PAGE}?route=/suppliers`);
  const reload = await waitForElement(app.driver, By.xpath('//button[normalize-space()="Reload"]'));
  assert.ok(
    (await app.driver.findElement(By.css("h1")).getText()).includes("stopped"),
    "the page says the page stopped",
  );
  await reload.click();
  await app.waitForLoad(`${ORIGIN}/suppliers`);
  assert.deepEqual(await shownSuppliers(app), names);
  assert.match(app.stderr(), /ended \(it crashed\) again within 10 s: showing \S+page-stopped/);
});

test("a third end, the stopped page's own, shows that page again, and a real click on Reload brings the route back", async (t) => {
  const app = await openSuppliersWithRecords(t);
  const { endAndReattach: endPage } = pageEnds(app);
  assert.equal(await endPage(), `${ORIGIN}/suppliers`);
  assert.equal(await endPage(), `${STOPPED_PAGE}?route=/suppliers`);
  assert.equal(await endPage(), `${STOPPED_PAGE}?route=/suppliers`);
  assert.match(
    app.stderr(),
    /ended \(it crashed\) while showing \S+page-stopped\S+: showing it again/,
  );

  // Through the X server, as a mouse would: no driver's click stands in for the person's.
  const reload = await waitForElement(app.driver, By.css("#reload"));
  const { x, y, width, height } = await reload.getRect();
  const middle = [x + width / 2, y + height / 2].map((value) => String(Math.round(value)));
  await xWindow(app.display, "click", WINDOW_TITLE, ...middle);
  await app.waitForLoad(`${ORIGIN}/suppliers`);
  assert.deepEqual(await shownSuppliers(app), names);
});

test("a stopped page that keeps ending comes back later each time, and a press meanwhile loads the route at once", async (t) => {
  const app = await openSuppliersWithRecords(t);
  const { endPage, endAndReattach } = pageEnds(app);
  assert.equal(await endAndReattach(), `${ORIGIN}/suppliers`);
  assert.equal(await endAndReattach(), `${STOPPED_PAGE}?route=/suppliers`);
  assert.equal(await endAndReattach(), `${STOPPED_PAGE}?route=/suppliers`);

  // The second end of the stopped page waits twice as long as the first; a press through the
  // X server in the window meanwhile, where "Reload" was, loads the route at once.
  await endPage();
  await waitFor(() => /showing it again in 2 s$/m.test(app.stderr()), { what: "the longer pause" });
  const [width, height] = (await xWindow(app.display, "size")).trim().split(/\s+/).map(Number);
  await xWindow(app.display, "click", WINDOW_TITLE, String(width >> 1), String(height >> 1));
  await waitFor(() => pageProcesses(app.pid).length > 0, { what: "a new page process" });
  await app.reattach();
  assert.equal(await app.loadedUrl(), `${ORIGIN}/suppliers`);
  // The pause was called off: the stopped page does not replace the route once it is over.
  await sleep(3000);
  assert.equal(await app.loadedUrl(), `${ORIGIN}/suppliers`);
  assert.deepEqual(await shownSuppliers(app), names);
  const pauses = [...app.stderr().matchAll(/showing it again in (\d+) s$/gm)].map((m) => m[1]);
  assert.deepEqual(pauses, ["1", "2"]);
  assert.match(app.stderr(), /^a press while the stopped page was away: loading \S+\/suppliers$/m);
});

test("the page with Reload goes back only to a path of the application", async (t) => {
  const app = await openApp(t);
  const cases = [
    ["/quotes?from=stop#top", `${ORIGIN}/quotes?from=stop#top`],
    ["//example.com/suppliers", `${ORIGIN}/`],
    ["https://example.com/", `${ORIGIN}/`],
    ["javascript:document.title='x'", `${ORIGIN}/`],
    ["quotes", `${ORIGIN}/`],
  ];
  for (const [route, expected] of cases) {
    await app.driver.get(`${STOPPED_PAGE}?route=${encodeURIComponent(route)}`);
    await (await waitForElement(app.driver, By.css("#reload"))).click();
    await waitFor(async () => (await app.driver.getCurrentUrl()) === expected, {
      what: `${route} to lead to ${expected}`,
    });
  }
});
