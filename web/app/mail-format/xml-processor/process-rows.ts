import { addCsvRow, csvChunks, csvPrefix, emptyCsvRows } from "./csv";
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

const sliceRows = 256;
const sliceMs = 50;

// Hands the thread back to the page between slices, so a large file shows progress.
const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

export async function processRows(
  sheet: Sheet,
  options: RunOptions,
  onProgress?: Progress,
): Promise<RunResult> {
  const known = new Set(options.known);
  // Pieces joined once per slice and once at the end; a large sheet makes hundreds of thousands
  // of them, and one join of them all would be one long task.
  const debug = ["Existing emails before processing: " + known.size + "\n\n"];
  let debugJoined = 0;
  const joinSlice = () => {
    debug.push(debug.splice(debugJoined).join(""));
    debugJoined = debug.length;
  };
  const allRows = emptyCsvRows();
  const newRows = emptyCsvRows();
  const fileEmails = new Set<string>();

  const visit = (businessName: string, emails: readonly string[]) => {
    const prefix = csvPrefix(businessName);
    for (const email of emails) {
      addCsvRow(allRows, prefix, email);
      fileEmails.add(email);
      const knownBefore = known.size;
      known.add(email);
      if (known.size === knownBefore) {
        debug.push("Email: ", email, ", Exists in history: true\n");
      } else {
        debug.push("Email: ", email, ", Exists in history: false\nAdding new email: ", email, "\n");
        addCsvRow(newRows, prefix, email);
      }
    }
  };

  // Every slice, the parse's task included, ends within about `sliceMs`.
  let sliceStart = -Infinity;
  const due = () => onProgress !== undefined && performance.now() - sliceStart > sliceMs;
  const handBack = async () => {
    await nextTask();
    sliceStart = performance.now();
  };

  const total = sheet.rows.length;
  const cursor: SheetCursor = { row: 0, cell: 0 };
  while (cursor.row < total) {
    if (due()) {
      joinSlice();
      onProgress?.(cursor.row, total);
      await handBack();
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
  const chunks: string[] = [];
  for (const chunk of csvChunks(output, options.entriesPerFile)) {
    chunks.push(chunk);
    if (due()) {
      onProgress?.(total, total);
      await handBack();
    }
  }
  return {
    chunks,
    rowCount: output.emails.length,
    debug: debug.join(""),
    fileEmails,
    newCount,
  };
}
