import * as React from "react";

import { saveRecords } from "@/lib/save-records";
import { readStoredList, type RecordGuard, type StoredList } from "@/lib/stored-list";

const none: never[] = [];

export type StoredListState<T> = {
  records: T[];
  /** Writes the list `change` makes of the stored records and says whether it was kept. */
  update: (change: (records: T[]) => readonly T[]) => Promise<boolean>;
};

/**
 * A stored list read once per visit (in an effect, so even while the page is locked; a second
 * read would back damaged text up twice). `update` writes the whole list before the page's state
 * changes, once the host has said there is room; it never changes identity, so rows that hold it
 * re-render only when their record does.
 */
export function useStoredList<T>(key: string, isRecord: RecordGuard<T>): StoredListState<T> {
  const [list, setList] = React.useState<StoredList<T> | null>(null);
  const current = React.useRef<StoredList<T> | null>(null);

  React.useEffect(() => {
    if (current.current) return;
    current.current = readStoredList(key, isRecord);
    setList(current.current);
  }, [key, isRecord]);

  const update = React.useCallback(async (change: (records: T[]) => readonly T[]) => {
    const written = await saveRecords(() => {
      const latest = current.current;
      return latest && latest.write(change(latest.records));
    });
    if (!written) return false;
    current.current = written;
    setList(written);
    return true;
  }, []);

  return { records: list?.records ?? none, update };
}
