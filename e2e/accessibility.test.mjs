// The window as a person uses it at its own size: labels that fit, focus that comes back, a
// name for every control, and axe-core finding nothing beyond what the pages' look accepts.
import assert from "node:assert/strict";
import { writeFile } from "node:fs/promises";
import path from "node:path";
import { test } from "node:test";

import { By, Key, ORIGIN, Origin, TOOLS_PASSWORD, openApp, waitFor } from "./harness.mjs";
import { axeViolations, overflowingLabels } from "./page-checks.mjs";

// --- moving about -------------------------------------------------------------------------

const settled = (app) =>
  waitFor(() => app.inPage(() => document.getAnimations().length === 0), {
    what: "animations to end",
  });

const find = (app, css) =>
  waitFor(async () => (await app.driver.findElements(By.css(css)))[0], { what: css });

const byText = (app, tag, text) =>
  waitFor(
    async () =>
      (await app.driver.findElements(By.xpath(`//${tag}[normalize-space()="${text}"]`)))[0],
    { what: `${tag} "${text}"` },
  );

const dismissToasts = (app) =>
  app.inPage(() =>
    document.querySelectorAll('[data-slot="toast-close"]').forEach((b) => b.click()),
  );

// Toasts are dismissed first: one in the corner may lie over the control.
async function click(app, element) {
  await dismissToasts(app);
  await settled(app);
  await app.driver.executeScript("arguments[0].scrollIntoView({ block: 'center' })", element);
  await element.click();
  await settled(app);
}

// The pointer rests on the header's empty middle, so no hover colour is left behind.
async function restPointer(app) {
  await app.inPage(() => window.scrollTo(0, 0));
  // Two steps: the driver skips a move to where it last put the pointer, though a click since
  // may have taken the pointer elsewhere.
  await app.driver
    .actions()
    .move({ x: 399, y: 30, origin: Origin.VIEWPORT })
    .move({ x: 400, y: 30, origin: Origin.VIEWPORT })
    .perform();
  await waitFor(() => app.inPage(() => !document.querySelector("button:hover, a:hover")), {
    what: "the pointer to leave the controls",
  });
  await settled(app);
}

async function go(app, route) {
  await app.driver.get(`${ORIGIN}${route}`);
  await app.waitForLoad(`${ORIGIN}${route}`);
  await settled(app);
}

async function unlock(app) {
  const field = await find(app, 'main input[placeholder="Enter password"]');
  await field.sendKeys(TOOLS_PASSWORD, Key.ENTER);
  await waitFor(
    () => app.inPage(() => !document.querySelector('main input[placeholder="Enter password"]')),
    { what: "the page to unlock" },
  );
  await settled(app);
}

const dialogShown = async (app) => {
  await find(app, '[role="dialog"]');
  await settled(app);
};

const dialogGone = (app) =>
  waitFor(async () => (await app.driver.findElements(By.css('[role="dialog"]'))).length === 0, {
    what: "the dialog to close",
  });

const pricedTile = (app) =>
  waitFor(
    async () =>
      (await app.driver.findElements(By.xpath('//button[.//span[normalize-space()="T1250"]]')))[0],
    { what: "the T1250 tile" },
  );

const suppliers = [
  { id: 1700000000001, name: "Acme Tapes", contact: "Ann", email: "ann@acme.example", phone: "1" },
  { id: 1700000000002, name: "Bolt Rolls", contact: "Bob", email: "", phone: "" },
  { id: 1700000000003, name: "Cole Films", contact: "Cy", email: "", phone: "" },
];
const quotes = [
  {
    id: 1700000000009,
    supplierName: "Bolt Rolls",
    productName: "Kraft",
    price: 12.5,
    date: "2026-01-02",
  },
];
const seed = (app) =>
  app.inPage(
    (s, q) => {
      localStorage.setItem("suppliers", s);
      localStorage.setItem("quotes", q);
    },
    JSON.stringify(suppliers),
    JSON.stringify(quotes),
  );

async function openSuppliers(app) {
  await seed(app);
  await go(app, "/suppliers");
  await unlock(app);
}

async function openQuotes(app) {
  await seed(app);
  await go(app, "/quotes");
  await unlock(app);
}

// Enough addresses for two-digit file numbers on the download buttons.
async function processTwelveFiles(app) {
  const rows = Array.from(
    { length: 12 },
    (_, i) =>
      `<Row><Cell><Data>Firm ${i}</Data></Cell><Cell><Data>u${i}@firm.example</Data></Cell></Row>`,
  );
  const file = path.join(app.profile.root, "twelve.xml");
  await writeFile(
    file,
    `<?xml version="1.0"?><Workbook><Table>${rows.join("")}</Table></Workbook>`,
  );
  await go(app, "/mail-format");
  await app.driver
    .findElement(By.id("entries-per-file"))
    .sendKeys(Key.BACK_SPACE, Key.BACK_SPACE, "1");
  await app.driver.findElement(By.id("file-upload")).sendKeys(file);
  // Every run lists all twelve, however often the file was seen before.
  await click(app, await find(app, "#only-new-emails[data-state=checked]"));
  await click(app, await byText(app, "button", "Process XML"));
  await byText(app, "button", "Download File 12");
  await app.driver.executeScript(
    "arguments[0].scrollIntoView({ block: 'center' })",
    await byText(app, "button", "Download File 1"),
  );
}

async function pickCalculatorTool(app, tool) {
  await go(app, "/pricing-calculator");
  const wide = await app.inPage(() => innerWidth >= 640);
  const choice = wide
    ? await byText(app, "button[@role='tab']", tool)
    : await byText(app, "button[@aria-pressed]/span", tool);
  await click(app, choice);
  const shown = [];
  for (const input of await app.driver.findElements(By.css("main input"))) {
    if (await input.isDisplayed()) shown.push(input);
  }
  // Pro-Rata: a price and a width of 18 mm, which highlights that quick-reference tile.
  for (const [index, input] of shown.entries()) {
    await input.sendKeys(tool === "Pro-Rata" ? ["7.68", "18"][index] : "7.5");
  }
  await settled(app);
}

// The routes, as each first shows (the locked pages also open), and each dialog open.
const routeStates = [
  ["home", (app) => go(app, "/")],
  ["calculator, Pro-Rata with a highlighted tile", (app) => pickCalculatorTool(app, "Pro-Rata")],
  ["catalog", (app) => go(app, "/product-catalog")],
  ["suppliers, locked", (app) => go(app, "/suppliers")],
  ["suppliers", openSuppliers],
  ["quotes", openQuotes],
  ["mail format with twelve files", processTwelveFiles],
  ["directory", (app) => go(app, "/directory")],
  ["procedures", (app) => go(app, "/procedures")],
  ["return-authority procedure", (app) => go(app, "/procedures/ra-forms")],
  ["time tracker", (app) => go(app, "/time-tracking")],
];

const dialogStates = [
  [
    "password dialog",
    async (app) => {
      await go(app, "/");
      await click(app, await byText(app, "a", "Quotes"));
      await dialogShown(app);
    },
  ],
  [
    "feedback dialog",
    async (app) => {
      await go(app, "/");
      await click(app, await byText(app, "button", "Provide Feedback"));
      await dialogShown(app);
    },
  ],
  [
    "changelog dialog",
    async (app) => {
      await go(app, "/");
      await click(app, await find(app, "header button"));
      await click(app, await byText(app, "button", "View Full Changelog"));
      await dialogShown(app);
    },
  ],
  [
    "supplier dialog, adding",
    async (app) => {
      await openSuppliers(app);
      await click(app, await byText(app, "button", "Add Supplier"));
      await dialogShown(app);
    },
  ],
  [
    "supplier dialog, editing",
    async (app) => {
      await openSuppliers(app);
      await click(app, await byText(app, "button", "Edit"));
      await dialogShown(app);
    },
  ],
  [
    "product dialog",
    async (app) => {
      await go(app, "/product-catalog");
      await click(app, await pricedTile(app));
      await dialogShown(app);
    },
  ],
];

// Open accordions: their triggers name regions that only the client renders, so these show
// whether the client numbered its ids as the prerendered document did.
const accordionStates = [
  [
    "a procedure category open",
    async (app) => {
      await go(app, "/procedures");
      await click(app, await find(app, 'main button[aria-expanded="false"]'));
    },
  ],
  [
    "the processing history open",
    async (app) => {
      await processTwelveFiles(app);
      await click(app, await byText(app, "button", "Processing History"));
    },
  ],
];

// Further states whose labels must fit as well.
const otherStates = [
  ...["Kitset QTY", "Price/m²", "Log Yield", "Rolls/CTN"].map((tool) => [
    `calculator, ${tool}`,
    (app) => pickCalculatorTool(app, tool),
  ]),
  [
    "a wrong password's toast over its dialog",
    async (app) => {
      await dialogStates[0][1](app);
      await (await find(app, '[role="dialog"] input[type="password"]')).sendKeys("x", Key.ENTER);
      await find(app, '[data-slot="toast"][data-state="open"]');
      await settled(app);
    },
  ],
  [
    "the quote form's supplier list",
    async (app) => {
      await openQuotes(app);
      await click(app, await find(app, 'main [role="combobox"]'));
    },
  ],
  [
    "the directory's department list",
    async (app) => {
      await go(app, "/directory");
      await click(app, await find(app, 'main [role="combobox"]'));
    },
  ],
  [
    "the time tracker's history",
    async (app) => {
      await go(app, "/time-tracking");
      await click(app, await byText(app, "button[@role='tab']", "History"));
    },
  ],
];

const sizes = [
  [800, 600],
  [600, 600],
];

async function resize(app, width, height) {
  await app.driver.manage().window().setRect({ width, height });
  await waitFor(async () => (await app.inPage(() => innerWidth)) === width, {
    what: `a ${width} px wide view`,
  });
}

test("no label of a button, link, tab or form label leaves its box at 800 × 600 or 600 × 600", async (t) => {
  const app = await openApp(t);
  const found = [];
  for (const [width, height] of sizes) {
    await resize(app, width, height);
    for (const [name, enter] of [
      ...routeStates,
      ...dialogStates,
      ...accordionStates,
      ...otherStates,
    ]) {
      await enter(app);
      for (const label of await overflowingLabels(app)) found.push({ size: width, name, ...label });
    }
  }
  assert.deepEqual(found, []);
});

// The pages' card titles are no headings, and the palette's orange and muted grey are the
// brand's own: these pairs stand; any other pair is a fault.
const allowedRules = new Set(["page-has-heading-one", "heading-order"]);
const allowedPairs = new Set(["#ff6600 on #ffffff", "#ffffff on #ff6600", "#71717a on #f4f4f5"]);

// "color-contrast 3 (ffffff on ff6600 2, ...)": a rule's nodes and its colour pairs (no "#",
// which the test output would escape).
function countsText(counts) {
  return (
    [...counts]
      .map(([id, { nodes, pairs }]) => {
        const byPair = [...pairs]
          .map(([pair, count]) => `${pair.replaceAll("#", "")} ${count}`)
          .join(", ");
        return `${id} ${nodes}${byPair ? ` (${byPair})` : ""}`;
      })
      .join("; ") || "none"
  );
}

function addCounts(counts, rule) {
  const entry = counts.get(rule.id) ?? { nodes: 0, pairs: new Map() };
  entry.nodes += rule.nodes.length;
  for (const { pair } of rule.nodes) {
    if (pair) entry.pairs.set(pair, (entry.pairs.get(pair) ?? 0) + 1);
  }
  counts.set(rule.id, entry);
}

test("axe-core finds only the accepted rules at 800 × 600, on every route, in every dialog and with an accordion open", async (t) => {
  const app = await openApp(t);
  const totals = new Map();
  const faults = [];
  for (const [name, enter] of [...routeStates, ...dialogStates, ...accordionStates]) {
    await enter(app);
    await restPointer(app);
    const here = new Map();
    for (const rule of await axeViolations(app)) {
      addCounts(here, rule);
      addCounts(totals, rule);
      for (const node of rule.nodes) {
        const accepted =
          allowedRules.has(rule.id) ||
          (rule.id === "color-contrast" && allowedPairs.has(node.pair));
        if (!accepted) faults.push({ state: name, rule: rule.id, ...node });
      }
    }
    t.diagnostic(`${name}: ${countsText(here)}`);
  }
  t.diagnostic(`rules found: ${countsText(totals)}`);
  assert.deepEqual(faults, []);
});

// --- focus ---------------------------------------------------------------------------------

// What holds focus, told the way a person would find it again. Focus comes back a moment after
// a dialog has left the page, so this waits for it to leave the body.
const focused = (app) =>
  waitFor(
    () =>
      app.inPage(() => {
        const at = document.activeElement;
        if (!at || at === document.body) return null;
        const row = at.closest("tbody tr");
        return {
          tag: at.tagName.toLowerCase(),
          text: (at.getAttribute("aria-label") ?? at.textContent).trim() || at.placeholder || "",
          row: row ? row.cells[0].textContent : null,
        };
      }),
    { what: "focus on a control", timeout: 3000 },
  );

async function press(app, key) {
  await app.driver.actions().sendKeys(key).perform();
}

test("focus goes back to what opened a dialog, and on from a delete", async (t) => {
  const app = await openApp(t);
  await openSuppliers(app);
  const add = await byText(app, "button", "Add Supplier");
  const addButton = { tag: "button", text: "Add Supplier", row: null };

  await click(app, add);
  await dialogShown(app);
  await press(app, Key.ESCAPE);
  await dialogGone(app);
  assert.deepEqual(await focused(app), addButton, "after Escape");

  await click(app, add);
  await dialogShown(app);
  await click(app, await byText(app, "button", "Cancel"));
  await dialogGone(app);
  assert.deepEqual(await focused(app), addButton, "after Cancel");

  await click(app, add);
  await dialogShown(app);
  await (await find(app, "#name")).sendKeys("Dune Paper");
  await (await find(app, "#contact")).sendKeys("Di", Key.ENTER);
  await dialogGone(app);
  assert.deepEqual(await focused(app), addButton, "after adding");

  const rowButton = async (company, name) =>
    (await app.driver.findElement(By.xpath(`//tbody/tr[td[1]="${company}"]`))).findElement(
      By.xpath(`.//button[normalize-space()="${name}"]`),
    );
  await click(app, await rowButton("Bolt Rolls", "Edit"));
  await dialogShown(app);
  await (await find(app, "#phone")).sendKeys("7", Key.ENTER);
  await dialogGone(app);
  assert.deepEqual(await focused(app), { tag: "button", text: "Edit", row: "Bolt Rolls" });
  await click(app, await rowButton("Cole Films", "Edit"));
  await dialogShown(app);
  await press(app, Key.ESCAPE);
  await dialogGone(app);
  assert.deepEqual(await focused(app), { tag: "button", text: "Edit", row: "Cole Films" });

  // Acme, Bolt, Cole, Dune: the next row's Delete, then the previous row's, then Add Supplier.
  const deleted = async (company) => {
    await click(app, await rowButton(company, "Delete"));
    await waitFor(
      async () =>
        (await app.driver.findElements(By.xpath(`//tbody/tr[td[1]="${company}"]`))).length === 0,
      { what: `${company} to go` },
    );
    return focused(app);
  };
  const deleteOf = (row) => ({ tag: "button", text: "Delete", row });
  assert.deepEqual(await deleted("Bolt Rolls"), deleteOf("Cole Films"));
  assert.deepEqual(await deleted("Dune Paper"), deleteOf("Cole Films"));
  assert.deepEqual(await deleted("Acme Tapes"), deleteOf("Cole Films"));
  assert.deepEqual(await deleted("Cole Films"), addButton);

  await go(app, "/product-catalog");
  for (const close of [
    () => press(app, Key.ESCAPE),
    async () => click(app, await byText(app, "button", "Close")),
  ]) {
    await click(app, await pricedTile(app));
    await dialogShown(app);
    await close();
    await dialogGone(app);
    assert.deepEqual(await focused(app), { tag: "button", text: "T125024mm: $8.43", row: null });
  }

  await go(app, "/");
  await click(app, await byText(app, "a", "Suppliers"));
  await dialogShown(app);
  await press(app, Key.ESCAPE);
  await dialogGone(app);
  assert.deepEqual(await focused(app), { tag: "a", text: "Suppliers", row: null });
});

test("the changelog opens from the keyboard, and the tooltip it came from stays open", async (t) => {
  const app = await openApp(t);
  await go(app, "/");
  const tooltipState = () =>
    app.inPage(() => document.querySelector("header button[data-state]").dataset.state);
  await app.inPage(() => document.querySelector("header a").focus());

  await press(app, Key.TAB);
  assert.deepEqual(await focused(app), { tag: "button", text: "View changelog", row: null });
  await settled(app);
  await press(app, Key.TAB);
  // A bubble that closed would take the button with it once its closing animation ended.
  await settled(app);
  assert.equal(await tooltipState(), "instant-open");
  assert.deepEqual(await focused(app), { tag: "button", text: "View Full Changelog", row: null });
  await press(app, Key.ENTER);
  await dialogShown(app);
  assert.equal(await tooltipState(), "instant-open");
  await press(app, Key.ESCAPE);
  await dialogGone(app);
  assert.equal(await tooltipState(), "instant-open");
});

test("after an unlock focus is on the first field of the page, or its heading without one", async (t) => {
  const app = await openApp(t);
  await seed(app);
  const fromLauncher = [
    ["Employee Directory", "/directory", "Search employees..."],
    ["Mail Format", "/mail-format", "Name"],
    ["Quotes", "/quotes", "Enter password"],
  ];
  for (const [tile, route, field] of fromLauncher) {
    await go(app, "/");
    await click(app, await byText(app, "a", tile));
    await dialogShown(app);
    await (
      await find(app, '[role="dialog"] input[type="password"]')
    ).sendKeys(TOOLS_PASSWORD, Key.ENTER);
    await waitFor(async () => (await app.driver.getCurrentUrl()) === `${ORIGIN}${route}`, {
      what: route,
    });
    await settled(app);
    const name = () =>
      app.driver
        .switchTo()
        .activeElement()
        .then((e) => e.getAccessibleName());
    await waitFor(async () => (await name()) === field, { what: `focus on ${field}` });
    assert.equal((await focused(app)).tag, "input", route);
  }

  await go(app, "/suppliers");
  await unlock(app);
  assert.deepEqual(await focused(app), { tag: "div", text: "Suppliers", row: null });
  await go(app, "/quotes");
  await unlock(app);
  assert.deepEqual(await focused(app), { tag: "button", text: "Supplier", row: null });
});

// --- names ---------------------------------------------------------------------------------

test("the department and supplier choices and the toast's close button have names", async (t) => {
  const app = await openApp(t);
  const nameOf = async (css) => (await find(app, css)).getAccessibleName();

  await go(app, "/directory");
  assert.equal(await nameOf('main [role="combobox"]'), "Department");
  assert.equal(
    await (await find(app, 'main [role="combobox"]')).getAttribute("textContent"),
    "All Departments",
  );

  await openQuotes(app);
  assert.equal(await nameOf('main [role="combobox"]'), "Supplier");
  assert.equal(
    await (await find(app, 'main [role="combobox"]')).getAttribute("textContent"),
    "Select Supplier",
  );

  await (await find(app, 'main input[placeholder="Price"]')).sendKeys("1", Key.ENTER);
  await find(app, '[data-slot="toast"][data-state="open"]');
  assert.equal(await nameOf('[data-slot="toast-close"]'), "Close");
});

// --- small departures ----------------------------------------------------------------------

test("search gap, lock icons, contents entries, highlighted tile and detail rows read right", async (t) => {
  const app = await openApp(t);

  await go(app, "/product-catalog");
  const gap = await app.inPage(() => {
    const box = document.querySelector('input[placeholder="Search products..."]').parentElement;
    return (
      box.getBoundingClientRect().top - box.previousElementSibling.getBoundingClientRect().bottom
    );
  });
  assert.equal(gap, 16, "the search box stands 1 rem below the description");

  await click(app, await pricedTile(app));
  await dialogShown(app);
  const rows = await app.inPage(() => {
    const body = document.querySelector('[role="dialog"] .grid');
    const cells = Array.from(body.children).filter((c) => !c.classList.contains("col-span-4"));
    const bodyBox = body.getBoundingClientRect();
    const text = (cell) => {
      const range = document.createRange();
      range.selectNodeContents(cell);
      const lines = Array.from(range.getClientRects());
      return {
        left: lines[0].left,
        right: Math.max(...lines.map((l) => l.right)),
        lines: lines.length,
      };
    };
    const pairs = [];
    for (let i = 0; i < cells.length; i += 2) {
      pairs.push({
        label: cells[i].textContent,
        labelBox: cells[i].getBoundingClientRect().width,
        labelText: text(cells[i]),
        value: text(cells[i + 1]),
        valueRight: cells[i + 1].getBoundingClientRect().right,
        quarter: (bodyBox.width - 3 * 16) / 4,
        bodyRight: bodyBox.right,
      });
    }
    return pairs;
  });
  assert.deepEqual(
    rows.map((r) => r.label),
    ["Category:", "Applications:", "24mm Price:"],
  );
  const widest = Math.max(...rows.map((r) => r.labelText.right - r.labelText.left));
  for (const row of rows) {
    assert.equal(row.labelText.lines, 1, `${row.label} stays on one line`);
    // Four columns, the first widened only as far as the widest label needs.
    const column = Math.max(row.quarter, widest);
    assert.ok(
      Math.abs(row.labelBox - column) < 1,
      `${row.label} column is a quarter or the label's`,
    );
    assert.ok(Math.abs(row.valueRight - row.bodyRight) < 1, `${row.label} value spans the rest`);
    assert.ok(
      row.value.left >= row.labelText.right + 15,
      `${row.label} stands apart from its value`,
    );
    assert.ok(Math.abs(row.value.left - rows[0].value.left) < 1, "the values line up");
  }
  await press(app, Key.ESCAPE);
  await dialogGone(app);

  await pickCalculatorTool(app, "Pro-Rata");
  const tile = await app.inPage(() => {
    const shown = Array.from(document.querySelectorAll('[data-testid="quick-reference-18"]')).find(
      (e) => e.getClientRects().length > 0,
    );
    return {
      tile: getComputedStyle(shown).color,
      third: getComputedStyle(shown.lastElementChild).color,
      text: shown.lastElementChild.textContent,
    };
  });
  assert.deepEqual(tile, { tile: "rgb(255, 255, 255)", third: "rgb(255, 255, 255)", text: "76%" });

  await go(app, "/procedures/ra-forms");
  const entries = await app.inPage(() =>
    Array.from(document.querySelectorAll("nav button"), (button) => {
      const range = document.createRange();
      range.selectNodeContents(button);
      const left = button.getBoundingClientRect().left;
      return {
        label: button.textContent,
        lines: range.getClientRects().length,
        offsets: Array.from(range.getClientRects(), (line) => Math.round(line.left - left)),
      };
    }),
  );
  assert.ok(
    entries.some((entry) => entry.lines > 1),
    "an entry wraps at 800 px",
  );
  for (const entry of entries) {
    assert.deepEqual(
      entry.offsets,
      Array(entry.lines).fill(0),
      `${entry.label} reads from the left`,
    );
  }

  await resize(app, 1024, 700);
  await go(app, "/");
  const locks = await app.inPage(() =>
    Array.from(document.querySelectorAll("main a h3 svg"), (icon) => {
      const { width, height } = icon.getBoundingClientRect();
      return `${width}x${height}`;
    }),
  );
  assert.deepEqual(locks, Array(7).fill("16x16"));
});
