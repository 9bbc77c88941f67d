// Keys and buttons as the X server sends them, which WebDriver's own actions bypass: the
// toolkit's own name for Shift+Tab, and the middle and right buttons on a dialog's overlay.
import assert from "node:assert/strict";
import { test } from "node:test";

import { By, WINDOW_TITLE, openApp, waitFor, xWindow } from "./harness.mjs";

const keys = (app, ...combos) => xWindow(app.display, "keys", WINDOW_TITLE, ...combos);

// Types `combo` and waits until the page has seen each of its keys come up again, so what the
// keys do has been done.
async function press(app, combo) {
  await app.inPage(() => {
    if (window.keysUp === undefined) addEventListener("keyup", () => window.keysUp++, true);
    window.keysUp = 0;
  });
  await keys(app, combo);
  const count = combo.split("+").length;
  await waitFor(() => app.inPage((count) => window.keysUp >= count, count), {
    what: `the page to see ${combo}`,
  });
}

const settled = (app) =>
  waitFor(() => app.inPage(() => document.getAnimations().length === 0), {
    what: "animations to end",
  });

async function clickAt(app, xpath) {
  const element = await waitFor(async () => (await app.driver.findElements(By.xpath(xpath)))[0], {
    what: xpath,
  });
  await element.click();
  await settled(app);
}

const clickText = (app, tag, text) => clickAt(app, `//${tag}[normalize-space()="${text}"]`);

// Marks the controls Tab reaches inside `scope` (the whole page without one) in order, focuses
// the one at `start` and answers how many there are.
const markTabStops = (app, scope, start) =>
  app.inPage(
    (scope, start) => {
      const root = scope ? document.querySelector(scope) : document.body;
      const stops = [...root.querySelectorAll("a[href], button, input, textarea, [tabindex]")]
        .filter((e) => e.tabIndex >= 0 && !e.disabled && e.getClientRects().length > 0)
        .filter((e) => !e.closest("[aria-hidden=true]"));
      document.querySelectorAll("[data-stop]").forEach((e) => delete e.dataset.stop);
      stops.forEach((e, i) => (e.dataset.stop = String(i)));
      stops.at(start).focus();
      return stops.length;
    },
    scope,
    start,
  );

// The mark of the focused control (-1: one without a mark), and whether it lies in `scope`.
const focusedStop = (app, scope) =>
  app.inPage(
    (scope) => ({
      stop: Number(document.activeElement?.dataset.stop ?? -1),
      inside: Boolean(scope && document.activeElement?.closest(scope)),
    }),
    scope,
  );

const dialogs = [
  [
    "the catalog's product details",
    "/product-catalog",
    (app) => clickAt(app, '//button[.//span[normalize-space()="T1250"]]'),
  ],
  [
    "the changelog",
    "/",
    async (app) => {
      await (await app.driver.findElement(By.css("header button"))).click();
      await clickText(app, "button", "View Full Changelog");
    },
  ],
  ["the tools password", "/", (app) => clickText(app, "a", "Quotes")],
  ["the feedback form", "/", (app) => clickText(app, "button", "Provide Feedback")],
];

test("the page sees Shift+Tab as Tab with Shift, and the engine still moves focus back", async (t) => {
  const app = await openApp(t);
  await app.inPage(() => {
    window.seen = [];
    for (const type of ["keydown", "keyup"]) {
      addEventListener(
        type,
        (e) => e.code === "Tab" && window.seen.push([type, e.key, e.shiftKey]),
      );
    }
  });
  assert.ok((await markTabStops(app, null, 3)) > 3);
  await keys(app, "shift+Tab");
  await waitFor(async () => (await app.inPage(() => window.seen)).length === 2, {
    what: "Shift+Tab to reach the page",
  });
  assert.deepEqual(await app.inPage(() => window.seen), [
    ["keydown", "Tab", true],
    ["keyup", "Tab", true],
  ]);
  assert.deepEqual(await focusedStop(app, null), { stop: 2, inside: false });
});

test("Shift+Tab wraps from the first control of each dialog to its last", async (t) => {
  const app = await openApp(t);
  const dialog = '[role="dialog"]';
  for (const [name, route, open] of dialogs) {
    await app.openAt(route);
    await open(app);
    await waitFor(() => app.inPage(() => Boolean(document.querySelector('[role="dialog"]'))), {
      what: name,
    });
    await settled(app);
    const count = await markTabStops(app, dialog, 0);
    assert.ok(count >= 2, name);
    await press(app, "shift+Tab");
    assert.deepEqual(await focusedStop(app, dialog), { stop: count - 1, inside: true }, name);
    await press(app, "shift+Tab");
    assert.deepEqual(await focusedStop(app, dialog), { stop: count - 2, inside: true }, name);
  }
});

test("Shift+Tab leaves a tab list backwards", async (t) => {
  const app = await openApp(t);
  for (const route of ["/pricing-calculator", "/time-tracking"]) {
    await app.openAt(route);
    const list = 'main [role="tablist"]';
    await waitFor(() => app.inPage((list) => Boolean(document.querySelector(list)), list), {
      what: `the tab list of ${route}`,
    });
    await settled(app);
    // Focus given to the list itself goes on to its active tab, as when Tab enters the list.
    await markTabStops(app, null, 0);
    const before = await app.inPage((list) => {
      document.querySelector(list).focus();
      return Number(document.querySelector(list).dataset.stop) - 1;
    }, list);
    assert.ok(
      await app.inPage(() => document.activeElement.getAttribute("aria-selected") === "true"),
      route,
    );
    await press(app, "shift+Tab");
    assert.deepEqual(await focusedStop(app, list), { stop: before, inside: false }, route);
  }
});

test("after F8, Tab and Shift+Tab move through the toast and out of its list", async (t) => {
  const app = await openApp(t, { route: "/mail-format" });
  await clickText(app, "button", "Copy to Clipboard");
  const region = '[role="region"]';
  await waitFor(() => app.inPage(() => Boolean(document.querySelector("[data-slot=toast]"))), {
    what: "the toast",
  });
  const where = () =>
    app.inPage(
      (region) => ({
        slot: document.activeElement?.dataset.slot ?? document.activeElement?.tagName,
        inRegion: Boolean(document.activeElement?.closest(region)),
      }),
      region,
    );
  await press(app, "F8");
  assert.deepEqual(await where(), { slot: "toast-viewport", inRegion: true });
  await press(app, "Tab");
  assert.deepEqual(await where(), { slot: "toast", inRegion: true });
  await press(app, "Tab");
  assert.deepEqual(await where(), { slot: "toast-close", inRegion: true });
  await press(app, "shift+Tab");
  assert.deepEqual(await where(), { slot: "toast", inRegion: true });
  await press(app, "shift+Tab");
  assert.equal((await where()).inRegion, false);
});

test("only a plain primary press on a dialog's overlay closes it, not the middle or right button", async (t) => {
  const app = await openApp(t, { route: "/product-catalog" });
  const [name, , open] = dialogs[0];
  const isOpen = () => app.inPage(() => Boolean(document.querySelector('[role="dialog"]')));
  const opened = async () => {
    await open(app);
    await waitFor(isOpen, { what: name });
    await settled(app);
  };
  // The window's top-left corner lies under the overlay, clear of the panel. X numbers the
  // buttons from 1, the page from 0; two frames after the page has the press, a dialog it
  // closed is gone.
  const pressCorner = async (button) => {
    await app.inPage(() => {
      if (window.pressed === undefined) {
        addEventListener("pointerdown", (e) => window.pressed.push(e.button), true);
      }
      window.pressed = [];
    });
    await xWindow(app.display, "click", WINDOW_TITLE, "10", "10", button);
    await waitFor(() => app.inPage((b) => window.pressed.includes(b), Number(button) - 1), {
      what: `the page to see button ${button}`,
    });
    await app.inPage(
      () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
    );
  };

  await opened();
  await pressCorner("2");
  assert.ok(await isOpen(), "the middle button");
  await pressCorner("1");
  await waitFor(async () => !(await isOpen()), { what: "the dialog to close" });

  await opened();
  await pressCorner("3");
  // Its context menu takes the Escape that closes it; the page does not see that key.
  await keys(app, "Escape");
  assert.ok(await isOpen(), "the right button");
});
