// The product catalog hands a product's 24 mm price to the pricing calculator in the real window.
import assert from "node:assert/strict";
import { test } from "node:test";

import { By, ORIGIN, WINDOW_TITLE, openApp, waitFor, xWindow } from "./harness.mjs";

// Both calculator views carry the same ids; the window's width shows one copy of each.
const visible = (app, selector) =>
  waitFor(
    () =>
      app.driver.executeScript(
        "return Array.from(document.querySelectorAll(arguments[0])).find((e) => e.getClientRects().length > 0);",
        selector,
      ),
    { what: `a visible ${selector}` },
  );

const priceFields = (app) =>
  app.inPage(() =>
    Array.from(document.querySelectorAll("#exgst24mmPrice"), (input) => ({
      value: input.value,
      shown: input.getClientRects().length > 0,
    })),
  );

test("a priced product opens the calculator with its 24 mm price filled in", async (t) => {
  const app = await openApp(t);
  await app.openAt("/product-catalog");
  // A marker on the document survives only a client navigation.
  await app.inPage(() => (window.__stillHere = true));

  await app.driver.findElement(By.css('input[placeholder="Search products..."]')).sendKeys("t125");
  const tile = await waitFor(
    async () => {
      const tiles = await app.driver.findElements(
        By.xpath('//button[.//span[normalize-space()="T1250"]]'),
      );
      return tiles.length === 1 && tiles[0];
    },
    { what: "the T1250 tile" },
  );
  assert.match(await tile.getText(), /^T1250\s*24mm: \$8\.43$/);
  await tile.click();

  const dialog = await waitFor(
    async () => (await app.driver.findElements(By.css('[role="dialog"]')))[0],
    { what: "the detail dialog" },
  );
  const handOff = await dialog.findElement(
    By.xpath('.//button[normalize-space()="Use in Pro-Rata Calculator"]'),
  );
  // The dialog zooms in first; a click lands once it is in place.
  await waitFor(
    () =>
      handOff.click().then(
        () => true,
        () => false,
      ),
    {
      what: "the hand-off button to take a click",
    },
  );

  const target = `${ORIGIN}/pricing-calculator?product=T1250&price=8.43`;
  await waitFor(async () => (await app.driver.getCurrentUrl()) === target, {
    what: "the calculator address",
  });
  const fields = await waitFor(
    async () => {
      const found = await priceFields(app);
      return found.length === 2 && found.every((field) => field.value === "8.43") && found;
    },
    { what: "both Pro-Rata panels to take the price" },
  );
  assert.equal(fields.filter((field) => field.shown).length, 1);
  assert.equal(await app.inPage(() => window.__stillHere === true), true);
  assert.equal(await app.inPage(() => document.querySelector('[role="dialog"]')), null);

  // Both views hold a width field with this id; the window's width shows one of them.
  const width = await app.driver.executeScript(
    'return Array.from(document.querySelectorAll("#width")).find((i) => i.getClientRects().length > 0);',
  );
  await width.sendKeys("36");
  await waitFor(
    () =>
      app.inPage(() =>
        Array.from(document.querySelectorAll("span")).some(
          (span) => span.textContent === "$12.64" && span.getClientRects().length > 0,
        ),
      ),
    { what: "the 36 mm price" },
  );
});

// The web view will not let a page read the clipboard, so a real paste (keys through the X
// server) into the catalog's search box brings back what a copy button wrote.
async function pasteIntoSearch(app) {
  await app.openAt("/product-catalog");
  const search = await app.driver.findElement(By.css('input[placeholder="Search products..."]'));
  return waitFor(
    async () => {
      await search.clear();
      await search.click();
      await xWindow(app.display, "keys", WINDOW_TITLE, "ctrl+v");
      return search.getAttribute("value");
    },
    { what: "a paste into the search box" },
  );
}

test("the calculator's copy buttons put the bare value on the clipboard", async (t) => {
  const app = await openApp(t);
  const cases = [
    { tool: "Pro-Rata", fields: { exgst24mmPrice: "8.43", width: "36" }, copied: "12.64" },
    { tool: "Price/m²", fields: { price48mm: "8.52", rollLength: "50" }, copied: "170.4" },
  ];
  for (const { tool, fields, copied } of cases) {
    await app.openAt("/pricing-calculator");
    const tab = await app.driver.findElement(
      By.xpath(`//button[@role="tab"][normalize-space()="${tool}"]`),
    );
    await tab.click();
    for (const [id, text] of Object.entries(fields)) {
      await (await visible(app, `#${id}`)).sendKeys(text);
    }
    await (await visible(app, 'button[title="Copy to clipboard"]')).click();
    assert.equal(await pasteIntoSearch(app), copied, tool);
  }
});

test("a huge price's results wrap inside the calculator, at 800 × 600 and 600 × 600", async (t) => {
  const app = await openApp(t);
  for (const width of [800, 600]) {
    await app.driver.manage().window().setRect({ width, height: 600 });
    await waitFor(async () => (await app.inPage(() => innerWidth)) === width, {
      what: `a ${width} px wide view`,
    });
    await app.openAt("/pricing-calculator");
    // Prices of 21 digits and more in the new price, its calculation and every tile.
    await (await visible(app, "#exgst24mmPrice")).sendKeys("-987654321098765400000");
    await (await visible(app, "#width")).sendKeys("23.75");
    const page = await app.inPage(() => {
      const copy = Array.from(document.querySelectorAll('button[title="Copy to clipboard"]')).find(
        (button) => button.getClientRects().length > 0,
      );
      return {
        price: copy.previousElementSibling.textContent,
        wide: document.documentElement.scrollWidth,
        copyRight: Math.round(copy.getBoundingClientRect().right),
      };
    });
    assert.equal(page.price, "$-977777777887777652736.00");
    assert.ok(page.wide <= width, `the page is ${page.wide} px wide in a ${width} px view`);
    assert.ok(page.copyRight <= width, `the copy button ends at ${page.copyRight} px`);
  }
});
