// The page shell in the real window: prerendered documents, the client router and its
// fallbacks, the not-found document, and fonts and requests that stay in the store.
import assert from "node:assert/strict";
import { test } from "node:test";

import { By, Key, ORIGIN, markDocument, openApp, sameDocument, waitFor } from "./harness.mjs";

const SITE_TITLE = "Corvantis Quorvale";
// A busy machine makes the page slow, not wrong: every wait here is generous.
const PATIENCE = 30000;
const NOT_FOUND_TITLE = "404: This page could not be found.";

async function open(t, route) {
  const app = await openApp(t, { route });
  // Every payload request from now on is recorded.
  await markDocument(app);
  await app.inPage(() => {
    window.__requests = [];
    const fetch = window.fetch;
    window.fetch = (input, init) => {
      window.__requests.push(String(input));
      return fetch(input, init);
    };
  });
  return app;
}

const heading = (app) => app.inPage(() => document.querySelector("main h1, main h2")?.textContent);
const requests = (app) => app.inPage(() => window.__requests);

test("the home document carries its title and markup before any script runs", async (t) => {
  const app = await open(t, "/");
  const served = await app.inPage(async () => {
    // A parsed copy runs no scripts: this is what the web view shows first.
    const text = await (await fetch("/index.html")).text();
    const doc = new DOMParser().parseFromString(text, "text/html");
    return {
      title: doc.title,
      header: doc.querySelector("header a[href='/'] img") !== null,
      lang: doc.documentElement.lang,
      startup: JSON.parse(doc.getElementById("__quorvale_startup").textContent).route,
    };
  });
  assert.deepEqual(served, {
    title: SITE_TITLE,
    header: true,
    lang: "en",
    startup: "/",
  });
  assert.equal(await app.driver.getTitle(), SITE_TITLE);
});

test("every text is drawn in Inter from the store and no address leaves the origin", async (t) => {
  const app = await open(t, "/");
  const report = await app.inPage(async () => {
    await document.fonts.ready;
    const offFace = [];
    for (const element of document.body.querySelectorAll("*")) {
      const ownText = [...element.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim());
      if (!ownText || element.closest(".font-mono, script, style")) continue;
      const family = getComputedStyle(element).fontFamily;
      if (!family.startsWith("Inter")) offFace.push(`${element.tagName}: ${family}`);
    }
    const addresses = [...document.querySelectorAll("[src], [href]")].map(
      (element) => element.src || element.href,
    );
    for (const sheet of document.styleSheets) {
      for (const rule of sheet.cssRules) {
        for (const [, url] of rule.cssText.matchAll(/url\("?([^")]+)"?\)/g)) {
          addresses.push(new URL(url, sheet.href).href);
        }
        if (rule.href) addresses.push(new URL(rule.href, sheet.href).href);
      }
    }
    const latin = [...document.fonts].find(
      (face) => face.family === "Inter" && /^U\+0-FF,/i.test(face.unicodeRange),
    );
    return {
      offFace,
      away: addresses.filter((url) => !url.startsWith(`${location.origin}/`)),
      fonts: addresses.filter((url) => url.endsWith(".woff2")).length,
      latin: latin?.status,
    };
  });
  assert.deepEqual(report.offFace, []);
  assert.deepEqual(report.away, []);
  assert.equal(report.fonts, 7);
  assert.equal(report.latin, "loaded");
});

test("the header logo goes home on the client, keeping the header and an open toast", async (t) => {
  const app = await open(t, "/suppliers");
  await app.driver
    .findElement(By.css('input[type="password"]'))
    .sendKeys("not the password", Key.ENTER);
  const toast = await waitFor(
    async () => (await app.driver.findElements(By.css('[data-slot="toast"]')))[0],
    { timeout: PATIENCE, what: "the toast" },
  );
  const header = await app.driver.findElement(By.css("header"));

  await app.driver.findElement(By.css("header a[href='/']")).click();
  await waitFor(async () => (await app.driver.getCurrentUrl()) === `${ORIGIN}/`, {
    timeout: PATIENCE,
    what: "home",
  });
  await waitFor(async () => (await heading(app))?.includes("Welcome"), {
    timeout: PATIENCE,
    what: "the home page",
  });
  assert.equal(await sameDocument(app), true);
  assert.equal(await toast.isDisplayed(), true);
  assert.equal(await header.isDisplayed(), true);
  // The payload was prefetched when the page started, or is fetched now; the home page's own
  // links then prefetch theirs.
  for (const url of await requests(app)) {
    assert.match(url, /^quorvale:\/\/localhost\/[a-z/-]+\.txt\?_rsc=[0-9a-z]+$/);
    if (url.includes("/index")) assert.match(url, /\/index\.txt\?/);
  }
  assert.equal(await app.driver.getTitle(), SITE_TITLE);
});

test("the procedure page comes from its payload and remounts its page", async (t) => {
  const app = await open(t, "/procedures");
  await app.driver.findElement(By.css("main h3 > button[aria-expanded='false']")).click();
  // The item opens with a height animation; click once its link is there and it has ended.
  const link = await waitFor(
    async () => {
      const found = await app.driver.findElements(By.linkText("View detailed procedure"));
      const still = await app.inPage(() => document.getAnimations().length > 0);
      return found.length > 0 && !still ? found[0] : null;
    },
    { timeout: PATIENCE, what: "the item to open" },
  );
  await link.click();
  await waitFor(
    async () => (await app.driver.getCurrentUrl()) === `${ORIGIN}/procedures/ra-forms`,
    { timeout: PATIENCE, what: "the procedure address" },
  );
  await waitFor(
    async () => (await app.inPage(() => document.getElementById("important-notes"))) !== null,
    { timeout: PATIENCE, what: "the procedure text" },
  );
  assert.equal(await sameDocument(app), true);
  const fetched = await requests(app);
  assert.ok(
    fetched.some((url) => /^quorvale:\/\/localhost\/procedures\/ra-forms\.txt\?_rsc=/.test(url)),
  );

  await app.driver.navigate().back();
  await waitFor(
    async () =>
      (await app.driver.getCurrentUrl()) === `${ORIGIN}/procedures` &&
      (await app.inPage(
        () =>
          document.getElementById("important-notes") === null &&
          document.querySelector("main").textContent.includes("Procedure Manuals"),
      )),
    { timeout: PATIENCE, what: "the index again" },
  );
  assert.equal(await sameDocument(app), true);
  // Entered afresh: the accordion opened before is closed again.
  assert.equal((await app.driver.findElements(By.linkText("View detailed procedure"))).length, 0);
});

test("a client navigation to an address naming no route ends in a full load of home", async (t) => {
  const app = await open(t, "/directory");
  // The router follows history moves like clicks: fetch the payload, refuse the document.
  await app.inPage(() => {
    history.pushState(null, "", "/no-such-page");
    dispatchEvent(new PopStateEvent("popstate"));
  });
  await waitFor(async () => !(await sameDocument(app).catch(() => true)), {
    timeout: PATIENCE,
    what: "a full load",
  });
  await app.waitForLoad(`${ORIGIN}/no-such-page`);
  await waitFor(async () => (await heading(app))?.includes("Welcome"), {
    timeout: PATIENCE,
    what: "the home page",
  });
  assert.equal(await app.driver.getTitle(), SITE_TITLE);
});

test("/404 shows the not-found view inside the root layout", async (t) => {
  const app = await open(t, "/404");
  assert.equal(await app.driver.getTitle(), NOT_FOUND_TITLE);
  assert.equal(await app.inPage(() => document.querySelector("main h1").textContent), "404");
  assert.equal(
    await app.inPage(() => document.querySelector('meta[name="robots"]').content),
    "noindex",
  );
  assert.equal(await app.driver.findElement(By.css("header")).isDisplayed(), true);
});

test("a click with Control held is left to the web view", async (t) => {
  const app = await open(t, "/directory");
  // Recorded after the router had its turn; the web view is then kept from acting on it.
  await app.inPage(() => {
    window.__clicks = [];
    addEventListener("click", (event) => {
      window.__clicks.push(event.defaultPrevented);
      event.preventDefault();
    });
  });
  const logo = await app.driver.findElement(By.css("header a[href='/']"));
  await app.driver.actions().keyDown(Key.CONTROL).click(logo).keyUp(Key.CONTROL).perform();
  await app.driver.actions().click(logo).perform();
  await waitFor(async () => (await app.inPage(() => window.__clicks.length)) === 2, {
    timeout: PATIENCE,
    what: "clicks",
  });
  assert.deepEqual(await app.inPage(() => window.__clicks), [false, true]);
});
