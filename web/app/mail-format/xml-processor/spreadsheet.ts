export type SheetRow = { businessName: string; emails: string[] };

export type ParsedSheet =
  | { ok: true; rows: ArrayLike<Element> }
  | { ok: false; problem: string };

// JS white space (\s and trim) is exactly the set these texts are split and trimmed on.
const separators = /[;,\s]+/;

export function extractEmails(cellText: string): string[] {
  const emails: string[] = [];
  for (const piece of cellText.trim().split(separators)) {
    const email = piece.trim().toLowerCase();
    if (email.includes("@")) emails.push(email);
  }
  return emails;
}

// The business name is always the first cell; only later cells are searched.
export function readRow(row: Element): SheetRow | null {
  const cells = row.getElementsByTagName("Cell");
  if (cells.length === 0) return null;
  const emails: string[] = [];
  for (let i = 1; i < cells.length; i++) {
    emails.push(...extractEmails(cells[i].textContent ?? ""));
  }
  return { businessName: (cells[0].textContent ?? "").trim(), emails };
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
  return { ok: true, rows: doc.getElementsByTagName("Row") };
}
