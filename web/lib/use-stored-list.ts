import * as React from "react";

import { saveRecords } from "@/lib/save-records";
import { readStoredList, type RecordGuard, type StoredList } from "@/lib/stored-list";

const none: never[] = [];

/**
 * A stored list read once per visit (in an effect, so even while the page is locked; a second
 * read would back damaged text up twice). `save` writes the whole list before the page's state
 * changes and says whether it was kept.
 */
export function useStoredList<T>(
  key: string,
  isRecord: RecordGuard<T>,
): { records: T[]; save: (next: readonly T[]) => boolean } {
  const [list, setList] = React.useState<StoredList<T> | null>(null);
  const loaded = React.useRef(false);

  React.useEffect(() => {
    if (loaded.current) return;
    loaded.current = true;
    setList(readStoredList(key, isRecord));
  }, [key, isRecord]);

  const save = React.useCallback(
    (next: readonly T[]) => {
      const written = list && saveRecords(list, next);
      if (written) setList(written);
      return written !== null;
    },
    [list],
  );

  return { records: list?.records ?? none, save };
}
