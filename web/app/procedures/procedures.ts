export interface ProcedureEntry {
  title: string;
  description: string;
  // Calendar date, "YYYY-MM-DD".
  lastUpdated: string;
  content: string;
}

export type ProcedureCategories = ReadonlyArray<readonly [string, readonly ProcedureEntry[]]>;

export const procedureCategories: ProcedureCategories = [
  [
    "Administrative",
    [
      {
        title: "Return Authority (RA) Forms",
        description: "Procedure for handling customer return requests",
        lastUpdated: "2024-01-09",
        content: "See detailed RA Forms procedure",
      },
    ],
  ],
];

// Only titles and descriptions are searched; category names and content are not.
export function filterProcedures(
  categories: ProcedureCategories,
  search: string,
): Array<[string, ProcedureEntry[]]> {
  const query = search.toLowerCase();
  return categories
    .map(([name, entries]): [string, ProcedureEntry[]] => [
      name,
      entries.filter(
        (e) => e.title.toLowerCase().includes(query) || e.description.toLowerCase().includes(query),
      ),
    ])
    .filter(([, entries]) => entries.length > 0);
}

// Built from its parts as a local date: parsing "YYYY-MM-DD" directly gives UTC
// midnight, which shows as the day before west of UTC.
export function calendarDate(iso: string): Date {
  const [year, month, day] = iso.split("-").map(Number);
  return new Date(year, month - 1, day);
}

export function formatCalendarDate(iso: string, locales?: string): string {
  return calendarDate(iso).toLocaleDateString(locales);
}
