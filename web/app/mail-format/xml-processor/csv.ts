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

// One CSV text per `entriesPerFile` rows, the header first in each. A value of 1 or less (0,
// fractions, negatives) gives one row per chunk; a fraction above 1 counts up (2.5 gives three).
export function* csvChunks({ prefixes, emails }: CsvRows, entriesPerFile: number) {
  const size = entriesPerFile <= 1 ? 1 : Math.ceil(entriesPerFile);
  for (let from = 0; from < emails.length; from += size) {
    // Joined, not added up: a sum of pieces stays a chain until it is first read, the history
    // write, and would bill that write for building the text.
    const parts = [csvHeader + "\n"];
    const to = Math.min(from + size, emails.length);
    for (let i = from; i < to; i++) parts.push(prefixes[i], emails[i], '"\n');
    yield parts.join("");
  }
}
