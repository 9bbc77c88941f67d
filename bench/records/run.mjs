// Times the record pages in the real window with 5,000 stored records, and again with 10,000,
// and prints the medians: "open" is the press on "Unlock" to the table painted (the password
// hash included); "add", "edit" and "delete" the click that saves to the changed table painted;
// "picker" the press on the quote form's supplier choice to its list painted.
// Goals: open <= 500 ms, add, edit and delete <= 50 ms, picker <= 200 ms, growth <= 2.2.
// Usage: QUORVALE_BINARY=<executable> node bench/records/run.mjs [rounds]
// The executable defaults to build/quorvale. Timings start and end in the page; the fields are
// filled through WebDriver beforehand, outside the timings. Standard output holds the three
// lines of figures; the load average goes beside them, to standard error.
import { watchLoadAverage } from "../load-average.mjs";
import { realWindowHarness } from "../real-window.mjs";

const { By, ORIGIN, openApp, waitFor } = await realWindowHarness();

const rounds = Number(process.argv[2] ?? 5);
const PASSWORD = process.env.QUORVALE_TOOLS_PASSWORD ?? "Quill719!";
const loadAverage = watchLoadAverage();

const supplierRecords = (count) =>
  Array.from({ length: count }, (_, i) => ({
    id: 1700000000000 + i,
    name: `Supplier ${i}`,
    contact: `Contact ${i}`,
    email: `orders${i}@supplier${i}.example`,
    phone: `021 555 ${String(i).padStart(4, "0")}`,
  }));

const quoteRecords = (count, suppliers) =>
  Array.from({ length: count }, (_, i) => ({
    id: 1700000000000 + i,
    supplierName: suppliers[i % suppliers.length].name,
    productName: `Product ${i}`,
    price: (i % 1000) + 0.25,
    date: "2026-01-02",
  }));

// In the page: runs `act` and resolves with the time from just before it to the first frame
// painted after `done()` holds. A frame is painted once its animation-frame callbacks have run
// and the task after them starts.
function timeInPage(act, done, arg) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error("never finished: " + String(done))), 60000);
    let start = 0;
    const finish = () => {
      observer.disconnect();
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => {
          clearTimeout(timer);
          resolve(performance.now() - start);
        };
        channel.port2.postMessage(null);
      });
    };
    const observer = new MutationObserver(() => {
      if (done(arg)) finish();
    });
    observer.observe(document.body, { childList: true, subtree: true, characterData: true });
    start = performance.now();
    act(arg);
  });
}

// Runs a script body in the page with `arg` (the driver's own script: the page's script policy
// allows no eval).
async function inPage(app, body, arg = null) {
  const result = await app.driver.executeAsyncScript(
    `const arg = arguments[0];
     const callback = arguments[arguments.length - 1];
     Promise.resolve((async () => { ${body} })()).then(
       (value) => callback({ value }), (error) => callback({ error: String(error) }));`,
    arg,
  );
  if (result.error) throw new Error(result.error);
  return result.value;
}

const time = (app, act, done, arg) =>
  inPage(app, `return (${timeInPage})((arg) => { ${act} }, (arg) => { ${done} }, arg);`, arg);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const bodyRows = "document.querySelectorAll('tbody tr').length";
const clickButton = (name) =>
  `[...document.querySelectorAll('button')].find((b) => b.textContent.trim() === ${JSON.stringify(name)}).click();`;

async function seed(app, values) {
  await app.inPage((entries) => {
    localStorage.clear();
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
  }, values);
}

async function openTimed(app, route, count) {
  await app.driver.get(`${ORIGIN}${route}`);
  await app.waitForLoad(`${ORIGIN}${route}`);
  await (await app.driver.findElement(By.css("input[type=password]"))).sendKeys(PASSWORD);
  return time(app, clickButton("Unlock"), `return ${bodyRows} >= arg;`, count);
}

async function typeInto(app, selector, text) {
  const field = await app.driver.findElement(By.css(selector));
  await field.clear();
  await field.sendKeys(text);
}

async function suppliersBench(app, count) {
  await seed(app, { suppliers: JSON.stringify(supplierRecords(count)) });
  const open = [];
  for (let round = 0; round < rounds; round++) open.push(await openTimed(app, "/suppliers", count));
  const add = [];
  const edit = [];
  const remove = [];
  for (let round = 0; round < rounds; round++) {
    await inPage(app, clickButton("Add Supplier"));
    await typeInto(app, "#name", `Added ${round}`);
    await typeInto(app, "#contact", "Someone");
    const rowsBefore = await inPage(app, `return ${bodyRows};`);
    const submit = `document.querySelector('[role=dialog] button[type=submit]').click();`;
    add.push(await time(app, submit, `return ${bodyRows} > arg;`, rowsBefore));

    const row = Math.floor(count / 2) + round;
    await app.inPage((index) => {
      const edit = document.querySelectorAll("tbody tr")[index].querySelectorAll("button")[0];
      edit.click();
    }, row);
    await typeInto(app, "#name", `Edited ${round}`);
    edit.push(
      await time(
        app,
        submit,
        `return document.querySelectorAll('tbody tr')[arg.row]?.cells[0].textContent === arg.name;`,
        { row, name: `Edited ${round}` },
      ),
    );

    remove.push(
      await time(
        app,
        `document.querySelectorAll('tbody tr')[arg.row].querySelectorAll('button')[1].click();`,
        `return document.querySelectorAll('tbody tr').length === arg.rows - 1;`,
        { row, rows: rowsBefore + 1 },
      ),
    );
  }
  return { open: median(open), add: median(add), edit: median(edit), delete: median(remove) };
}

async function quotesBench(app, count) {
  const suppliers = supplierRecords(50);
  await seed(app, {
    suppliers: JSON.stringify(suppliers),
    quotes: JSON.stringify(quoteRecords(count, suppliers)),
  });
  const open = [];
  for (let round = 0; round < rounds; round++) open.push(await openTimed(app, "/quotes", count));
  const pressPicker = `document.querySelector('button[role=combobox]').dispatchEvent(
    new PointerEvent('pointerdown', { bubbles: true, cancelable: true, button: 0, pointerType: 'mouse' }));`;
  const add = [];
  const picker = [];
  for (let round = 0; round < rounds; round++) {
    picker.push(
      await time(
        app,
        pressPicker,
        `return document.querySelectorAll('[role=option]').length === arg;`,
        suppliers.length,
      ),
    );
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
    const rowsBefore = await inPage(app, `return ${bodyRows};`);
    add.push(await time(app, clickButton("Add Quote"), `return ${bodyRows} > arg;`, rowsBefore));
  }
  return { open: median(open), add: median(add), picker: median(picker) };
}

const ms = (value) => `${Math.round(value)} ms`;
const app = await openApp();
// Under load a 10,000-row open takes far longer than the driver's default half minute.
await app.driver.manage().setTimeouts({ script: 10 * 60 * 1000 });
try {
  const suppliers = await suppliersBench(app, 5000);
  console.log(
    `suppliers 5000: open ${ms(suppliers.open)}, add ${ms(suppliers.add)}, ` +
      `edit ${ms(suppliers.edit)}, delete ${ms(suppliers.delete)}`,
  );
  const quotes = await quotesBench(app, 5000);
  console.log(
    `quotes 5000: open ${ms(quotes.open)}, add ${ms(quotes.add)}, picker ${ms(quotes.picker)}`,
  );
  // Growth is the worse of the two pages.
  const suppliers10k = await suppliersBench(app, 10000);
  const quotes10k = await quotesBench(app, 10000);
  const growth = (key) =>
    Math.max(suppliers10k[key] / suppliers[key], quotes10k[key] / quotes[key]).toFixed(2);
  console.log(`growth 10000/5000: open ${growth("open")}, add ${growth("add")}`);
  // Beside the three lines, on standard error, so standard output holds just those.
  console.error(loadAverage());
} finally {
  await app.stop();
}
