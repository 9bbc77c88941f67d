import { processBytes } from "../../web/app/mail-format/xml-processor/process-file";
import { generateSheet } from "./sheet";

export type Kind = "parse" | "read" | "card";

export type Sample = { kind: Kind; ms: number; bytes: number; emails: number };

// One timing on a freshly generated sheet, so no earlier document's garbage is in the way.
// "card" is the card's own path from the file's bytes: decode, parse, extract, chunk, with
// progress; reading the file is timed on its own ("read").
export async function measure(kind: Kind, rows: number): Promise<Sample> {
  const text = generateSheet(rows);
  const file = new Blob([text], { type: "text/xml" });
  let start = performance.now();
  if (kind === "parse") {
    const doc = new DOMParser().parseFromString(text, "text/xml");
    const ms = performance.now() - start;
    if (doc.getElementsByTagName("Row").length !== rows + 1) throw new Error("parse lost rows");
    return { kind, ms, bytes: file.size, emails: 0 };
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  if (kind === "read") return { kind, ms: performance.now() - start, bytes: file.size, emails: 0 };
  start = performance.now();
  const outcome = await processBytes(
    bytes,
    { entriesPerFile: 50, onlyNew: true, known: new Set() },
    () => {},
  );
  const ms = performance.now() - start;
  if (!outcome.ok) throw new Error(outcome.problem);
  return { kind, ms, bytes: file.size, emails: outcome.result.rowCount };
}
