export const csvHeader = "Business Name,Email";

const escapeQuotes = (field: string) => (field.includes('"') ? field.replaceAll('"', '""') : field);

export const csvField = (field: string) => '"' + escapeQuotes(field) + '"';

// Rows kept as their pieces, line i being prefixes[i] + emails[i] + '"\n': a large sheet gives
// hundreds of thousands of rows, and whole lines would each be one more string to collect.
export type CsvRows = { prefixes: string[]; emails: string[] };

export const emptyCsvRows = (): CsvRows => ({ prefixes: [], emails: [] });

// The quoted business name, its comma and the e-mail's opening quote, shared by a row's lines.
export const csvPrefix = (businessName: string) => csvField(businessName) + ',"';

export function addCsvRow(rows: CsvRows, prefix: string, email: string): void {
  rows.prefixes.push(prefix);
  rows.emails.push(escapeQuotes(email));
}

// A value of 1 or less (0, fractions, negatives) gives one row per chunk.
export function chunkRows({ prefixes, emails }: CsvRows, entriesPerFile: number): string[] {
  const chunks: string[] = [];
  let parts = [csvHeader + "\n"];
  let count = 0;
  for (let i = 0; i < emails.length; i++) {
    parts.push(prefixes[i], emails[i], '"\n');
    count += 1;
    if (count >= entriesPerFile) {
      chunks.push(parts.join(""));
      parts = [csvHeader + "\n"];
      count = 0;
    }
  }
  if (count > 0) chunks.push(parts.join(""));
  return chunks;
}
