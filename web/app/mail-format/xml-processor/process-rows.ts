import { chunkRows, type ExtractedRow } from "./csv";
import { readRow } from "./spreadsheet";

export type RunOptions = {
  entriesPerFile: number;
  onlyNew: boolean;
  known: ReadonlySet<string>;
};

export type RunResult = {
  chunks: string[];
  rowCount: number;
  debug: string;
  fileEmails: Set<string>;
  newCount: number;
};

export type Progress = (done: number, total: number) => void;

const sliceMs = 50;

// Hands the thread back to the page between slices, so a large file shows progress.
const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

export async function processRows(
  rows: ArrayLike<Element>,
  options: RunOptions,
  onProgress?: Progress,
): Promise<RunResult> {
  const known = new Set(options.known);
  const debug = ["Existing emails before processing: " + known.size + "\n\n"];
  const allRows: ExtractedRow[] = [];
  const newRows: ExtractedRow[] = [];
  const fileEmails = new Set<string>();
  const total = rows.length;
  let sliceStart = performance.now();

  for (let i = 0; i < total; i++) {
    if ((i & 1023) === 0 && onProgress && performance.now() - sliceStart > sliceMs) {
      onProgress(i, total);
      await nextTask();
      sliceStart = performance.now();
    }
    const row = readRow(rows[i]);
    if (!row) continue;
    for (const email of row.emails) {
      const exists = known.has(email);
      debug.push("Email: " + email + ", Exists in history: " + exists + "\n");
      const extracted = { businessName: row.businessName, email };
      allRows.push(extracted);
      fileEmails.add(email);
      if (!exists) {
        debug.push("Adding new email: " + email + "\n");
        newRows.push(extracted);
        known.add(email);
      }
    }
  }

  debug.push(
    "\nProcessing Summary:\n",
    "Total unique emails in history: " + known.size + "\n",
    "Total emails found in current file: " + allRows.length + "\n",
    "Total new unique emails: " + newRows.length + "\n",
  );
  const output = options.onlyNew ? newRows : allRows;
  return {
    chunks: chunkRows(output, options.entriesPerFile),
    rowCount: output.length,
    debug: debug.join(""),
    fileEmails,
    newCount: newRows.length,
  };
}
