import { removeFromStorage } from "@/lib/storage";
import { readStoredList, type StoredList } from "@/lib/stored-list";

export const historyKey = "xmlProcessorHistory";
export const historyLimit = 10;

// Kept as stored, so entries go back to storage unchanged; keys in their stored order.
export type XmlHistoryEntry = {
  id: unknown;
  fileName: string;
  date: string;
  data: string[];
  processedEmails?: unknown;
};

export type XmlHistory = StoredList<XmlHistoryEntry>;

const isStringList = (value: unknown): value is string[] =>
  Array.isArray(value) && value.every((item) => typeof item === "string");

// Anything else in the stored list stays in its place but is neither shown nor used.
export function isHistoryEntry(value: unknown): value is XmlHistoryEntry {
  if (typeof value !== "object" || value === null || Array.isArray(value)) return false;
  const entry = value as Record<string, unknown>;
  return (
    typeof entry.fileName === "string" && typeof entry.date === "string" && isStringList(entry.data)
  );
}

export function processedEmails(entry: XmlHistoryEntry): Set<string> {
  const emails = Array.isArray(entry.processedEmails) ? entry.processedEmails : [];
  return new Set(emails.filter((email): email is string => typeof email === "string"));
}

export function collectKnownEmails(entries: readonly XmlHistoryEntry[]): Set<string> {
  const known = new Set<string>();
  for (const entry of entries) {
    for (const email of processedEmails(entry)) known.add(email.toLowerCase());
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
    processedEmails: [...emails],
  };
}

export function loadHistory(): XmlHistory {
  return readStoredList(historyKey, isHistoryEntry, {
    onUnreadable: (error) => console.error("Error loading history:", error),
  });
}

// The engine keeps at most 5 Mi characters of local storage for the application.
const storageQuota = 5 * 1024 * 1024;

// At least as long as the entry's stored text: its CSV texts and e-mails alone.
function textLength(entry: XmlHistoryEntry): number {
  let length = 0;
  for (const chunk of entry.data) length += chunk.length;
  if (Array.isArray(entry.processedEmails)) {
    for (const email of entry.processedEmails as unknown[]) {
      if (typeof email === "string") length += email.length;
    }
  }
  return length;
}

// Newest first; entries that are not history entries count towards the limit too. An entry that
// cannot fit is refused as the storage would refuse it, without building its stored text: for
// a file of rows in rows that alone holds the page's thread for a quarter of a second.
export function addToHistory(history: XmlHistory, entry: XmlHistoryEntry): XmlHistory {
  if (textLength(entry) > storageQuota) {
    throw new DOMException("The run is larger than the storage holds", "QuotaExceededError");
  }
  const next = history.write([entry, ...history.records], { limit: historyLimit });
  // Wrong-form entries stored ahead of every entry keep their places and can fill the cap.
  if (!next.records.includes(entry)) throw new Error("No room left in the stored history");
  return next;
}

// Throws, leaving the history stored, when the storage refuses the removal.
export function clearHistory(): XmlHistory {
  removeFromStorage(historyKey);
  return loadHistory();
}
