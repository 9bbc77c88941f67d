// The window "main" and its web view, driven through WebDriver.
import assert from "node:assert/strict";
import { readdir, readFile, writeFile } from "node:fs/promises";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { test } from "node:test";

import {
  HOME_TITLE,
  IDENTIFIER,
  ORIGIN,
  WINDOW_TITLE,
  openApp,
  waitFor,
  xWindow,
} from "./harness.mjs";

test("the first request is the bare origin and the home page shows", async (t) => {
  const app = await openApp(t);
  assert.equal(await app.driver.getCurrentUrl(), `${ORIGIN}/`);
  const first = await app.inPage(() => performance.getEntriesByType("navigation")[0].name);
  assert.equal(first, `${ORIGIN}/`);
  assert.equal(await app.driver.getTitle(), HOME_TITLE);
  const sameAsIndex = await app.inPage(async () => {
    const page = await (await fetch("/index.html")).text();
    return page.includes(document.querySelector("title").textContent);
  });
  assert.ok(sameAsIndex);
});

test("the window has the product's title, class and icon, an 800 x 600 view that follows resizes", async (t) => {
  const app = await openApp(t);
  assert.equal(await xWindow(app.display, "size", WINDOW_TITLE), "800 600");
  // The class the desktop entry's StartupWMClass names, and the compiled-in 32 x 32 icon.
  assert.equal(await xWindow(app.display, "props"), `class=${IDENTIFIER}/${IDENTIFIER} icon=32x32`);
  assert.deepEqual(await app.inPage(() => [innerWidth, innerHeight]), [800, 600]);

  await app.driver.manage().window().setRect({ width: 1000, height: 700 });
  await waitFor(async () => (await xWindow(app.display, "size")) === "1000 700", {
    what: "resize",
  });
  const filled = await waitFor(
    async () => {
      const size = await app.inPage(() => [innerWidth, innerHeight]);
      return size[0] === 1000 && size[1] === 700 && size;
    },
    { what: "the view to fill the window" },
  );
  assert.deepEqual(filled, [1000, 700]);
});

test("at a whole scale factor of 2 the 800 x 600 view takes 1600 x 1200 physical pixels", async (t) => {
  const app = await openApp(t, { env: { GDK_SCALE: "2" } });
  assert.equal(await xWindow(app.display, "size"), "1600 1200");
  assert.deepEqual(
    await app.inPage(() => [innerWidth, innerHeight, devicePixelRatio]),
    [800, 600, 2],
  );
});

test("requests from the page get the road's statuses and content types", async (t) => {
  const app = await openApp(t);
  const table = [
    { address: "/index.txt", status: 200, type: "text/plain" },
    { address: "/quotes", status: 200, type: "text/html" },
    { address: "/404", status: 200, type: "text/html", notHome: true },
    { address: "/no/such/page.txt", status: 200, type: "text/html", home: true },
    { address: "/quotes%2Etxt", status: 200, type: "text/plain" },
    { address: "/api/feedback", method: "POST", status: 200, type: "text/html", home: true },
  ];
  const answers = await app.inPage(async (rows) => {
    const home = await (await fetch("/")).text();
    const out = [];
    for (const row of rows) {
      const init =
        row.method === "POST"
          ? {
              method: "POST",
              headers: { "Content-Type": "application/json" },
              body: JSON.stringify({ name: "E2E", description: "a test" }),
            }
          : {};
      const response = await fetch(row.address, init);
      const body = await response.text();
      out.push({
        address: row.address,
        status: response.status,
        type: response.headers.get("content-type"),
        allowOrigin: response.headers.get("access-control-allow-origin"),
        isHome: body === home,
      });
    }
    return out;
  }, table);
  for (const [i, row] of table.entries()) {
    const answer = answers[i];
    assert.equal(answer.status, row.status, row.address);
    assert.equal(answer.type, row.type, row.address);
    assert.equal(answer.allowOrigin, ORIGIN, row.address);
    if (row.home) assert.ok(answer.isHome, `${row.address} falls back to the home page`);
    if (row.notHome) assert.ok(!answer.isHome, `${row.address} is its own page`);
  }
});

test("F12 opens nothing, and the zoom keys and Ctrl + wheel neither zoom nor reach the page", async (t) => {
  const app = await openApp(t);
  const scale = () =>
    app.inPage(() => [innerWidth, innerHeight, devicePixelRatio, visualViewport.scale]);
  await app.inPage(async () => {
    window.seen = [];
    const note = (name, event) => seen.push((event.ctrlKey ? "ctrl+" : "") + name);
    // A pad over the whole page takes the wheel, whatever the page below scrolls.
    const pad = document.createElement("div");
    pad.style.cssText = "position: fixed; inset: 0; z-index: 2147483647";
    document.body.append(pad);
    addEventListener("keydown", (event) => note(event.key, event));
    pad.addEventListener("wheel", (event) => note("wheel", event), { passive: true });
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  });
  const before = await scale();

  // Real input through the X server; WebDriver's own key actions would bypass the toolkit.
  const zoomKeys = [
    "ctrl+equal",
    "ctrl+shift+equal",
    "ctrl+minus",
    "ctrl+0",
    "ctrl+KP_Add",
    "ctrl+KP_Subtract",
  ];
  await xWindow(app.display, "keys", WINDOW_TITLE, "F12", ...zoomKeys, "a");
  await xWindow(app.display, "wheel", WINDOW_TITLE, "ctrl");
  await xWindow(app.display, "wheel", WINDOW_TITLE);
  const seen = await waitFor(
    async () => {
      const keys = await app.inPage(() => window.seen);
      return keys.includes("a") && keys.includes("wheel") && keys;
    },
    { what: "the plain key and wheel to reach the page" },
  );

  assert.ok(seen.includes("F12"));
  assert.deepEqual(
    seen.filter((name) => /^ctrl\+(=|\+|-|0|wheel)$/.test(name)),
    [],
  );
  assert.deepEqual(await scale(), before);
  assert.equal((await app.driver.getAllWindowHandles()).length, 1);
  assert.equal(await xWindow(app.display, "size"), "800 600", "no inspector docked in the window");
});

test("a file dropped on the window never reaches the page, and the page cannot open a file", async (t) => {
  const app = await openApp(t);
  await app.inPage(() => {
    window.stillHere = true;
    window.dragSeen = [];
    for (const type of ["dragenter", "dragover", "drop"]) {
      addEventListener(type, () => window.dragSeen.push(type), true);
    }
  });
  const file = path.join(app.profile.root, "dropped.txt");
  await writeFile(file, "dropped");

  // Dragged in from another program, as a file manager does.
  assert.equal(
    await xWindow(app.display, "drop", WINDOW_TITLE, pathToFileURL(file).href),
    "refused",
  );
  await app.inPage(() => {
    location.href = "file:///etc/hostname";
  });
  // The web view decides navigations in turn: once the mail program has the address that
  // follows, the file has been turned away, or the page would be gone.
  await app.inPage(() => {
    location.href = "mailto:after-the-file@example.com";
  });
  await waitFor(() => readFile(app.profile.mailtoFile, "utf8").catch(() => ""), {
    what: "the navigation after the file's",
  });

  assert.deepEqual(await app.inPage(() => window.dragSeen), []);
  assert.equal(await app.driver.getCurrentUrl(), `${ORIGIN}/`);
  assert.equal(await app.inPage(() => window.stillHere), true);
});

test("a mailto: link goes to the desktop's mail program and the page stays", async (t) => {
  const app = await openApp(t);
  await app.inPage(() => {
    window.stillHere = true;
    const link = document.createElement("a");
    link.href = "mailto:someone@example.com?subject=Hello";
    link.id = "mail-link";
    link.textContent = "mail";
    document.body.append(link);
  });
  await app.driver.findElement({ id: "mail-link" }).click();
  const handed = await waitFor(() => readFile(app.profile.mailtoFile, "utf8").catch(() => ""), {
    what: "the mail program",
  });
  assert.equal(handed, "mailto:someone@example.com?subject=Hello");
  assert.equal(await app.driver.getCurrentUrl(), `${ORIGIN}/`);
  assert.equal(await app.inPage(() => window.stillHere), true);
});

test("downloads land in the download folder and never overwrite a file", async (t) => {
  const app = await openApp(t);
  const download = (text) =>
    app.inPage((content) => {
      const link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob([content], { type: "text/csv" }));
      link.download = "processed_data_1.csv";
      document.body.append(link);
      link.click();
      link.remove();
    }, text);
  const folder = app.profile.downloads;
  // The engine may set the reserved name aside while it writes, so a name can vanish for a moment.
  const whole = (name) =>
    readFile(path.join(folder, name)).then(
      (bytes) => bytes.length > 0,
      () => false,
    );
  const saved = async (count) => {
    const names = (await readdir(folder)).sort();
    if (names.length !== count) return false;
    for (const name of names) if (!(await whole(name))) return false;
    return names;
  };

  await download("first\n");
  await waitFor(() => saved(1), { what: "the first download" });
  await download("second\n");
  const names = await waitFor(() => saved(2), { what: "the second download" });

  assert.deepEqual(names, ["processed_data_1 (1).csv", "processed_data_1.csv"]);
  assert.equal(await readFile(path.join(folder, "processed_data_1.csv"), "utf8"), "first\n");
  assert.equal(await readFile(path.join(folder, "processed_data_1 (1).csv"), "utf8"), "second\n");
});

test("the page-to-host channel refuses what the grant does not allow", async (t) => {
  const app = await openApp(t);
  const call = (message) =>
    app.inPage(async (body) => {
      const internals = window.__QUORVALE_INTERNALS__;
      const payload = body.key === "run" ? { ...body, key: undefined } : body;
      try {
        const value =
          body.key === "run"
            ? await internals.invoke(payload.cmd)
            : await window.webkit.messageHandlers.quorvale.postMessage(payload);
        return { value };
      } catch (error) {
        return { error: String(error.message ?? error) };
      }
    }, message);

  assert.deepEqual(await app.inPage(() => window.__QUORVALE_INTERNALS__.metadata), {
    currentWindow: { label: "main" },
    currentWebview: { windowLabel: "main", label: "main" },
  });
  assert.deepEqual(await call({ cmd: "plugin:window|set_title", key: "run" }), {
    error: "not allowed",
  });
  assert.deepEqual(await call({ cmd: "plugin:app|version", key: "guessed" }), {
    error: "not allowed",
  });
  assert.notDeepEqual(await call({ cmd: "plugin:app|version", key: "run" }), {
    error: "not allowed",
  });
});
