// The directory, the procedures and the time tracker in the real window.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { test } from "node:test";

import { By, ORIGIN, openApp, sleep, waitFor } from "./harness.mjs";

const rowNames = (app) =>
  app.inPage(() =>
    Array.from(document.querySelectorAll("tbody tr"), (row) => row.cells[0].firstChild.textContent),
  );

test("the directory filters as the user types and hands e-mail links to the mail program", async (t) => {
  const app = await openApp(t, { route: "/directory" });
  assert.equal((await rowNames(app)).length, 32);
  // The hours column is narrow at 800 px and wraps its text.
  const iconSizes = await app.inPage(() => [
    ...new Set(
      Array.from(document.querySelectorAll("td svg"), (icon) => {
        const { width, height } = icon.getBoundingClientRect();
        return `${width}x${height}`;
      }),
    ),
  ]);
  assert.deepEqual(iconSizes, ["16x16"]);

  await app.driver
    .findElement(By.css('input[placeholder="Search employees..."]'))
    .sendKeys("WAREHOUSE");
  const names = await waitFor(
    async () => {
      const shown = await rowNames(app);
      return shown.length === 3 && shown;
    },
    { what: "the warehouse rows" },
  );
  assert.deepEqual(names, ["Gideon Harrowgate", "Leofric Danvers", "Wystan Pellow"]);

  const link = await app.driver.findElement(By.linkText("warehouse@corvantis.example"));
  assert.equal(await link.getAttribute("href"), "mailto:warehouse@corvantis.example");
  await link.click();
  const handed = await waitFor(() => readFile(app.profile.mailtoFile, "utf8").catch(() => ""), {
    what: "the mail program to be handed the address",
  });
  assert.equal(handed, "mailto:warehouse@corvantis.example");
  assert.equal(await app.driver.getCurrentUrl(), `${ORIGIN}/directory`);
});

test("the procedure index leads into the return-authority page, whose contents jump and follow", async (t) => {
  // West of UTC, where a date parsed as UTC midnight would show the day before.
  const savedTz = process.env.TZ;
  process.env.TZ = "America/Los_Angeles";
  t.after(() => (savedTz === undefined ? delete process.env.TZ : (process.env.TZ = savedTz)));
  const app = await openApp(t, { route: "/procedures" });
  assert.equal(
    await app.inPage(() => Intl.DateTimeFormat().resolvedOptions().timeZone),
    "America/Los_Angeles",
  );
  const searchGap = await app.inPage(() => {
    const box = document.querySelector('input[placeholder="Search procedures..."]').parentElement;
    const above = box.previousElementSibling.getBoundingClientRect().bottom;
    return box.getBoundingClientRect().top - above;
  });
  assert.equal(searchGap, 16, "the search box stands 1rem below the description");

  await app.driver
    .findElement(By.xpath('//button[normalize-space()="Return Authority (RA) Forms"]'))
    .click();
  const lastUpdated = await waitFor(
    async () =>
      (
        await app.driver.findElements(
          By.xpath('//*[starts-with(normalize-space(), "Last updated:")]'),
        )
      ).at(-1),
    { what: "the last-updated line" },
  );
  const expected = await app.inPage(() => new Date(2024, 0, 9).toLocaleDateString());
  assert.equal(await lastUpdated.getText(), `Last updated: ${expected}`);
  assert.match(expected, /9/);

  // A marker on the document survives only a client navigation.
  await app.inPage(() => (window.__stillHere = true));
  // The item opens with a height animation; click once it has ended.
  await waitFor(() => app.inPage(() => document.getAnimations().length === 0), {
    what: "the item to open",
  });
  await app.driver.findElement(By.linkText("View detailed procedure")).click();
  await waitFor(
    async () => (await app.driver.getCurrentUrl()) === `${ORIGIN}/procedures/ra-forms`,
    {
      what: "the return-authority page",
    },
  );
  await waitFor(() => app.inPage(() => document.getElementById("faulty-goods") !== null), {
    what: "the procedure text",
  });
  assert.equal(await app.inPage(() => window.__stillHere === true), true);

  const marked = () =>
    app.inPage(() =>
      Array.from(document.querySelectorAll("nav button"))
        .filter((b) => b.classList.contains("font-semibold"))
        .map((b) => b.textContent),
    );
  assert.deepEqual(await marked(), []);

  await app.driver.findElement(By.xpath('//nav//button[normalize-space()="Faulty Goods"]')).click();
  // Smooth scrolling: wait until the offset stops changing.
  let last = -1;
  const rest = await waitFor(
    async () => {
      await sleep(200);
      const y = await app.inPage(() => window.scrollY);
      const settled = y > 0 && y === last;
      last = y;
      return settled && y;
    },
    { what: "the scroll to settle" },
  );
  const headingTop = await app.inPage(
    () => document.getElementById("faulty-goods").getBoundingClientRect().top,
  );
  assert.ok(Math.abs(headingTop - 64) < 1, `heading rests at ${headingTop}px`);
  assert.deepEqual(await marked(), []);

  await app.inPage((y) => window.scrollTo(0, y), rest + 20);
  await waitFor(async () => (await marked()).length === 1, { what: "the entry to be marked" });
  assert.deepEqual(await marked(), ["Faulty Goods"]);
  await app.inPage((y) => window.scrollTo(0, y), rest + 60);
  await waitFor(async () => (await marked()).length === 0, { what: "the mark to clear" });
});

test("the stopwatch starts, pauses and resets", async (t) => {
  const app = await openApp(t, { route: "/time-tracking" });
  const display = () =>
    app.inPage(() => document.querySelector("[role=tabpanel] .font-mono").textContent);
  const button = (name) =>
    app.driver.findElement(By.xpath(`//button[normalize-space()="${name}"]`));
  assert.equal(await display(), "00:00:00");

  await (await button("Start")).click();
  await waitFor(async () => (await display()) >= "00:00:02", {
    what: "two seconds on the display",
  });
  await (await button("Pause")).click();
  const frozen = await display();
  await sleep(1500);
  assert.equal(await display(), frozen);

  await app.driver.findElement(By.id("description")).sendKeys("Slitting run 7");
  await (await button("Start")).click();
  await (await button("Reset")).click();
  assert.equal(await display(), "00:00:00");
  assert.equal(await app.driver.findElement(By.id("description")).getAttribute("value"), "");
  await button("Start");
  await sleep(1500);
  assert.equal(await display(), "00:00:00");
});
