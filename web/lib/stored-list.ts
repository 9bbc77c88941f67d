/**
 * Stored lists that survive damaged storage.
 *
 *   const list = readStoredList("suppliers", isSupplierRecord);       // in an effect
 *   list.records                         // the entries that pass the guard, in stored order
 *   await confirmRoomToWrite();          // from @/lib/storage, before every write
 *   const next = list.write([...list.records, added]);                // throws if refused
 *   setList(next);                       // update page state only after the write succeeded
 *   list.write(records, { limit: 10 })   // keep at most 10 stored entries, bad ones counted
 *   list.clear()                         // stores "[]", dropping bad entries too
 *
 * Text under the key that is not JSON, or JSON that is not a list, is copied unchanged to a
 * backup key `<key>.backup-<milliseconds>` (never deleted; a backup already holding the same
 * text is reused, so reading the same damage again adds no copy) and the page starts from the
 * empty list; `onUnreadable(error, backupKey)` is told, by default a destructive toast. If the backup
 * itself cannot be written, `backupKey` is null and every write of that list throws, so the
 * only copy is never overwritten. The list's first write stores the backup again before it
 * overwrites the key: the read's copy went ahead without asking the host for room.
 *
 * Entries of a readable list that fail the guard are hidden from `records` but kept, and written
 * back unchanged with every write: each stays right after the good record it followed (entries
 * ahead of every good record stay in front). When that record is replaced by a new one in the
 * same place (an edit) they follow the new one; when it is dropped they move to the record
 * before it. Pass unchanged records to `write` as the very objects taken from `records`: that
 * identity is how entries are placed.
 */
import { loadFromStorage, saveToStorage, storeText } from "@/lib/storage";
import { toast } from "@/lib/toast";

export type RecordGuard<T> = (value: unknown) => value is T;

export type StoredListOptions = {
  onUnreadable?: (error: unknown, backupKey: string | null) => void;
};

export type StoredList<T> = {
  readonly key: string;
  readonly records: T[];
  write(next: readonly T[], options?: { limit?: number }): StoredList<T>;
  clear(): StoredList<T>;
};

type Slot<T> = { good: true; value: T } | { good: false; value: unknown };

function reportUnreadable(error: unknown, backupKey: string | null) {
  console.error("Error loading stored records:", error);
  toast({
    title: "Error",
    description:
      backupKey === null
        ? "The stored records could not be read or kept aside, so changes will not be saved."
        : "The stored records could not be read and were kept aside.",
    variant: "destructive",
  });
}

// A page read again (or a second page reading the same key) finds its earlier copy and reuses it,
// so the same damaged text is kept aside once.
function findBackup(key: string, text: string): string | null {
  const storage = window.localStorage;
  for (let i = 0; i < storage.length; i++) {
    const candidate = storage.key(i);
    if (candidate?.startsWith(`${key}.backup-`) && storage.getItem(candidate) === text) {
      return candidate;
    }
  }
  return null;
}

function backUp(key: string, text: string): string | null {
  try {
    const existing = findBackup(key, text);
    if (existing !== null) return existing;
    const stamp = Date.now();
    let backupKey = `${key}.backup-${stamp}`;
    for (let n = 2; window.localStorage.getItem(backupKey) !== null; n++) {
      backupKey = `${key}.backup-${stamp}-${n}`;
    }
    storeText(backupKey, text);
    return backupKey;
  } catch {
    return null;
  }
}

// Bad entries travel with the good record they followed. A dropped record hands its bad entries
// to the new record that took its place (an edit) or else to the record before it.
function mergeSlots<T>(slots: Slot<T>[], next: readonly T[]): Slot<T>[] {
  const START = Symbol("start");
  const groups = new Map<unknown, unknown[]>();
  const append = (anchor: unknown, values: unknown[] | undefined) => {
    if (values?.length) groups.set(anchor, [...(groups.get(anchor) ?? []), ...values]);
  };
  let anchor: unknown = START;
  for (const slot of slots) {
    if (slot.good) anchor = slot.value;
    else append(anchor, [slot.value]);
  }

  const original = new Set<unknown>(slots.filter((slot) => slot.good).map((slot) => slot.value));
  const kept = new Set<unknown>(next);

  // New records in `next`, grouped by the kept original they follow.
  const added = new Map<unknown, unknown[]>();
  let before: unknown = START;
  for (const record of next) {
    if (original.has(record)) before = record;
    else added.set(before, [...(added.get(before) ?? []), record]);
  }

  // Dropped originals, in stored order, paired with the new records after the same kept one.
  let survivor: unknown = START;
  let target: unknown = START;
  let paired = 0;
  for (const slot of slots) {
    if (!slot.good) continue;
    if (kept.has(slot.value)) {
      survivor = target = slot.value;
      paired = 0;
      continue;
    }
    const replacement = added.get(survivor)?.[paired];
    if (replacement !== undefined) {
      target = replacement;
      paired++;
    }
    append(target, groups.get(slot.value));
    groups.delete(slot.value);
  }

  const bad = (values: unknown[] | undefined): Slot<T>[] =>
    (values ?? []).map((value) => ({ good: false, value }));
  const merged: Slot<T>[] = bad(groups.get(START));
  for (const record of next) {
    merged.push({ good: true, value: record });
    merged.push(...bad(groups.get(record)));
    groups.delete(record);
  }
  return merged;
}

// Slots are kept only while the list has bad entries; without any (the usual case) a write is the
// records alone, with no merge that grows with the list.
type Backup = { key: string; text: string };

function makeList<T>(
  key: string,
  records: T[],
  slots: Slot<T>[] | null,
  blocked: Error | null,
  backup: Backup | null = null,
): StoredList<T> {
  const store = (nextRecords: T[], nextSlots: Slot<T>[] | null) => {
    if (blocked) throw blocked;
    if (backup) storeText(backup.key, backup.text);
    saveToStorage(key, nextSlots ? nextSlots.map((slot) => slot.value) : nextRecords);
    return makeList(key, nextRecords, nextSlots, null);
  };
  return {
    key,
    records,
    write(next, options) {
      const limit = options?.limit;
      if (slots === null) return store(next.slice(0, limit), null);
      const merged = mergeSlots(slots, next).slice(0, limit);
      const good = merged.flatMap((slot) => (slot.good ? [slot.value] : []));
      return store(good, good.length === merged.length ? null : merged);
    },
    clear() {
      return store([], null);
    },
  };
}

export function readStoredList<T>(
  key: string,
  isRecord: RecordGuard<T>,
  options: StoredListOptions = {},
): StoredList<T> {
  const onUnreadable = options.onUnreadable ?? reportUnreadable;
  let value: unknown;
  let error: unknown = null;
  try {
    value = loadFromStorage(key, []);
    if (!Array.isArray(value)) error = new TypeError(`Stored value of "${key}" is not a list`);
  } catch (caught) {
    error = caught;
  }
  if (error === null) {
    const entries = value as unknown[];
    const records = entries.filter(isRecord);
    const slots =
      records.length === entries.length
        ? null
        : entries.map((entry): Slot<T> =>
            isRecord(entry) ? { good: true, value: entry } : { good: false, value: entry },
          );
    return makeList(key, records, slots, null);
  }

  let text: string | null = null;
  try {
    text = window.localStorage.getItem(key);
  } catch {
    // Storage itself is unavailable; there is nothing to back up.
  }
  const backupKey = text === null ? null : backUp(key, text);
  onUnreadable(error, backupKey);
  const blocked =
    backupKey === null
      ? new Error(`Unreadable "${key}" could not be backed up; not overwriting it`)
      : null;
  const backup = backupKey === null || text === null ? null : { key: backupKey, text };
  return makeList<T>(key, [], null, blocked, backup);
}
