import { processBytes } from "../../web/app/mail-format/xml-processor/process-file";
import { generateSheet } from "./sheet";

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The card's own path from the file's bytes (decode, parse, extract, chunk, with progress)
// against the bare parse; reading the file is timed on its own.
export async function measure(rows: number, rounds: number) {
  const text = generateSheet(rows);
  const file = new Blob([text], { type: "text/xml" });
  const options = { entriesPerFile: 50, onlyNew: true, known: new Set<string>() };
  const parse: number[] = [];
  const card: number[] = [];
  const read: number[] = [];
  let emails = 0;
  for (let round = 0; round < rounds; round++) {
    let start = performance.now();
    const doc = new DOMParser().parseFromString(text, "text/xml");
    parse.push(performance.now() - start);
    if (doc.getElementsByTagName("Row").length !== rows + 1) throw new Error("parse lost rows");

    start = performance.now();
    const bytes = new Uint8Array(await file.arrayBuffer());
    read.push(performance.now() - start);

    start = performance.now();
    const outcome = await processBytes(bytes, options, () => {});
    card.push(performance.now() - start);
    if (!outcome.ok) throw new Error(outcome.problem);
    emails = outcome.result.rowCount;
  }
  return {
    rows,
    bytes: new TextEncoder().encode(text).length,
    emails,
    readMs: median(read),
    parseMs: median(parse),
    cardMs: median(card),
    ratio: median(card) / median(parse),
  };
}
