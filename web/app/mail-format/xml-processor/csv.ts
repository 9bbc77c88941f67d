export const csvHeader = "Business Name,Email";

export const csvField = (field: string) =>
  '"' + (field.includes('"') ? field.replaceAll('"', '""') : field) + '"';

// A value of 1 or less (0, fractions, negatives) gives one line per chunk.
export function chunkLines(lines: readonly string[], entriesPerFile: number): string[] {
  const chunks: string[] = [];
  let current = csvHeader + "\n";
  let count = 0;
  for (const line of lines) {
    current += line;
    count += 1;
    if (count >= entriesPerFile) {
      chunks.push(current);
      current = csvHeader + "\n";
      count = 0;
    }
  }
  if (count > 0) chunks.push(current);
  return chunks;
}
