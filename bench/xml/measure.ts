import { declaresEntities } from "../../web/app/mail-format/xml-processor/declared-entities";
import { decodeText } from "../../web/app/mail-format/xml-processor/decode-text";
import {
  addToHistory,
  clearHistory,
  makeHistoryEntry,
} from "../../web/app/mail-format/xml-processor/history";
import { processBytes } from "../../web/app/mail-format/xml-processor/process-file";
import { processRows } from "../../web/app/mail-format/xml-processor/process-rows";
import { zipChunks } from "../../web/app/mail-format/xml-processor/zip";
import { parseSpreadsheet, readRows } from "../../web/app/mail-format/xml-processor/spreadsheet";
import { generateNestedCells, generateSheet } from "./sheet";

export type Kind = "parse" | "read" | "card" | "phases" | "zip" | "nested";

export type Sample = {
  kind: Kind;
  ms: number;
  bytes: number;
  emails: number;
  // card: the page's longest gap on its path, the parse itself left out; the history write
  longestTask?: number;
  historyWrite?: number;
  historyKept?: boolean;
  // phases: each step of the card's path on its own
  phases?: Record<string, number>;
  // zip and nested: the page's longest gap while the archive is built, and the time it took;
  // nested: the longest gap of the run, the parse left out
  zipGap?: number;
  zipMs?: number;
  runGap?: number;
};

const options = () => ({ entriesPerFile: 50, onlyNew: true, known: new Set<string>() });

// The page's longest gap, by a 10 ms heartbeat timer (the engine reports no long tasks), the
// time spent in the engine's parse within a gap left out.
function heartbeat() {
  const parser = DOMParser.prototype;
  const parse = parser.parseFromString;
  let parseMs = 0;
  parser.parseFromString = function (this: DOMParser, ...args) {
    const start = performance.now();
    try {
      return parse.apply(this, args);
    } finally {
      parseMs += performance.now() - start;
    }
  };
  let last = performance.now();
  let longest = 0;
  const beat = () => {
    const now = performance.now();
    longest = Math.max(longest, now - last - parseMs);
    last = now;
    parseMs = 0;
  };
  const timer = setInterval(beat, 10);
  return {
    // Settles after the page's next turn, so that a gap the work ends with is counted.
    stop: () =>
      new Promise<number>((resolve) =>
        setTimeout(() => {
          clearInterval(timer);
          beat();
          parser.parseFromString = parse;
          resolve(longest);
        }, 0),
      ),
  };
}

async function timeZip(chunks: string[]) {
  const gaps = heartbeat();
  const start = performance.now();
  await zipChunks(chunks, new Date());
  const zipMs = performance.now() - start;
  return { zipGap: await gaps.stop(), zipMs };
}

function timePhases(text: string, bytes: Uint8Array): Promise<Record<string, number>> {
  const phases: Record<string, number> = {};
  const time = <T>(name: string, run: () => T): T => {
    const start = performance.now();
    const value = run();
    phases[name] = performance.now() - start;
    return value;
  };
  const decoded = time("decode", () => decodeText(bytes));
  if (decoded !== text) throw new Error("decode changed the text");
  time("entity check", () => declaresEntities(decoded));
  const doc = time("bare parse", () => new DOMParser().parseFromString(decoded, "text/xml"));
  void doc;
  const parsed = time("parse and error check", () => parseSpreadsheet(decoded));
  if (!parsed.ok) throw new Error(parsed.problem);
  time("rows and cells", () => [...readRows(parsed.sheet, () => {})]);
  const start = performance.now();
  return processRows(parsed.sheet, options()).then(() => {
    phases["rows, debug text and chunks"] = performance.now() - start;
    return phases;
  });
}

// One timing on a freshly generated sheet, so no earlier document's garbage is in the way.
// "card" is the card's own path from the file's bytes: decode, parse, extract, chunk, with
// progress; reading the file is timed on its own ("read"), and so is the history write that
// follows a run.
// "zip" then builds the ZIP of the run's chunks; "nested" does both on a file of `rows` cells
// nested in cells.
export async function measure(kind: Kind, rows: number): Promise<Sample> {
  const text = kind === "nested" ? generateNestedCells(rows) : generateSheet(rows);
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
  if (kind === "phases") {
    const phases = await timePhases(text, bytes);
    return { kind, ms: 0, bytes: file.size, emails: 0, phases };
  }
  if (kind === "zip" || kind === "nested") {
    const gaps = heartbeat();
    const outcome = await processBytes(bytes, options(), () => {});
    const runGap = await gaps.stop();
    if (!outcome.ok) throw new Error(outcome.problem);
    const { chunks, rowCount } = outcome.result;
    return { kind, ms: 0, bytes: file.size, emails: rowCount, runGap, ...(await timeZip(chunks)) };
  }
  const gaps = heartbeat();
  start = performance.now();
  const outcome = await processBytes(bytes, options(), () => {});
  const ms = performance.now() - start;
  const longestTask = await gaps.stop();
  if (!outcome.ok) throw new Error(outcome.problem);
  const { result } = outcome;
  const entry = makeHistoryEntry(new Date(), "sheet.xml", result.chunks, result.fileEmails);
  const history = clearHistory();
  start = performance.now();
  let historyKept = true;
  try {
    addToHistory(history, entry);
  } catch {
    // Past the storage quota: the card says so, and the write took its time all the same.
    historyKept = false;
  }
  const historyWrite = performance.now() - start;
  clearHistory();
  const emails = result.rowCount;
  return { kind, ms, bytes: file.size, emails, longestTask, historyWrite, historyKept };
}
