// A record table at a size the storage holds: only rows near the window are in the document,
// yet every record is reachable by scrolling, and changes near the end are stored as they are
// for a short list.
import assert from "node:assert/strict";
import { test } from "node:test";

import { By, Key, TOOLS_PASSWORD, openApp, waitFor } from "./harness.mjs";

const COUNT = 5000;

const suppliers = Array.from({ length: COUNT }, (_, i) => ({
  id: 1700000000000 + i,
  name: `Supplier ${i}`,
  contact: `Contact ${i}`,
  email: i % 3 ? "" : `orders${i}@supplier${i}.example`,
  phone: `021 555 ${i}`,
}));

const settled = (app) =>
  waitFor(() => app.inPage(() => document.getAnimations().length === 0), {
    what: "animations to end",
  });

const rowOf = (app, company) =>
  waitFor(
    async () => (await app.driver.findElements(By.xpath(`//tbody/tr[td[1]="${company}"]`)))[0],
    { what: `the row of ${company}`, timeout: 15000 },
  );

const headerWidths = (app) =>
  app.inPage(() => Array.from(document.querySelectorAll("th"), (th) => th.offsetWidth));

// What holds focus: the control's text and the company of its row.
const focused = (app) =>
  waitFor(
    () =>
      app.inPage(() => {
        const at = document.activeElement;
        const row = at?.closest("tbody tr");
        return row ? `${at.textContent.trim()} in ${row.cells[0].textContent}` : null;
      }),
    { what: "focus in a row", timeout: 5000 },
  );

async function clickIn(app, company, name) {
  const button = await (
    await rowOf(app, company)
  ).findElement(By.xpath(`.//button[normalize-space()="${name}"]`));
  await app.driver.executeScript("arguments[0].scrollIntoView({ block: 'center' })", button);
  await button.click();
}

test("5,000 suppliers: the last scrolled to, one edited near the end, two deleted, Tab through rows", async (t) => {
  const app = await openApp(t);
  const text = JSON.stringify(suppliers);
  await app.inPage((value) => localStorage.setItem("suppliers", value), text);
  await app.openAt("/suppliers");
  await (
    await app.driver.findElement(By.css("input[type=password]"))
  ).sendKeys(TOOLS_PASSWORD, Key.ENTER);
  const table = await waitFor(async () => (await app.driver.findElements(By.css("table")))[0], {
    what: "the table",
  });
  assert.equal(await table.getAttribute("aria-rowcount"), String(COUNT + 1));
  const rendered = () => app.inPage(() => document.querySelectorAll("tbody tr").length);
  assert.ok((await rendered()) < 100, "only the rows near the window are in the document");
  const widths = await headerWidths(app);

  // The page's own scrollbar reaches the last record, which lies at the bottom of the page.
  await app.inPage(() => window.scrollTo(0, document.documentElement.scrollHeight));
  const last = await rowOf(app, `Supplier ${COUNT - 1}`);
  assert.equal(await last.getAttribute("aria-rowindex"), String(COUNT + 1));
  await waitFor(
    () =>
      app.inPage(() => {
        const row = document.querySelector(`tbody tr:last-child`);
        const bottom = row.getBoundingClientRect().bottom;
        return bottom > 0 && bottom <= window.innerHeight && row.cells.length === 5;
      }),
    { what: "the last row in view" },
  );
  assert.ok((await rendered()) < 100);
  assert.deepEqual(await headerWidths(app), widths, "the columns keep their widths");

  const edited = COUNT - 10;
  await clickIn(app, `Supplier ${edited}`, "Edit");
  const name = await waitFor(async () => (await app.driver.findElements(By.css("#name")))[0], {
    what: "the edit dialog",
  });
  await settled(app);
  await name.clear();
  await name.sendKeys("Edited Paper", Key.ENTER);
  await waitFor(
    async () => (await app.driver.findElements(By.css('[role="dialog"]'))).length === 0,
    {
      what: "the dialog to close",
    },
  );
  await rowOf(app, "Edited Paper");
  assert.equal(await focused(app), "Edit in Edited Paper");

  const deleted = COUNT - 5;
  await clickIn(app, `Supplier ${deleted}`, "Delete");
  await waitFor(async () => (await table.getAttribute("aria-rowcount")) === String(COUNT), {
    what: "the row to go",
  });
  assert.equal(await focused(app), `Delete in Supplier ${deleted + 1}`);

  // Tab walks on past the rows that were in the document, each scrolling into view in turn.
  await app.inPage(() => window.scrollTo(0, 0));
  await clickIn(app, "Supplier 0", "Delete");
  await waitFor(async () => (await table.getAttribute("aria-rowcount")) === String(COUNT - 1), {
    what: "the first row to go",
  });
  assert.equal(await focused(app), "Delete in Supplier 1");
  const tabs = 2 * 40;
  for (let i = 0; i < tabs; i++) await app.driver.actions().sendKeys(Key.TAB).perform();
  assert.equal(await focused(app), "Delete in Supplier 41");
  assert.ok(
    await app.inPage(() => {
      const { top, bottom } = document.activeElement.getBoundingClientRect();
      return top >= 0 && bottom <= window.innerHeight;
    }),
    "the focused row is in view",
  );
  for (let i = 0; i < 2; i++) {
    await app.driver.actions().keyDown(Key.SHIFT).sendKeys(Key.TAB).keyUp(Key.SHIFT).perform();
  }
  assert.equal(await focused(app), "Delete in Supplier 40");

  const expected = suppliers
    .filter((_, i) => i !== deleted && i !== 0)
    .map((record) =>
      record.id === suppliers[edited].id ? { ...record, name: "Edited Paper" } : record,
    );
  assert.equal(await app.inPage(() => localStorage.getItem("suppliers")), JSON.stringify(expected));
});
