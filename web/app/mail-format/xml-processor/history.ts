export const historyKey = "xmlProcessorHistory";
export const historyLimit = 10;

export type XmlHistoryEntry = {
  id: string;
  fileName: string;
  date: string;
  data: string[];
  processedEmails: Set<string>;
};

const isStringList = (value: unknown): value is string[] =>
  Array.isArray(value) && value.every((item) => typeof item === "string");

// Anything else in the stored list is kept in its place but neither shown nor used.
export function readHistoryEntry(value: unknown): XmlHistoryEntry | null {
  if (typeof value !== "object" || value === null || Array.isArray(value)) return null;
  const entry = value as Record<string, unknown>;
  if (typeof entry.fileName !== "string" || typeof entry.date !== "string") return null;
  if (!isStringList(entry.data)) return null;
  const emails = Array.isArray(entry.processedEmails) ? entry.processedEmails : [];
  return {
    id: String(entry.id),
    fileName: entry.fileName,
    date: entry.date,
    data: entry.data,
    processedEmails: new Set(emails.filter((email) => typeof email === "string")),
  };
}

export function writeHistoryEntry(entry: XmlHistoryEntry) {
  return {
    id: entry.id,
    fileName: entry.fileName,
    date: entry.date,
    data: entry.data,
    processedEmails: [...entry.processedEmails],
  };
}

export function collectKnownEmails(entries: readonly XmlHistoryEntry[]): Set<string> {
  const known = new Set<string>();
  for (const entry of entries) {
    for (const email of entry.processedEmails) known.add(email.toLowerCase());
  }
  return known;
}

export function makeHistoryEntry(
  now: Date,
  fileName: string,
  chunks: string[],
  emails: Set<string>,
): XmlHistoryEntry {
  return {
    id: String(now.getTime()),
    fileName,
    date: now.toLocaleString(),
    data: chunks,
    processedEmails: emails,
  };
}
