import { CsvChunks, csvPrefix } from "./csv";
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
  // What is known is what the history knows plus this file's e-mails so far: one set to grow.
  const history = options.known;
  const fileEmails = new Set<string>();
  // Pieces joined once per slice and once at the end; a large sheet makes hundreds of thousands
  // of them, and one join of them all would be one long task.
  const debug = ["Existing emails before processing: " + history.size + "\n\n"];
  let debugJoined = 0;
  const joinSlice = () => {
    debug.push(debug.splice(debugJoined).join(""));
    debugJoined = debug.length;
  };
  // Only the list that is written out is built; the other is only counted.
  const output = new CsvChunks(options.entriesPerFile);
  const onlyNew = options.onlyNew;
  let allCount = 0;
  let newCount = 0;

  const visit = (businessName: string, emails: readonly string[]) => {
    const prefix = csvPrefix(businessName);
    for (const email of emails) {
      allCount++;
      const seenInFile = fileEmails.size;
      fileEmails.add(email);
      if (fileEmails.size === seenInFile || history.has(email)) {
        debug.push("Email: ", email, ", Exists in history: true\n");
        if (!onlyNew) output.add(prefix, email);
      } else {
        newCount++;
        debug.push("Email: ", email, ", Exists in history: false\nAdding new email: ", email, "\n");
        output.add(prefix, email);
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

  debug.push(
    "\nProcessing Summary:\n",
    "Total unique emails in history: " + (history.size + newCount) + "\n",
    "Total emails found in current file: " + allCount + "\n",
    "Total new unique emails: " + newCount + "\n",
  );
  return {
    chunks: output.finish(),
    rowCount: output.rowCount,
    debug: debug.join(""),
    fileEmails,
    newCount,
  };
}
