// The launcher, its feedback form, and the suppliers and quotes pages in the real window.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  By,
  Key,
  ORIGIN,
  TOOLS_PASSWORD,
  markDocument,
  openApp,
  sameDocument,
  waitFor,
  waitForElement,
} from "./harness.mjs";

// The build's tools password unless it was built with another one.

const at = (app, route) =>
  waitFor(async () => (await app.driver.getCurrentUrl()) === `${ORIGIN}${route}`, {
    what: `the address ${route}`,
  });

const find = (app, css, what = css) => waitForElement(app.driver, By.css(css), { what });

const byText = (app, tag, text) =>
  waitFor(
    async () =>
      (await app.driver.findElements(By.xpath(`//${tag}[normalize-space()="${text}"]`)))[0],
    { what: `${tag} "${text}"` },
  );

// Dialogs zoom in first; a click lands once the element is in place.
const clickWhenReady = (element, what = "a click to land") =>
  waitFor(
    () =>
      element.click().then(
        () => true,
        () => false,
      ),
    { what },
  );

// Opening lists and dialogs animate; a click lands where it is meant to once they are still.
const settled = (app) =>
  waitFor(() => app.inPage(() => document.getAnimations().length === 0), {
    what: "animations to end",
  });

// Title and description, one line each (the close button's hidden name left out).
const toastText = (app) =>
  waitFor(
    () =>
      app.inPage(() => {
        const shown = document.querySelector('[data-slot="toast"][data-state="open"]');
        const parts = shown?.querySelectorAll(
          '[data-slot^="toast-"]:not([data-slot="toast-close"])',
        );
        return parts && Array.from(parts, (part) => part.innerText).join("\n");
      }),
    { what: "a toast" },
  );

const dismissToasts = (app) =>
  app.inPage(() =>
    document.querySelectorAll('[data-slot="toast-close"]').forEach((b) => b.click()),
  );

async function unlockPage(app, heading) {
  const field = await find(app, 'main input[placeholder="Enter password"]', "the page's lock");
  await field.sendKeys(TOOLS_PASSWORD, Key.ENTER);
  await byText(app, "*", heading);
}

async function openTile(app, title) {
  await clickWhenReady(await byText(app, "a", title), `the ${title} tile`);
  const dialog = await find(app, '[role="dialog"]', "the password dialog");
  // Read as text content: the dialog may still be fading in.
  assert.equal(
    await dialog.findElement(By.css("h2")).getAttribute("textContent"),
    `Enter Password for ${title}`,
  );
  return dialog;
}

const tableRows = (app, heading) =>
  app.inPage(
    (title) =>
      Array.from(
        Array.from(document.querySelectorAll("main h3, main [data-slot='card-title']"))
          .find((el) => el.textContent === title)
          .closest("[data-slot='card']")
          .querySelectorAll("tbody tr"),
        (row) => Array.from(row.cells, (cell) => cell.textContent).slice(0, 4),
      ),
    heading,
  );

test("a locked tile asks for the password and opens its tool without a full load", async (t) => {
  const app = await openApp(t);
  await markDocument(app);

  const dialog = await openTile(app, "Time Tracker");
  const field = await dialog.findElement(By.css('input[placeholder="Enter password"]'));
  await field.sendKeys("wrong", Key.ENTER);
  assert.match(await toastText(app), /Incorrect Password/);
  assert.equal(await app.driver.getCurrentUrl(), `${ORIGIN}/`);
  assert.equal(await field.getAttribute("value"), "wrong");

  // Erased as a person would, so the page's own state follows even for an empty password.
  const erase = Array.from("wrong", () => Key.BACK_SPACE);
  await field.sendKeys(...erase, TOOLS_PASSWORD, Key.ENTER);
  await at(app, "/time-tracking");
  await waitFor(
    async () => (await app.driver.findElements(By.css('[role="dialog"]'))).length === 0,
    {
      what: "the dialog to close",
    },
  );
  assert.equal(await sameDocument(app), true);
});

test("feedback ends in the error toast with the parse message and keeps the texts", async (t) => {
  const app = await openApp(t);
  await (await byText(app, "button", "Provide Feedback")).click();
  const name = await find(app, "#name");
  await clickWhenReady(name, "the name field");
  await name.sendKeys("Ann");
  await (await find(app, "#description")).sendKeys("The tiles are great");
  await (await byText(app, "button", "Submit Feedback")).click();

  // The web view's own words for a body that is not JSON: the home page came back.
  const parseMessage = await app.inPage(() =>
    new Response("<!DOCTYPE html>").json().then(
      () => "parsed",
      (error) => error.message,
    ),
  );
  assert.equal(await toastText(app), `Error\n${parseMessage}`);
  await byText(app, "button", "Submit Feedback");
  assert.equal(await name.getAttribute("value"), "Ann");
  assert.equal(
    await (await find(app, "#description")).getAttribute("value"),
    "The tiles are great",
  );
});

async function addSupplier(app, name, contact) {
  await (await byText(app, "button", "Add Supplier")).click();
  const dialog = await find(app, '[role="dialog"]', "the supplier dialog");
  const nameField = await dialog.findElement(By.id("name"));
  await clickWhenReady(nameField, "the company name field");
  await nameField.sendKeys(name);
  await dialog.findElement(By.id("contact")).sendKeys(contact);
  await dialog.findElement(By.id("phone")).sendKeys("555", Key.ENTER);
  await waitFor(
    async () => (await app.driver.findElements(By.css('[role="dialog"]'))).length === 0,
    {
      what: "the supplier dialog to close",
    },
  );
  await dismissToasts(app);
}

// Through the launcher's password, then the quotes page's own lock.
async function openQuotesFromLauncher(app) {
  const dialog = await openTile(app, "Quotes");
  await dialog
    .findElement(By.css('input[placeholder="Enter password"]'))
    .sendKeys(TOOLS_PASSWORD, Key.ENTER);
  await at(app, "/quotes");
  await unlockPage(app, "Quote History");
}

test("suppliers survive a restart, quotes are recorded against them, both pages lock again", async (t) => {
  const app = await openApp(t);
  await app.openAt("/suppliers");
  await unlockPage(app, "Suppliers");
  await addSupplier(app, "Acme Tapes", "Ann");
  await addSupplier(app, "Bolt Rolls", "Bob");
  assert.deepEqual(await tableRows(app, "Suppliers"), [
    ["Acme Tapes", "Ann", "", "555"],
    ["Bolt Rolls", "Bob", "", "555"],
  ]);

  assert.equal(await app.closeWindow(), 0);
  await app.start();
  await markDocument(app);
  await openQuotesFromLauncher(app);

  const choice = await find(app, 'main [role="combobox"]');
  await choice.click();
  const option = await byText(app, "*[@role='option']", "Bolt Rolls");
  await settled(app);
  await option.click();
  await waitFor(async () => (await choice.getAttribute("textContent")) === "Bolt Rolls", {
    what: "the choice",
  });
  await waitFor(
    async () => (await app.driver.findElements(By.css('[role="listbox"]'))).length === 0,
    {
      what: "the supplier list to close",
    },
  );
  await (await find(app, 'input[placeholder="Product Name"]')).sendKeys("Kraft Tape");
  await (await find(app, 'input[placeholder="Price"]')).sendKeys("12.5", Key.ENTER);
  assert.match(await toastText(app), /Quote Added/);
  const [quote] = await tableRows(app, "Quote History");
  assert.deepEqual(quote.slice(0, 3), ["Bolt Rolls", "Kraft Tape", "$12.50"]);
  assert.match(quote[3], /^\d{4}-\d{2}-\d{2}$/);

  // Over to the suppliers on the client: both are there once the page is unlocked again.
  await (await byText(app, "a", "Manage Suppliers")).click();
  await at(app, "/suppliers");
  await find(app, 'main input[placeholder="Enter password"]', "the suppliers lock");
  await unlockPage(app, "Suppliers");
  assert.deepEqual(
    (await tableRows(app, "Suppliers")).map((row) => row[0]),
    ["Acme Tapes", "Bolt Rolls"],
  );

  // Back through the launcher: the quotes page asks again and still holds the quote.
  await (await find(app, "header a[href='/']")).click();
  await at(app, "/");
  await openQuotesFromLauncher(app);
  assert.equal((await tableRows(app, "Quote History")).length, 1);
  assert.equal(await sameDocument(app), true);
});

test("a damaged quotes list is kept aside and the page stays up", async (t) => {
  const app = await openApp(t);
  await app.inPage(() => localStorage.setItem("quotes", "[{broken"));
  await app.openAt("/quotes");
  assert.match(await toastText(app), /could not be read/);
  await unlockPage(app, "Quote History");
  assert.deepEqual(await tableRows(app, "Quote History"), []);
  const kept = await app.inPage(() =>
    Object.keys(localStorage)
      .filter((key) => key.startsWith("quotes.backup-"))
      .map((key) => localStorage.getItem(key)),
  );
  assert.deepEqual(kept, ["[{broken"]);
});
