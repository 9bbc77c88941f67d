// A record table at a size the storage holds: only rows near the window are in the document,
// yet every record is reachable by scrolling, and changes near the end are stored as they are
// for a short list.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  By,
  Key,
  TOOLS_PASSWORD,
  WINDOW_TITLE,
  openApp,
  sleep,
  waitFor,
  xWindow,
} from "./harness.mjs";

const COUNT = 5000;

const suppliers = Array.from({ length: COUNT }, (_, i) => ({
  id: 1700000000000 + i,
  name: `Supplier ${i}`,
  contact: `Contact ${i}`,
  email: i % 3 ? "" : `orders${i}@supplier${i}.example`,
  phone: `021 555 ${i}`,
}));

const quotes = Array.from({ length: COUNT }, (_, i) => ({
  id: 1700000000000 + i,
  supplierName: suppliers[i % 50].name,
  productName: `Product ${i}`,
  price: (i % 1000) + 0.25,
  date: "2026-01-02",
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

  const edited = COUNT - 6;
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

  const deleted = COUNT - 3;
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

// Where the window stands once the engine's scroll has come to rest, with the places of the rows
// wholly in view.
async function restingView(app) {
  let last = null;
  for (;;) {
    await sleep(250);
    const view = await app.inPage(() => {
      const shown = [...document.querySelectorAll("tbody tr[aria-rowindex]")].filter((row) => {
        const { top, bottom } = row.getBoundingClientRect();
        return top >= 0 && bottom <= window.innerHeight;
      });
      return {
        y: window.scrollY,
        end: document.documentElement.scrollHeight - window.innerHeight,
        first: Number(shown[0]?.getAttribute("aria-rowindex")) - 2,
        last: Number(shown.at(-1)?.getAttribute("aria-rowindex")) - 2,
      };
    });
    if (last && view.y === last.y && view.end === last.end) return view;
    last = view;
  }
}

const keyPress = async (app, key) => {
  await xWindow(app.display, "keys", WINDOW_TITLE, key);
  return restingView(app);
};

// The suppliers' rows differ in shape (an e-mail address or a long phone number may take a
// second line); every quote is one line, so their page keeps its height.
for (const [route, stored, sameShape] of [
  ["/suppliers", { suppliers }, false],
  ["/quotes", { suppliers: suppliers.slice(0, 50), quotes }, true],
]) {
  test(`5,000 records at ${route}: End, Home and Page Down pressed on the keyboard, at 800 and 1400 px`, async (t) => {
    const app = await openApp(t);
    await app.inPage(
      (entries) => {
        for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
      },
      Object.fromEntries(Object.entries(stored).map(([key, list]) => [key, JSON.stringify(list)])),
    );
    for (const width of [800, 1400]) {
      await app.driver.manage().window().setRect({ width, height: 600 });
      await waitFor(async () => (await xWindow(app.display, "size")) === `${width} 600`, {
        what: `the window at ${width} px`,
      });
      await app.openAt(route);
      await (
        await app.driver.findElement(By.css("input[type=password]"))
      ).sendKeys(TOOLS_PASSWORD, Key.ENTER);
      await waitFor(() => app.inPage(() => document.querySelector("tbody tr[data-index]")), {
        what: "the table",
      });
      const opened = await restingView(app);
      assert.equal(opened.y, 0);

      const atEnd = await keyPress(app, "End");
      assert.equal(atEnd.y, atEnd.end, `${width} px: End reaches the end of the page`);
      assert.equal(atEnd.last, COUNT - 1, `${width} px: End shows the last record`);
      if (sameShape) assert.equal(atEnd.end, opened.end, `${width} px: the page keeps its height`);

      const atTop = await keyPress(app, "Home");
      assert.deepEqual([atTop.y, atTop.first], [0, 0], `${width} px: Home shows the first record`);

      let before = atTop;
      for (let press = 1; press <= 3; press++) {
        const after = await keyPress(app, "Next");
        assert.ok(
          after.y - before.y > 300 && after.first > before.first,
          `${width} px: Page Down ${press} moves the page (${before.y} to ${after.y})`,
        );
        before = after;
      }
    }
  });
}
