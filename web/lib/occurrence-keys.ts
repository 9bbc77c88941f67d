/**
 * React keys for stored records, which may share an `id`: the id itself for its first
 * occurrence, then "<id>#2", "<id>#3", … A record keeps its key when a record of another id goes.
 */
export function occurrenceKeys(records: readonly { id: unknown }[]): string[] {
  const seen = new Map<unknown, number>();
  return records.map(({ id }) => {
    const occurrence = (seen.get(id) ?? 0) + 1;
    seen.set(id, occurrence);
    return occurrence === 1 ? String(id) : `${String(id)}#${occurrence}`;
  });
}
