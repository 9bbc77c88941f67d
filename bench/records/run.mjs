// Times the record pages in the real window with 5,000 stored records, and again with 40,000
// (about 4.4 MB of JSON, near what the web view's storage takes), and prints the medians: "open"
// is the press on "Unlock" to the table painted (the password hash included); "add", "edit" and
// "delete" the click that saves to the changed table painted; "picker" the press on the quote
// form's supplier choice to its list painted. For the suppliers it also prints a line of
// scrolling: "frame" the median time from one frame to the next while the window scrolls 1,500 px
// in each of 60 frames from the top, over every round; "static table" the same over a plain
// table of the same rows' markup in the same window (5,000 rows, for 40,000 records too); "end
// key" End pressed on the keyboard, the page at its top, to the last row painted in view.
// "Mixed rows, scrolling up": 5,000 suppliers with four rows that wrap onto many lines in the
// middle, the window moved straight to below them (none rendered), then the wheel turned up
// through the X server one notch at a time, 20 notches; the largest difference, at rest after
// a notch, between how far the row across the middle of the view moved on screen and how far the
// scroll position moved.
// Goals: 5,000 records open <= 500 ms, add, edit and delete <= 80 ms; 40,000 records open
// <= 800 ms, add, edit and delete <= 400 ms; picker <= 200 ms; both: scrolling frame <= 1.1 x
// the static table's, end key <= 1,000 ms; mixed rows, scrolling up: largest jump <= 1 px.
// Usage: [QUORVALE_BINARY=<executable>] QUORVALE_X_WINDOW=<x_window tool> \
//   QUORVALE_IDENTIFIER=<identifier> QUORVALE_PRODUCT_NAME=<product name> \
//   QUORVALE_TOOLS_PASSWORD_FILE=<build>/tools-password.json node bench/records/run.mjs [rounds]
// The identifier and product name are the top CMakeLists.txt's; the executable defaults to
// build/quorvale, and the tool is build/e2e/quorvale_x_window. Timings start and end in the page;
// the fields are filled through WebDriver beforehand, outside the timings. Standard output holds
// the seven lines of figures; standard error each phase as it starts, the whole-list write's own
// time (the list encoded and stored) within each add, edit and delete, and the load average.
import { watchLoadAverage } from "../load-average.mjs";
import { median } from "../median.mjs";
import { whenPainted } from "../painted-frame.mjs";
import { realWindowHarness } from "../real-window.mjs";

// Every setting checked before the first step, which is minutes from the last.
const { By, ORIGIN, TOOLS_PASSWORD, WINDOW_TITLE, openApp, waitFor, xWindow } =
  await realWindowHarness({ variables: ["QUORVALE_X_WINDOW"] });
const { jumpTo, mixedSuppliers, openRecords, stepInView, storeRecords } =
  await import("../../e2e/rows-in-view.mjs");

const rounds = Number(process.argv[2] ?? 7);
const loadAverage = watchLoadAverage();
const phase = (text) => console.error(`${text} ...`);

// A quarter of them with an e-mail address, so that 40,000 stay under the storage's quota; no
// wrapped rows.
const supplierRecords = (count) => mixedSuppliers(count, count);

const quoteRecords = (count, suppliers) =>
  Array.from({ length: count }, (_, i) => ({
    id: 1700000000000 + i,
    supplierName: suppliers[i % suppliers.length].name,
    productName: `Product ${i}`,
    price: (i % 1000) + 0.25,
    date: "2026-01-02",
  }));

// In the page: runs `act` and resolves with the time from just before it to the first frame
// painted after `done()` holds, and with the time spent encoding and storing a text within it.
function timeInPage(act, done, arg) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error("never finished: " + String(done))), 120000);
    const { stringify } = JSON;
    const { setItem } = Storage.prototype;
    let write = 0;
    let encoded = null;
    let encoding = 0;
    JSON.stringify = function (...args) {
      const began = performance.now();
      encoded = stringify.apply(this, args);
      encoding = performance.now() - began;
      return encoded;
    };
    Storage.prototype.setItem = function (key, value) {
      const began = performance.now();
      try {
        return setItem.call(this, key, value);
      } finally {
        write += performance.now() - began + (value === encoded ? encoding : 0);
      }
    };
    let start = 0;
    const finish = () => {
      observer.disconnect();
      JSON.stringify = stringify;
      Storage.prototype.setItem = setItem;
      whenPainted((painted) => {
        clearTimeout(timer);
        resolve({ ms: painted - start, write });
      });
    };
    const observer = new MutationObserver(() => {
      if (done(arg)) finish();
    });
    observer.observe(document.body, {
      childList: true,
      subtree: true,
      characterData: true,
      attributes: true,
    });
    start = performance.now();
    act(arg);
  });
}

// Runs a script body in the page with `arg`, as the harness runs a function there (the page's
// script policy allows no eval).
const inPage = (app, body, arg = null) => app.inPage(`async (arg) => { ${body} }`, arg);

const time = (app, act, done, arg) =>
  inPage(
    app,
    `const whenPainted = ${whenPainted};
     return (${timeInPage})((arg) => { ${act} }, (arg) => { ${done} }, arg);`,
    arg,
  );
// The rows the table counts, not the ones in the document: only those near the window are.
const rowCount = "Number(document.querySelector('table')?.getAttribute('aria-rowcount') ?? 1) - 1";
const rowAt = (index) =>
  `document.querySelector('tbody tr[aria-rowindex="' + (${index} + 2) + '"]')`;
const clickButton = (name) =>
  `[...document.querySelectorAll('button')].find((b) => b.textContent.trim() === ${JSON.stringify(name)}).click();`;

async function openTimed(app, route, count) {
  await app.driver.get(`${ORIGIN}${route}`);
  await app.waitForLoad(`${ORIGIN}${route}`);
  await (await app.driver.findElement(By.css("input[type=password]"))).sendKeys(TOOLS_PASSWORD);
  const { ms } = await time(
    app,
    clickButton("Unlock"),
    `return ${rowCount} === arg && ${rowAt(0)} !== null;`,
    count,
  );
  return ms;
}

async function typeInto(app, selector, text) {
  const field = await app.driver.findElement(By.css(selector));
  await field.clear();
  await field.sendKeys(text);
}

// Scrolls the window until the row at `index` is in the document, in the middle of the window.
async function scrollToRow(app, index) {
  await inPage(
    app,
    `const body = document.querySelector('tbody');
     const rows = ${rowCount};
     scrollTo(0, body.getBoundingClientRect().top + scrollY + (body.offsetHeight * arg) / rows);`,
    index,
  );
  await waitFor(() => inPage(app, `return ${rowAt("arg")} !== null;`, index), {
    timeout: 60000,
    what: `row ${index} to be rendered`,
  });
  await inPage(app, `${rowAt("arg")}.scrollIntoView({ block: 'center' });`, index);
}

const ms = (value) => `${Math.round(value)} ms`;
const writes = (samples) => ms(median(samples.map((sample) => sample.write)));

async function suppliersBench(app, count) {
  const name = `suppliers ${count}`;
  phase(`${name}: storing the records`);
  await storeRecords(app, { suppliers: JSON.stringify(supplierRecords(count)) });
  phase(`${name}: open`);
  const open = [];
  for (let round = 0; round < rounds; round++) open.push(await openTimed(app, "/suppliers", count));
  phase(`${name}: add, edit, delete`);
  const add = [];
  const edit = [];
  const remove = [];
  const submit = `document.querySelector('[role=dialog] button[type=submit]').click();`;
  for (let round = 0; round < rounds; round++) {
    await inPage(app, clickButton("Add Supplier"));
    await typeInto(app, "#name", `Added ${round}`);
    await typeInto(app, "#contact", "Someone");
    const rowsBefore = await inPage(app, `return ${rowCount};`);
    add.push(await time(app, submit, `return ${rowCount} === arg + 1;`, rowsBefore));
    await waitFor(() => inPage(app, `return !document.querySelector('[role=dialog]');`), {
      timeout: 60000,
      what: "the dialog to close",
    });

    const row = Math.floor(count / 2) + round;
    await scrollToRow(app, row);
    // Focused first, as a click on it would: the dialog gives focus back to it when it closes.
    await inPage(
      app,
      `const button = ${rowAt("arg")}.querySelectorAll('button')[0]; button.focus(); button.click();`,
      row,
    );
    await typeInto(app, "#name", `Edited ${round}`);
    edit.push(
      await time(app, submit, `return ${rowAt("arg.row")}?.cells[0].textContent === arg.name;`, {
        row,
        name: `Edited ${round}`,
      }),
    );
    await waitFor(() => inPage(app, `return !document.querySelector('[role=dialog]');`), {
      timeout: 60000,
      what: "the dialog to close",
    });

    remove.push(
      await time(
        app,
        `${rowAt("arg.row")}.querySelectorAll('button')[1].click();`,
        `return ${rowCount} === arg.rows - 1;`,
        { row, rows: rowsBefore + 1 },
      ),
    );
    await inPage(app, `scrollTo(0, 0);`);
  }
  console.error(
    `${name}: the whole-list write within add ${writes(add)}, edit ${writes(edit)}, ` +
      `delete ${writes(remove)}`,
  );
  const middle = (samples) => median(samples.map((sample) => sample.ms));
  console.log(
    `${name}: open ${ms(median(open))}, add ${ms(middle(add))}, ` +
      `edit ${ms(middle(edit))}, delete ${ms(middle(remove))}`,
  );
}

// The static table holds this many rows whatever the count.
const STATIC_ROWS = 5000;

// In the page: scrolls the window from its top by `step` px in each of `frames` frames, and
// resolves with the time between each frame and the next.
function scrollFrames(step, frames) {
  return new Promise((resolve) => {
    scrollTo(0, 0);
    const starts = [];
    const frame = (start) => {
      starts.push(start);
      if (starts.length > frames) return resolve(starts.slice(1).map((t, i) => t - starts[i]));
      scrollBy(0, step);
      requestAnimationFrame(frame);
    };
    // From a frame painted at the top.
    requestAnimationFrame(() => requestAnimationFrame(frame));
  });
}

// Every round's frames in one median: a single pass of 60 frames varied by a third between runs.
async function timeScrolling(app) {
  const frames = [];
  for (let round = 0; round < rounds; round++) {
    frames.push(...(await inPage(app, `return (${scrollFrames})(1500, 60);`)));
  }
  return median(frames);
}

// In the page, with the table unlocked: the markup a static table needs, the page's container
// with its table emptied, and one rendered row to copy for every record.
function tableMarkup() {
  const container = document.querySelector("table").closest(".container").cloneNode(true);
  const body = container.querySelector("tbody");
  const row = body.querySelector("tr[data-index]").cloneNode(true);
  row.removeAttribute("data-index");
  row.removeAttribute("aria-rowindex");
  body.replaceChildren();
  return { container: container.outerHTML, row: row.outerHTML };
}

// In the page, locked: puts the static table of the first `count` stored suppliers in place of
// the page.
function showStaticTable({ container, row, count }) {
  const records = JSON.parse(localStorage.getItem("suppliers")).slice(0, count);
  const main = document.querySelector("main");
  for (const child of main.children) child.style.display = "none";
  const holder = document.createElement("div");
  holder.innerHTML = container;
  const template = document.createElement("tbody");
  template.innerHTML = row;
  const rows = records.map((record) => {
    const copy = template.firstElementChild.cloneNode(true);
    ["name", "contact", "email", "phone"].forEach((key, i) => {
      copy.cells[i].textContent = record[key];
    });
    return copy;
  });
  holder.querySelector("tbody").append(...rows);
  main.append(holder.firstElementChild);
  scrollTo(0, 0);
}

// In the page: resolves, once End is pressed, with the time from that key to the frame painted
// that shows the last of `count` rows in view.
function whenEndShown(count) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error("the last row never came into view")), 60000);
    const shown = () => {
      const row = document.querySelector(`tbody tr[aria-rowindex="${count + 1}"]`);
      const box = row?.getBoundingClientRect();
      return box !== undefined && box.top >= 0 && box.bottom <= innerHeight;
    };
    addEventListener(
      "keydown",
      (event) => {
        if (event.key !== "End") return;
        const start = performance.now();
        const watch = () => {
          if (!shown()) return requestAnimationFrame(watch);
          whenPainted((painted) => {
            clearTimeout(timer);
            resolve(painted - start);
          });
        };
        requestAnimationFrame(watch);
      },
      { capture: true, once: true },
    );
  });
}

async function timeEndKey(app, count) {
  await inPage(app, `document.activeElement?.blur(); scrollTo(0, 0);`);
  await waitFor(() => inPage(app, `return scrollY === 0 && ${rowAt(0)} !== null;`), {
    timeout: 60000,
    what: "the table at its top",
  });
  // Listening first, and waited for afterwards: the driver runs one script at a time.
  await inPage(
    app,
    `const whenPainted = ${whenPainted};
     window.endShown = (${whenEndShown})(arg);`,
    count,
  );
  await xWindow(app.display, "keys", WINDOW_TITLE, "End");
  return inPage(app, `return await window.endShown;`);
}

async function scrollingBench(app, count) {
  const name = `suppliers ${count}`;
  phase(`${name}: scrolling`);
  await openTimed(app, "/suppliers", count);
  const frame = await timeScrolling(app);
  const end = [];
  for (let round = 0; round < rounds; round++) end.push(await timeEndKey(app, count));
  const markup = await app.inPage(tableMarkup);
  phase(`${name}: scrolling the static table of ${STATIC_ROWS} rows`);
  await app.driver.get(`${ORIGIN}/suppliers`);
  await app.waitForLoad(`${ORIGIN}/suppliers`);
  await app.inPage(showStaticTable, { ...markup, count: STATIC_ROWS });
  const staticFrame = await timeScrolling(app);
  console.log(
    `${name} scrolling: frame ${ms(frame)}, static table ${ms(staticFrame)}, ` +
      `end key ${ms(median(end))}`,
  );
}

// Wrapped rows in the middle, scrolled up into from below.
const MIXED = 5000;
const WRAPPED_AT = MIXED / 2 - 1;
const NOTCHES = 20;

async function mixedRowsBench(app) {
  const name = `suppliers ${MIXED} mixed rows, scrolling up`;
  phase(name);
  await openRecords(app, "/suppliers", {
    suppliers: JSON.stringify(mixedSuppliers(MIXED, WRAPPED_AT)),
  });
  await inPage(app, `document.activeElement?.blur();`);
  const wrapped = [0, 1, 2, 3].map((i) => WRAPPED_AT + i);
  if (await jumpTo(app, WRAPPED_AT + 7, wrapped)) throw new Error("the wrapped rows were rendered");
  let largest = 0;
  for (let notch = 0; notch < NOTCHES; notch++) {
    const step = await stepInView(app, () => xWindow(app.display, "wheel", WINDOW_TITLE, "1"));
    if (step.moved === null)
      throw new Error(`the rows in view around ${step.row} all left the document`);
    largest = Math.max(largest, Math.abs(step.moved - step.scrolled));
  }
  console.log(`${name}: largest jump ${Math.round(largest)} px`);
}

async function quotesBench(app, count) {
  const name = `quotes ${count}`;
  const suppliers = supplierRecords(50);
  phase(`${name}: storing the records`);
  await storeRecords(app, {
    suppliers: JSON.stringify(suppliers),
    quotes: JSON.stringify(quoteRecords(count, suppliers)),
  });
  phase(`${name}: open`);
  const open = [];
  for (let round = 0; round < rounds; round++) open.push(await openTimed(app, "/quotes", count));
  phase(`${name}: picker, add`);
  const pressPicker = `document.querySelector('button[role=combobox]').dispatchEvent(
    new PointerEvent('pointerdown', { bubbles: true, cancelable: true, button: 0, pointerType: 'mouse' }));`;
  const add = [];
  const picker = [];
  for (let round = 0; round < rounds; round++) {
    const pressed = await time(
      app,
      pressPicker,
      `return document.querySelectorAll('[role=option]').length === arg;`,
      suppliers.length,
    );
    picker.push(pressed.ms);
    await app.inPage((name) => {
      const option = [...document.querySelectorAll("[role=option]")].find(
        (o) => o.textContent === name,
      );
      // A touch press chooses on its click, where a mouse press would choose on pointer up.
      option.dispatchEvent(
        new PointerEvent("pointerdown", { bubbles: true, pointerType: "touch" }),
      );
      option.click();
    }, suppliers[round].name);
    // The list closes with an animation, and the page takes no pointer until it has.
    await waitFor(() => inPage(app, `return document.body.style.pointerEvents !== "none";`), {
      timeout: 60000,
      what: "the supplier list to close",
    });
    await typeInto(app, "input[name=productName]", `Bench product ${round}`);
    await typeInto(app, "input[name=price]", "12.5");
    const rowsBefore = await inPage(app, `return ${rowCount};`);
    add.push(
      await time(app, clickButton("Add Quote"), `return ${rowCount} === arg + 1;`, rowsBefore),
    );
  }
  console.error(`${name}: the whole-list write within add ${writes(add)}`);
  console.log(
    `${name}: open ${ms(median(open))}, add ${ms(median(add.map((sample) => sample.ms)))}, ` +
      `picker ${ms(median(picker))}`,
  );
}

const app = await openApp();
// Under load a 40,000-row open takes far longer than the driver's default half minute.
await app.driver.manage().setTimeouts({ script: 10 * 60 * 1000 });
try {
  await suppliersBench(app, 5000);
  await scrollingBench(app, 5000);
  await mixedRowsBench(app);
  await quotesBench(app, 5000);
  await suppliersBench(app, 40000);
  await scrollingBench(app, 40000);
  await quotesBench(app, 40000);
  // Beside the figures, on standard error, so standard output holds just those.
  console.error(loadAverage());
} finally {
  await app.stop();
}
