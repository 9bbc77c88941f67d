export const csvHeader = "Business Name,Email";

const escapeQuotes = (field: string) => (field.includes('"') ? field.replaceAll('"', '""') : field);

export const csvField = (field: string) => '"' + escapeQuotes(field) + '"';

// The quoted business name, its comma and the e-mail's opening quote, shared by a row's lines.
export const csvPrefix = (businessName: string) => csvField(businessName) + ',"';

// Builds the CSV texts as rows come, one per `entriesPerFile` rows, the header first in each. A
// value of 1 or less (0, fractions, negatives) gives one row per chunk; a fraction above 1 counts
// up (2.5 gives three). A chunk is joined from its pieces once it is full: no list of every
// row is kept, and a sum of pieces would stay a chain until first read, the history write, and
// bill that write for building the text.
export class CsvChunks {
  readonly chunks: string[] = [];
  rowCount = 0;
  private readonly size: number;
  private parts: string[] = [];
  // The current chunk's text from earlier slices.
  private joined = "";

  constructor(entriesPerFile: number) {
    this.size = entriesPerFile <= 1 ? 1 : Math.ceil(entriesPerFile);
  }

  add(prefix: string, email: string): void {
    if (this.parts.length === 0 && this.joined === "") this.parts.push(csvHeader + "\n");
    this.parts.push(prefix, escapeQuotes(email), '"\n');
    if (++this.rowCount % this.size === 0) this.flush();
  }

  finish(): string[] {
    this.flush();
    return this.chunks;
  }

  // Joins the current chunk's pieces so far, so that a chunk of very many rows is joined a slice
  // at a time, never in one long task at the end.
  joinSlice(): void {
    if (this.parts.length === 0) return;
    this.joined += this.parts.join("");
    this.parts = [];
  }

  private flush(): void {
    this.joinSlice();
    if (this.joined === "") return;
    this.chunks.push(this.joined);
    this.joined = "";
  }
}
