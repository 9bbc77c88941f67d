// Suppliers whose rows take other heights than the rest, and how far the rows in view move when
// the window scrolls into them: a full table moves them by the scroll and no more.
import { By, Key, ORIGIN, TOOLS_PASSWORD, sleep, waitFor } from "./harness.mjs";

// Four rows that wrap onto many lines at 800 px: a long company name, an e-mail address with no
// space to break at, right-to-left text and emoji.
const WRAPPED = [
  { name: "Consolidated ".repeat(23).trim(), contact: "Pat", email: "" },
  { name: "Mail", contact: "Lee", email: `${"orders".repeat(12)}@supplier.example` },
  { name: "شركة التوريدات الهندسية المتحدة للمعدات الثقيلة والخفيفة", contact: "سارة", email: "" },
  { name: "🚚📦🏭 ".repeat(14).trim(), contact: "Ana 😀", email: "" },
];

/** `count` suppliers, of one line each but for the four wrapped ones from `wrappedAt` on. */
export const mixedSuppliers = (count, wrappedAt) =>
  Array.from({ length: count }, (_, i) => ({
    id: 1700000000000 + i,
    name: `Supplier ${i}`,
    contact: `Contact ${i}`,
    email: i % 4 ? "" : `orders${i}@supplier${i}.example`,
    phone: `021 555 ${String(i).padStart(4, "0")}`,
    ...(i >= wrappedAt && i < wrappedAt + WRAPPED.length ? WRAPPED[i - wrappedAt] : {}),
  }));

/** Leaves in local storage only `stored`, each value under its key. */
export async function storeRecords(app, stored) {
  await app.inPage((entries) => {
    localStorage.clear();
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
  }, stored);
}

/** Stores `stored` as `storeRecords` does, opens `route` and unlocks it. */
export async function openRecords(app, route, stored) {
  await storeRecords(app, stored);
  await app.driver.get(`${ORIGIN}${route}`);
  await app.waitForLoad(`${ORIGIN}${route}`);
  await app.waitForRouter();
  await (
    await app.driver.findElement(By.css("input[type=password]"))
  ).sendKeys(TOOLS_PASSWORD, Key.ENTER);
  await waitFor(() => app.inPage(() => document.querySelector("tbody tr[data-index]") !== null), {
    timeout: 60000,
    what: "the table",
  });
}

// Where the window stands once the engine's scroll has come to rest.
async function rest(app) {
  let last = null;
  for (;;) {
    await sleep(250);
    const y = await app.inPage(() => window.scrollY);
    if (y === last) return;
    last = y;
  }
}

/**
 * Moves the window straight to `index` at the top of the view, or a few rows below, so that no
 * row on the way is rendered: first to where rows of one height would put it, past it by a view
 * (rows of other heights above it make the place an estimate), then back up; and tells whether
 * any of `unrendered` was rendered.
 */
export async function jumpTo(app, index, unrendered) {
  await app.inPage((row) => {
    const body = document.querySelector("tbody");
    const rows = Number(document.querySelector("table").getAttribute("aria-rowcount")) - 1;
    const top = body.getBoundingClientRect().top + window.scrollY;
    window.scrollTo(0, top + (body.offsetHeight * row) / rows + window.innerHeight);
  }, index);
  await rest(app);
  await app.inPage((target) => {
    const top = [...document.querySelectorAll("tbody tr[aria-rowindex]")].find(
      (row) => row.getBoundingClientRect().bottom > 0,
    );
    const past = Number(top.getAttribute("aria-rowindex")) - 2 - target;
    if (past > 0) window.scrollBy(0, -past * top.offsetHeight);
  }, index);
  await rest(app);
  return app.inPage(
    (indexes) => indexes.some((i) => document.querySelector(`tbody tr[data-index="${i}"]`)),
    unrendered,
  );
}

// In the page: the record rows in view, nearest the middle first, where each is on screen, and
// the scroll position.
function rowsInView() {
  const middle = window.innerHeight / 2;
  const rows = [...document.querySelectorAll("tbody tr[aria-rowindex]")]
    .map((row) => ({ index: row.getAttribute("aria-rowindex"), box: row.getBoundingClientRect() }))
    .filter(({ box }) => box.bottom > 0 && box.top < window.innerHeight)
    .sort((a, b) => Math.abs(a.box.top - middle) - Math.abs(b.box.top - middle));
  if (rows.length === 0) throw new Error("no record row in view");
  return { rows: rows.map(({ index, box }) => ({ index, top: box.top })), y: window.scrollY };
}

/**
 * Takes one step (`act`), waits for the window to rest, and gives how far the scroll position
 * moved and how far the rows that were in view moved the other way on screen; in a full table
 * each moves by the scroll. `row` and `moved` are those of the row that moved most unlike the
 * scroll, of those still in the document; `moved` is null when none of them is.
 */
export async function stepInView(app, act) {
  const before = await app.inPage(rowsInView);
  await act();
  await rest(app);
  return app.inPage((was) => {
    const scrolled = window.scrollY - was.y;
    let worst = { row: Number(was.rows[0].index) - 2, scrolled, moved: null };
    for (const { index, top } of was.rows) {
      const row = document.querySelector(`tbody tr[aria-rowindex="${index}"]`);
      if (!row) continue;
      const moved = top - row.getBoundingClientRect().top;
      if (worst.moved === null || Math.abs(moved - scrolled) > Math.abs(worst.moved - scrolled)) {
        worst = { row: Number(index) - 2, scrolled, moved };
      }
    }
    return worst;
  }, before);
}
