import { afterEach, describe, expect, it } from "vitest";
import { filterProcedures, formatCalendarDate, procedureCategories } from "./procedures";

const titles = (search: string) =>
  filterProcedures(procedureCategories, search).map(([name, entries]) => [
    name,
    entries.map((e) => e.title),
  ]);

describe("filterProcedures", () => {
  it.each([
    ["", [["Administrative", ["Return Authority (RA) Forms"]]]],
    ["customer", [["Administrative", ["Return Authority (RA) Forms"]]]],
    ["AUTHORITY", [["Administrative", ["Return Authority (RA) Forms"]]]],
    ["administrative", []],
    ["detailed", []],
    [" forms ", []],
  ])("search %j keeps %j", (search, expected) => {
    expect(titles(search)).toEqual(expected);
  });
});

describe("formatCalendarDate", () => {
  const savedTz = process.env.TZ;
  afterEach(() => {
    process.env.TZ = savedTz;
  });

  it.each(["UTC", "America/Los_Angeles", "Pacific/Honolulu", "Pacific/Kiritimati", "Asia/Kolkata"])(
    "shows 2024-01-09 as the ninth of January in %s",
    (tz) => {
      process.env.TZ = tz;
      expect(formatCalendarDate("2024-01-09", "en-US")).toBe("1/9/2024");
      expect(formatCalendarDate("2024-01-09", "en-GB")).toBe("09/01/2024");
    },
  );

  it("really switches zone, so a naive parse would slip a day west of UTC", () => {
    process.env.TZ = "America/Los_Angeles";
    expect(new Date("2024-01-09").toLocaleDateString("en-US")).toBe("1/8/2024");
  });
});
