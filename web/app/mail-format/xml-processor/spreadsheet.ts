export type SheetRow = { businessName: string; emails: string[] };

export type ParsedSheet =
  | { ok: true; sheet: SheetRows }
  | { ok: false; problem: string };

// JS white space (\s and trim) is exactly the set these texts are split and trimmed on.
const separators = /[;,\s]+/;

export function extractEmails(cellText: string): string[] {
  const emails: string[] = [];
  for (const piece of cellText.trim().split(separators)) {
    if (piece.includes("@")) emails.push(piece.toLowerCase());
  }
  return emails;
}

// Row i owns cells[starts[i]] up to but not including cells[ends[i]].
export type SheetRows = { rows: Element[]; cells: Element[]; starts: Int32Array; ends: Int32Array };

// A subtree is one unbroken run in document order, so one pass over the document's cell list
// finds every row's cells; a cell list per row would cost several times the parse itself.
export function collectRows(doc: Document): SheetRows {
  const rows = Array.from(doc.getElementsByTagName("Row"));
  const cells = Array.from(doc.getElementsByTagName("Cell"));
  const starts = new Int32Array(rows.length);
  const ends = new Int32Array(rows.length);
  let next = 0;
  for (let r = 0; r < rows.length; r++) {
    const row = rows[r];
    while (
      next < cells.length &&
      !row.contains(cells[next]) &&
      row.compareDocumentPosition(cells[next]) & Node.DOCUMENT_POSITION_PRECEDING
    ) {
      next++;
    }
    let end = next;
    while (end < cells.length && row.contains(cells[end])) end++;
    starts[r] = next;
    ends[r] = end;
    // A row nested in this one shares its cells; otherwise they are behind us for good.
    if (!(r + 1 < rows.length && row.contains(rows[r + 1]))) next = end;
  }
  return { rows, cells, starts, ends };
}

export const rowCells = (sheet: SheetRows, r: number) => sheet.cells.slice(sheet.starts[r], sheet.ends[r]);

// The business name is always the first cell; only later cells are searched. Null when the
// row yields no e-mail.
export function readRow(sheet: SheetRows, r: number): SheetRow | null {
  const { cells, starts, ends } = sheet;
  if (starts[r] === ends[r]) return null;
  let emails: string[] = [];
  for (let i = starts[r] + 1; i < ends[r]; i++) {
    const text = cells[i].textContent ?? "";
    if (!text.includes("@")) continue;
    const found = extractEmails(text);
    emails = emails.length === 0 ? found : emails.concat(found);
  }
  if (emails.length === 0) return null;
  return { businessName: (cells[starts[r]].textContent ?? "").trim(), emails };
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
  return { ok: true, sheet: collectRows(doc) };
}
