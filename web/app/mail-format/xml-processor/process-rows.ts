import { addCsvRow, chunkRows, csvPrefix, emptyCsvRows } from "./csv";
import { readRows, type Sheet, type SheetCursor } from "./spreadsheet";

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

const sliceRows = 1024;
const sliceMs = 50;

// Hands the thread back to the page between slices, so a large file shows progress.
const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

export async function processRows(
  sheet: Sheet,
  options: RunOptions,
  onProgress?: Progress,
): Promise<RunResult> {
  const known = new Set(options.known);
  // Pieces joined once at the end; a large sheet makes hundreds of thousands of them.
  const debug = ["Existing emails before processing: " + known.size + "\n\n"];
  const allRows = emptyCsvRows();
  const newRows = emptyCsvRows();
  const fileEmails = new Set<string>();

  const visit = (businessName: string, emails: readonly string[]) => {
    const prefix = csvPrefix(businessName);
    for (const email of emails) {
      const exists = known.has(email);
      addCsvRow(allRows, prefix, email);
      fileEmails.add(email);
      if (exists) {
        debug.push("Email: ", email, ", Exists in history: true\n");
      } else {
        debug.push("Email: ", email, ", Exists in history: false\nAdding new email: ", email, "\n");
        addCsvRow(newRows, prefix, email);
        known.add(email);
      }
    }
  };

  const total = sheet.rows.length;
  const cursor: SheetCursor = { row: 0, cell: 0 };
  let sliceStart = performance.now();
  while (cursor.row < total) {
    if (onProgress && performance.now() - sliceStart > sliceMs) {
      onProgress(cursor.row, total);
      await nextTask();
      sliceStart = performance.now();
    }
    readRows(sheet, cursor, cursor.row + sliceRows, visit);
  }

  const allCount = allRows.emails.length;
  const newCount = newRows.emails.length;
  debug.push(
    "\nProcessing Summary:\n",
    "Total unique emails in history: " + known.size + "\n",
    "Total emails found in current file: " + allCount + "\n",
    "Total new unique emails: " + newCount + "\n",
  );
  const output = options.onlyNew ? newRows : allRows;
  return {
    chunks: chunkRows(output, options.entriesPerFile),
    rowCount: output.emails.length,
    debug: debug.join(""),
    fileEmails,
    newCount,
  };
}
