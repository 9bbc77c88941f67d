export type ExtractedRow = { businessName: string; email: string };

export const csvHeader = "Business Name,Email";

const quoted = (field: string) => '"' + field.replaceAll('"', '""') + '"';

export function csvLine(row: ExtractedRow): string {
  return quoted(row.businessName) + "," + quoted(row.email) + "\n";
}

// A value of 1 or less (0, fractions, negatives) gives one row per chunk.
export function chunkRows(rows: readonly ExtractedRow[], entriesPerFile: number): string[] {
  const chunks: string[] = [];
  let current = [csvHeader + "\n"];
  let count = 0;
  for (const row of rows) {
    current.push(csvLine(row));
    count += 1;
    if (count >= entriesPerFile) {
      chunks.push(current.join(""));
      current = [csvHeader + "\n"];
      count = 0;
    }
  }
  if (count > 0) chunks.push(current.join(""));
  return chunks;
}
