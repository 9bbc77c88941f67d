export type Sheet = {
  rows: HTMLCollectionOf<Element>;
  cells: HTMLCollectionOf<Element>;
};

export type ParsedSheet = { ok: true; sheet: Sheet } | { ok: false; problem: string };

// JS white space (\s and trim) is exactly the set these texts are split and trimmed on.
const separators = /[;,\s]+/;
const separator = /[;,\s]/;

export function extractEmails(cellText: string, into: string[] = []): string[] {
  const text = cellText.trim();
  if (!separator.test(text)) {
    if (text.includes("@")) into.push(text.toLowerCase());
    return into;
  }
  for (const piece of text.split(separators)) {
    if (piece.includes("@")) into.push(piece.toLowerCase());
  }
  return into;
}

// Where reading stopped: the next row, and the first cell that may still belong to it.
export type SheetCursor = { row: number; cell: number };

export type RowVisitor = (businessName: string, emails: readonly string[]) => void;

const preceding = 2; // Node.DOCUMENT_POSITION_PRECEDING

// Most cells are their row's children; only the others need the ancestor walk.
const inRow = (row: Element, cell: Element) => cell.parentNode === row || row.contains(cell);

// Reads rows up to `untilRow`, calling `visit` for each row that yields an e-mail (the list is
// reused for the next row). A subtree is one unbroken run in document order, so one pass over
// the document's cell list finds every row's cells; a cell list per row costs several times
// the parse, and so does holding every cell's wrapper alive. The cell list is read up to the
// first missing index, never counted: counting is one more walk of the whole document.
export function readRows(sheet: Sheet, cursor: SheetCursor, untilRow: number, visit: RowVisitor) {
  const { rows, cells } = sheet;
  const cellAt = (index: number) => cells[index] as Element | undefined;
  const end = Math.min(untilRow, rows.length);
  const emails: string[] = [];
  let next = cursor.cell;
  for (let r = cursor.row; r < end; r++) {
    const row = rows[r];
    let cell = cellAt(next);
    while (cell && !inRow(row, cell) && row.compareDocumentPosition(cell) & preceding) {
      cell = cellAt(++next);
    }
    let i = next;
    if (cell && inRow(row, cell)) {
      // The business name is always the first cell; only later cells are searched.
      const nameCell = cell;
      emails.length = 0;
      for (cell = cellAt(++i); cell && inRow(row, cell); cell = cellAt(++i)) {
        const text = cell.textContent ?? "";
        if (text.includes("@")) extractEmails(text, emails);
      }
      if (emails.length > 0) visit((nameCell.textContent ?? "").trim(), emails);
    }
    // A row nested in this one shares its cells; otherwise they are behind us for good.
    if (!(r + 1 < rows.length && row.contains(rows[r + 1]))) next = i;
  }
  cursor.row = end;
  cursor.cell = next;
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
