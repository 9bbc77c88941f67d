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

// The catalog's product details, open and settled; answers whether a dialog is still open.
async function openDetails(app) {
  const [name, , open] = dialogs[0];
  await open(app);
  const isOpen = () => app.inPage(() => Boolean(document.querySelector('[role="dialog"]')));
  await waitFor(isOpen, { what: name });
  await settled(app);
  return isOpen;
}

// Presses `button` at the window's top-left corner, which lies under a dialog's overlay, clear of
// its panel, and answers the `buttons` of the page's pointerdown for it. X numbers the buttons
// from 1, the page from 0; two frames after the page has the press, a dialog it closed is gone.
async function pressCorner(app, button) {
  await app.inPage(() => {
    if (window.pressed === undefined) {
      addEventListener("pointerdown", (e) => window.pressed.push([e.button, e.buttons]), true);
    }
    window.pressed = [];
  });
  await xWindow(app.display, "click", WINDOW_TITLE, "10", "10", button);
  const buttons = await waitFor(
    () =>
      app.inPage((b) => window.pressed.find(([button]) => button === b)?.[1], Number(button) - 1),
    { what: `the page to see button ${button} go down` },
  );
  await app.inPage(
    () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
  );
  return buttons;
}

test("only a plain primary press on a dialog's overlay closes it, not the middle button", async (t) => {
  const app = await openApp(t, { route: "/product-catalog" });
  const isOpen = await openDetails(app);
  await pressCorner(app, "2");
  assert.ok(await isOpen(), "the middle button");
  await pressCorner(app, "1");
  await waitFor(async () => !(await isOpen()), { what: "the dialog to close" });
});

// The right button comes up on its context menu, out of the engine's sight. The menu takes the
// Escape or the click that closes it, and the page keeps its dialog; the page's next primary
// press must still be a press of its own, not a second button held with the right one.
const menuDismissals = [
  ["Escape", (app) => keys(app, "Escape")],
  [
    "a click beside the menu",
    async (app) => {
      const [width, height] = (await xWindow(app.display, "size", WINDOW_TITLE)).split(" ");
      await xWindow(app.display, "click", WINDOW_TITLE, String(width - 10), String(height - 10));
    },
  ],
];

test("the right button's menu leaves a dialog open, and one primary press after it closes the dialog", async (t) => {
  const app = await openApp(t, { route: "/product-catalog" });
  await app.inPage(() => {
    window.ups = [];
    addEventListener("pointerup", (e) => window.ups.push([e.button, e.buttons]), true);
  });
  // The page loses focus to the menu while it is up.
  const menuUp = (up) =>
    waitFor(() => app.inPage((up) => document.hasFocus() !== up, up), {
      what: `the context menu to ${up ? "open" : "close"}`,
    });
  for (const [name, dismiss] of menuDismissals) {
    const isOpen = await openDetails(app);
    await app.inPage(() => (window.ups = []));
    assert.equal(await pressCorner(app, "3"), 2, name);
    await menuUp(true);
    await dismiss(app);
    await menuUp(false);
    assert.ok(await isOpen(), name);
    assert.equal(await pressCorner(app, "1"), 1, name);
    await waitFor(async () => !(await isOpen()), { what: `the dialog to close after ${name}` });
    await waitFor(() => app.inPage(() => window.ups.length >= 2), { what: "both buttons up" });
    assert.deepEqual(
      await app.inPage(() => window.ups),
      [
        [2, 0],
        [0, 0],
      ],
      name,
    );
  }
});
