import { CsvChunks, csvPrefix } from "./csv";
import { readRows, type Sheet } from "./spreadsheet";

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
  sheet: Sheet,
  options: RunOptions,
  onProgress?: Progress,
): Promise<RunResult> {
  // What is known is what the history knows plus this file's e-mails so far: one set to grow.
  const history = options.known;
  const fileEmails = new Set<string>();
  // Pieces joined once per slice; a large sheet makes hundreds of thousands of them, and one
  // join of them all would be one long task. The slices' texts are added up, which the engine
  // keeps as a chain until the text is read: rows in rows make a hundred megabytes of it, and
  // joining those is one more long task, for a text that is read only when it is shown.
  let debugText = "Existing emails before processing: " + history.size + "\n\n";
  const debug: string[] = [];
  const joinSlice = () => {
    debugText += debug.join("");
    debug.length = 0;
    output.joinSlice();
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
  const due = onProgress && (() => performance.now() - sliceStart > sliceMs);
  const total = sheet.rows.length;
  for (const done of readRows(sheet, visit, due)) {
    joinSlice();
    onProgress?.(done, total);
    await nextTask();
    sliceStart = performance.now();
  }

  debug.push(
    "\nProcessing Summary:\n",
    "Total unique emails in history: " + (history.size + newCount) + "\n",
    "Total emails found in current file: " + allCount + "\n",
    "Total new unique emails: " + newCount + "\n",
  );
  joinSlice();
  return {
    chunks: output.finish(),
    rowCount: output.rowCount,
    debug: debugText,
    fileEmails,
    newCount,
  };
}
