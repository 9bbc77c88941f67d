import { neverDue } from "./time-slices";

export type Sheet = {
  rows: HTMLCollectionOf<Element>;
  cells: HTMLCollectionOf<Element>;
};

export type ParsedSheet = { ok: true; sheet: Sheet } | { ok: false; problem: string };

// The white space that JS's \s and trim() know, which is exactly the set these texts are split
// and trimmed on.
function isSpace(code: number): boolean {
  if (code <= 0x20) return code === 0x20 || (code >= 0x09 && code <= 0x0d);
  if (code < 0xa0) return false;
  return (
    code === 0xa0 ||
    code === 0x1680 ||
    (code >= 0x2000 && code <= 0x200a) ||
    code === 0x2028 ||
    code === 0x2029 ||
    code === 0x202f ||
    code === 0x205f ||
    code === 0x3000 ||
    code === 0xfeff
  );
}

const at = 0x40;
const semicolon = 0x3b;
const comma = 0x2c;

// Trimming, splitting at runs of ";", "," and white space and trimming each piece leaves the
// maximal runs of other characters; one scan finds them, without a regex or a list per cell.
export function extractEmails(cellText: string, into: string[] = []): string[] {
  const length = cellText.length;
  let start = 0;
  let hasAt = false;
  for (let i = 0; i <= length; i++) {
    const code = i < length ? cellText.charCodeAt(i) : semicolon;
    if (code === semicolon || code === comma || isSpace(code)) {
      if (hasAt) into.push(cellText.slice(start, i).toLowerCase());
      start = i + 1;
      hasAt = false;
    } else if (code === at) {
      hasAt = true;
    }
  }
  return into;
}

export type RowVisitor = (businessName: string, emails: readonly string[]) => void;

const preceding = 2; // Node.DOCUMENT_POSITION_PRECEDING

// Most cells are their row's children; only the others need the ancestor walk.
const inRow = (row: Element, cell: Element) => cell.parentNode === row || row.contains(cell);

// Reads one row whose cells are exactly its own element children, next in the document's cell
// list from `first`: the common shape, read by walking the children. Gives the index just past
// its cells, or -1 when the row has another shape (and nothing was visited).
function readPlainRow(
  row: Element,
  cells: HTMLCollectionOf<Element>,
  first: number,
  emails: string[],
  visit: RowVisitor,
): number {
  const nameCell = row.firstElementChild;
  if (nameCell === null || cells[first] !== nameCell) return -1;
  let i = first + 1;
  emails.length = 0;
  for (let cell = nameCell.nextElementSibling; cell !== null; cell = cell.nextElementSibling, i++) {
    if (cells[i] !== cell) return -1;
    const text = cell.textContent;
    if (text.includes("@")) extractEmails(text, emails);
  }
  // No cell after the last child may lie beneath the row: the next one belongs to a sibling
  // row in the common shape, and is asked about only otherwise.
  const after = cells[i] as Element | undefined;
  if (after !== undefined) {
    const parent = after.parentNode;
    if (parent === null || parent.parentNode !== row.parentNode) {
      if (row.contains(after)) return -1;
    }
  }
  if (emails.length > 0) visit(nameCell.textContent.trim(), emails);
  return i;
}

const batch = 64;

// Reads every row, calling `visit` with the e-mails of each row that yields one: all at once
// for a row whose cells are its own children, a few of a cell's at a time otherwise (the list
// is reused afterwards). A subtree is one unbroken run in document order, so one pass over the
// document's cell list finds every row's cells; a cell list per row costs several times the
// parse, and so does holding every cell's wrapper alive. The cell list is read up to the first missing index,
// never counted: counting is one more walk of the whole document.
// Rows in rows and cells in cells make a small file into millions of e-mails, so the reading
// pauses wherever `due` says, between rows, between the cells of a row and within a cell's
// e-mails, and yields the number of rows read in full.
export function* readRows(sheet: Sheet, visit: RowVisitor, due = neverDue): Generator<number> {
  const { rows, cells } = sheet;
  const cellAt = (index: number) => cells[index] as Element | undefined;
  const emails: string[] = [];
  const total = rows.length;
  let next = 0;
  for (let r = 0; r < total; r++) {
    if (due()) yield r;
    const row = rows[r];
    const past = readPlainRow(row, cells, next, emails, visit);
    if (past >= 0) {
      next = past;
      continue;
    }
    let cell = cellAt(next);
    while (cell && !inRow(row, cell) && row.compareDocumentPosition(cell) & preceding) {
      cell = cellAt(++next);
    }
    let i = next;
    if (cell && inRow(row, cell)) {
      // The business name is always the first cell; only later cells are searched.
      const nameCell = cell;
      let name: string | undefined;
      for (cell = cellAt(++i); cell && inRow(row, cell); cell = cellAt(++i)) {
        const text = cell.textContent ?? "";
        if (text.includes("@")) {
          emails.length = 0;
          extractEmails(text, emails);
          name ??= (nameCell.textContent ?? "").trim();
          // A cell can hold thousands of e-mails, each a line as long as a wide row's name.
          for (let e = 0; e < emails.length; e += batch) {
            visit(name, emails.length > batch ? emails.slice(e, e + batch) : emails);
            if (due()) yield r;
          }
        }
        if (due()) yield r;
      }
    }
    // A row nested in this one shares its cells; otherwise they are behind us for good.
    if (!(r + 1 < total && row.contains(rows[r + 1]))) next = i;
  }
}

const errorNamespaces = new WeakMap<DOMParser, string | null>();

// Engines mark a failed parse with a "parsererror" element in an engine-specific namespace;
// learn that namespace from a text that is certain to fail.
function parserErrorNamespace(parser: DOMParser): string | null {
  if (!errorNamespaces.has(parser)) {
    const probe = parser.parseFromString("<", "text/xml");
    errorNamespaces.set(parser, probe.getElementsByTagName("parsererror")[0]?.namespaceURI ?? null);
  }
  return errorNamespaces.get(parser)!;
}

function parseErrorDetail(error: Element): string {
  const detail = error.getElementsByTagName("div")[0] ?? error;
  return (detail.textContent ?? "").trim().split("\n")[0].slice(0, 200);
}

export function parseSpreadsheet(text: string, parser = new DOMParser()): ParsedSheet {
  if (text.trim() === "") return { ok: false, problem: "The file is empty." };
  const doc = parser.parseFromString(text, "text/xml");
  const error = doc.getElementsByTagNameNS(parserErrorNamespace(parser), "parsererror")[0];
  if (error) {
    const detail = parseErrorDetail(error);
    return {
      ok: false,
      problem: "The file is not well-formed XML" + (detail ? ": " + detail : "."),
    };
  }
  return {
    ok: true,
    sheet: {
      rows: doc.getElementsByTagName("Row"),
      cells: doc.getElementsByTagName("Cell"),
    },
  };
}
