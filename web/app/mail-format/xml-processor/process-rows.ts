import { chunkLines, csvField } from "./csv";
import { readRow, type SheetRows } from "./spreadsheet";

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
  sheet: SheetRows,
  options: RunOptions,
  onProgress?: Progress,
): Promise<RunResult> {
  const known = new Set(options.known);
  let debug = "Existing emails before processing: " + known.size + "\n\n";
  // CSV lines rather than row records: a large sheet makes hundreds of thousands of them.
  const allLines: string[] = [];
  const newLines: string[] = [];
  const fileEmails = new Set<string>();
  const total = sheet.rows.length;
  let sliceStart = performance.now();

  for (let r = 0; r < total; r++) {
    if ((r & 1023) === 0 && onProgress && performance.now() - sliceStart > sliceMs) {
      onProgress(r, total);
      await nextTask();
      sliceStart = performance.now();
    }
    const row = readRow(sheet, r);
    if (!row) continue;
    const name = csvField(row.businessName) + ",";
    for (const email of row.emails) {
      const exists = known.has(email);
      const line = name + csvField(email) + "\n";
      allLines.push(line);
      fileEmails.add(email);
      if (exists) {
        debug += "Email: " + email + ", Exists in history: true\n";
      } else {
        debug += "Email: " + email + ", Exists in history: false\nAdding new email: " + email + "\n";
        newLines.push(line);
        known.add(email);
      }
    }
  }

  debug +=
    "\nProcessing Summary:\n" +
    "Total unique emails in history: " + known.size + "\n" +
    "Total emails found in current file: " + allLines.length + "\n" +
    "Total new unique emails: " + newLines.length + "\n";
  const output = options.onlyNew ? newLines : allLines;
  return {
    chunks: chunkLines(output, options.entriesPerFile),
    rowCount: output.length,
    debug,
    fileEmails,
    newCount: newLines.length,
  };
}
