// The XML processor card in the real window: a fixture spreadsheet becomes CSV files and a ZIP
// in the download folder, and the run is still in the history after a restart; a large archive
// is built while the page keeps running.
import assert from "node:assert/strict";
import { readFile, readdir, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

import { By, WINDOW_TITLE, openApp, waitFor, waitForElement, xWindow } from "./harness.mjs";

const fixture = path.resolve(
  path.dirname(fileURLToPath(import.meta.url)),
  "../web/app/mail-format/fixtures/sheet.xml",
);

const expectedCsv =
  "Business Name,Email\n" +
  '"Acme Ltd","sales@acme.example"\n' +
  '"Acme Ltd","info@acme.example"\n' +
  '"Acme Ltd","boss@acme.example"\n' +
  '"owner@first.example","contact@first.example"\n' +
  '"Joe\'s ""Best"" Pies","pies@joe.example"\n';

// Another program's reader, which finds the entries through the central directory.
const { unzipSync } = createRequire(new URL("../web/package.json", import.meta.url))("fflate");

// The entries' names and methods, or null while the archive is not whole.
function zipEntries(bytes) {
  const entries = [];
  try {
    const files = unzipSync(bytes, {
      filter: ({ name, compression }) => {
        entries.push({ name, compression });
        return true;
      },
    });
    return entries.map((entry) => ({ ...entry, text: Buffer.from(files[entry.name]).toString() }));
  } catch {
    return null;
  }
}

// Brought to the middle of the view, clear of the toast in its corner.
async function button(driver, name) {
  const found = await waitForElement(driver, By.xpath(`//button[normalize-space()='${name}']`));
  await driver.executeScript("arguments[0].scrollIntoView({ block: 'center' })", found);
  return found;
}

async function openMailFormat(app) {
  await app.openAt("/mail-format");
  return button(app.driver, "Process XML");
}

test("a spreadsheet becomes CSV and ZIP downloads, and its run survives a restart", async (t) => {
  const app = await openApp(t);
  const { driver } = app;
  const downloads = app.profile.downloads;
  // The name is taken before the engine writes the bytes, so wait until the file is whole.
  const saved = async (name, isWhole) =>
    waitFor(
      async () => {
        if (!(await readdir(downloads)).includes(name)) return false;
        // The engine may set the reserved name aside while it writes.
        const bytes = await readFile(path.join(downloads, name)).catch(() => null);
        return bytes !== null && isWhole(bytes) && bytes;
      },
      { what: `the whole download ${name}` },
    );

  const process = await openMailFormat(app);
  await driver.findElement(By.id("file-upload")).sendKeys(fixture);
  await process.click();
  await waitForElement(driver, By.xpath("//p[.='Processed data files: 1']"));
  assert.ok(await driver.findElement(By.xpath("//p[.='Total emails processed: 5']")));

  await (await button(driver, "Download File 1")).click();
  const csv = await saved("processed_data_1.csv", (bytes) => bytes.length >= expectedCsv.length);
  assert.equal(csv.toString("utf8"), expectedCsv);

  await (await button(driver, "Download All as ZIP")).click();
  const zip = await saved("all_processed_data.zip", (bytes) => zipEntries(bytes) !== null);
  assert.deepEqual(zipEntries(zip), [
    { name: "processed_data_1.csv", compression: 0, text: expectedCsv },
  ]);

  await app.restart();
  await openMailFormat(app);
  await (await button(app.driver, "Processing History")).click();
  const history = await waitForElement(app.driver, By.xpath("//p[.='sheet.xml']"));
  const block = await history.findElement(By.xpath(".."));
  assert.match(await block.getText(), /Files: 1\s*Unique emails: 5/);
});

// About 500 bytes whose entities expand to ten million references, behind two byte-order marks:
// the decoder takes the first, and the parser skips the one left in the text.
function doubleMarkEntityFile() {
  let declarations = '<!ENTITY e0 "ha">';
  for (let i = 1; i <= 7; i++) {
    declarations += `<!ENTITY e${i} "${`&e${i - 1};`.repeat(10)}">`;
  }
  const mark = Buffer.from([0xef, 0xbb, 0xbf]);
  const text = `<!DOCTYPE W [${declarations}]><Workbook><Row><Cell>Biz</Cell><Cell>&e7;</Cell></Row></Workbook>`;
  return Buffer.concat([mark, mark, Buffer.from(text)]);
}

// The first toast after a click on `button`, and the milliseconds until it showed by the page's
// clock: the old check let the parser run first, and its first toast was "Success".
function firstToastAfterClick(app, button) {
  return app.inPage(
    (button) =>
      new Promise((resolve) => {
        const start = performance.now();
        const observer = new MutationObserver(() => {
          const toast = document.querySelector("[data-slot=toast]");
          if (!toast) return;
          observer.disconnect();
          resolve({ ms: performance.now() - start, text: toast.textContent });
        });
        observer.observe(document.body, { childList: true, subtree: true });
        button.click();
      }),
    button,
  );
}

test("a file that declares entities is refused before the parser expands them, behind any marks; a DOCTYPE that declares none is read", async (t) => {
  const app = await openApp(t);
  const { driver } = app;
  const fixturePath = (name) => path.join(path.dirname(fixture), name);
  const process = await openMailFormat(app);
  const input = await driver.findElement(By.id("file-upload"));

  const doubleMark = path.join(app.profile.root, "double-mark.xml");
  await writeFile(doubleMark, doubleMarkEntityFile());
  await input.sendKeys(doubleMark);
  const toast = await firstToastAfterClick(app, process);
  assert.match(toast.text, /The file declares entities, which are not read\./);
  t.diagnostic(`refused after ${Math.round(toast.ms)} ms`);
  assert.equal(await app.inPage(() => localStorage.getItem("xmlProcessorHistory")), null);

  // Every run lists its row, so the second file's row shows although the first's is known.
  await (await driver.findElement(By.id("only-new-emails"))).click();
  for (const name of ["doctype.xml", "doctype-subset.xml"]) {
    await input.sendKeys(fixturePath(name));
    await process.click();
    const entry = await waitFor(
      () =>
        app.inPage((fileName) => {
          const [newest] = JSON.parse(localStorage.getItem("xmlProcessorHistory") ?? "[]");
          return newest?.fileName === fileName && newest;
        }, name),
      { what: `the run of ${name} in the history` },
    );
    assert.deepEqual(entry.data, ['Business Name,Email\n"Café & Co","cafe@co.example"\n']);
  }
});

// One row whose name cell holds every other cell: 56 KB whose CSV files hold 58 MiB.
const wideRowCells = 2400;
function wideRowFile() {
  let text = "<W><Row><Cell>Firm";
  for (let i = 0; i < wideRowCells; i++) text += `<Cell> ${i}@x.org`;
  return text + "</Cell>".repeat(wideRowCells + 1) + "</Row></W>";
}

// The CSV files of that row: every address is new, and each line carries the row's whole text.
function wideRowCsv() {
  const emails = Array.from({ length: wideRowCells }, (_, i) => `${i}@x.org`);
  const name = ["Firm", ...emails].join(" ");
  const files = [];
  for (let at = 0; at < emails.length; at += 50) {
    const lines = emails.slice(at, at + 50).map((email) => `"${name}","${email}"\n`);
    files.push("Business Name,Email\n" + lines.join(""));
  }
  return files;
}

// In the page: a 10 ms heartbeat, the presses of the ZIP button and the downloads started.
function watchZipButton() {
  const seen = { beats: [], presses: [], downloads: [] };
  setInterval(() => seen.beats.push(performance.now()), 10);
  const button = [...document.querySelectorAll("button")].find(
    (b) => b.textContent.trim() === "Download All as ZIP",
  );
  button.addEventListener("click", () => seen.presses.push(performance.now()));
  const click = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function () {
    seen.downloads.push([this.download, performance.now()]);
    return click.call(this);
  };
  window.__zipSeen = seen;
  const { x, y, width, height } = button.getBoundingClientRect();
  return [x + width / 2, y + height / 2].map((value) => String(Math.round(value)));
}

test("the page keeps running while a large ZIP is built, and a second press builds no other", async (t) => {
  const app = await openApp(t);
  const { driver } = app;
  const process = await openMailFormat(app);
  const file = path.join(app.profile.root, "wide-row.xml");
  await writeFile(file, wideRowFile());
  await driver.findElement(By.id("file-upload")).sendKeys(file);
  await process.click();
  await waitForElement(driver, By.xpath("//p[.='Processed data files: 48']"), { timeout: 60000 });

  const zipButton = await button(driver, "Download All as ZIP");
  const middle = await app.inPage(watchZipButton);
  // Pressed through the X server, as a mouse would, and again while the first is being built.
  await xWindow(app.display, "click", WINDOW_TITLE, ...middle);
  await waitFor(async () => !(await zipButton.isEnabled()), { what: "the archive being built" });
  await xWindow(app.display, "click", WINDOW_TITLE, ...middle);
  assert.equal(await zipButton.isEnabled(), false, "the second press came after the build");
  await waitFor(() => zipButton.isEnabled(), { timeout: 60000, what: "the archive built" });

  const seen = await app.inPage(() => window.__zipSeen);
  assert.equal(seen.presses.length, 1);
  assert.deepEqual(
    seen.downloads.map(([name]) => name),
    ["all_processed_data.zip"],
  );
  const [[, downloadedAt]] = seen.downloads;
  const beatsWhileBuilding = seen.beats.filter((at) => at > seen.presses[0] && at < downloadedAt);
  assert.ok(beatsWhileBuilding.length > 0, "no timer of the page ran while the archive was built");

  const bytes = await waitFor(
    async () => {
      const saved = await readFile(
        path.join(app.profile.downloads, "all_processed_data.zip"),
      ).catch(() => null);
      return saved !== null && zipEntries(saved) !== null && saved;
    },
    { timeout: 60000, what: "the whole archive" },
  );
  const expected = wideRowCsv();
  assert.deepEqual(
    zipEntries(bytes),
    expected.map((text, i) => ({ name: `processed_data_${i + 1}.csv`, compression: 0, text })),
  );
  assert.deepEqual(await readdir(app.profile.downloads), ["all_processed_data.zip"]);
});
