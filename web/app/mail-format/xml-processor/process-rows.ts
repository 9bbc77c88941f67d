import { CsvChunks, csvPrefix } from "./csv";
import { readRows, type Sheet } from "./spreadsheet";
import { runInSlices, timeSlices, type Slices } from "./time-slices";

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

const debugPieces = 1 << 14;

// The reading pauses wherever the slices say, between rows, between the cells of a row and
// between a few e-mails of a cell; slicing only decides where it pauses, so rows, e-mails and their
// texts come in the same order and the output is the same however it is sliced.
export async function processRows(
  sheet: Sheet,
  options: RunOptions,
  onProgress?: Progress,
  slices: Slices = timeSlices(),
): Promise<RunResult> {
  // What is known is what the history knows plus this file's e-mails so far: one set to grow.
  const history = options.known;
  const fileEmails = new Set<string>();
  // Only the list that is written out is built; the other is only counted.
  const output = new CsvChunks(options.entriesPerFile);
  // Pieces joined a few thousand at a time, within the slice that made them; a large sheet makes
  // millions of them, and one join of them all would be one long task. The joined texts are
  // added up, which the engine keeps as a chain until the text is read: rows in rows make a
  // hundred megabytes of it, and joining those is one more long task, for a text that is read
  // only when it is shown.
  let debugText = "Existing emails before processing: " + history.size + "\n\n";
  const debug: string[] = [];
  const joinDebug = () => {
    debugText += debug.join("");
    debug.length = 0;
  };
  const onlyNew = options.onlyNew;
  let allCount = 0;
  let newCount = 0;
  // A wide row's name is tens of kilobytes, and its e-mails come a few at a time.
  let name: string | undefined;
  let prefix = "";

  const visit = (businessName: string, emails: readonly string[]) => {
    if (businessName !== name) {
      name = businessName;
      prefix = csvPrefix(businessName);
    }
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
    if (debug.length >= debugPieces) joinDebug();
  };

  // The parse before this is one call of the engine's, which cannot be cut; the reading starts
  // in a task of its own, with the count of rows, itself a walk of the whole document.
  await slices.handBack();
  const total = sheet.rows.length;
  await runInSlices(readRows(sheet, visit, slices.due), slices, (done) => {
    output.joinSlice();
    onProgress?.(done, total);
  });

  debug.push(
    "\nProcessing Summary:\n",
    "Total unique emails in history: " + (history.size + newCount) + "\n",
    "Total emails found in current file: " + allCount + "\n",
    "Total new unique emails: " + newCount + "\n",
  );
  joinDebug();
  // What the caller shows of the result is a task of its own, not part of the last slice.
  await slices.handBack();
  return {
    chunks: output.finish(),
    rowCount: output.rowCount,
    debug: debugText,
    fileEmails,
    newCount,
  };
}
