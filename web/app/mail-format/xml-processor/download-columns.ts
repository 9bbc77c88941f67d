// The download buttons' grid takes as many columns, up to four, as the results block (a size
// container) has room for at the width of the longest label, "Download File " and the highest
// file number: a column needs 2rem of padding, 99px for the words and 9px for each digit.
const columnsByDigits = [
  // Up to 99 files.
  "grid-cols-1 [@container(min-width:19.125rem)]:grid-cols-2 [@container(min-width:28.9375rem)]:grid-cols-3 [@container(min-width:38.75rem)]:grid-cols-4",
  // Up to 999 files.
  "grid-cols-1 [@container(min-width:20.25rem)]:grid-cols-2 [@container(min-width:30.625rem)]:grid-cols-3 [@container(min-width:41rem)]:grid-cols-4",
  // Up to 9,999 files.
  "grid-cols-1 [@container(min-width:21.375rem)]:grid-cols-2 [@container(min-width:32.3125rem)]:grid-cols-3 [@container(min-width:43.25rem)]:grid-cols-4",
  // Up to 99,999 files.
  "grid-cols-1 [@container(min-width:22.5rem)]:grid-cols-2 [@container(min-width:34rem)]:grid-cols-3 [@container(min-width:45.5rem)]:grid-cols-4",
];

/** The column classes of the grid of `fileCount` download buttons. */
export function downloadColumns(fileCount: number): string {
  const digits = String(Math.max(fileCount, 1)).length;
  return columnsByDigits[Math.min(Math.max(digits - 2, 0), columnsByDigits.length - 1)];
}
