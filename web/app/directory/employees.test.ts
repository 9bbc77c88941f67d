import { describe, expect, it } from "vitest";
import { employeeList } from "./employees";
import { departmentOptions } from "./filter-employees";

const filled = (key: keyof (typeof employeeList)[number]) =>
  employeeList.map((e) => e[key]).filter((v) => v !== "");
const distinct = (values: string[]) => new Set(values).size;
const countBy = (values: string[]) =>
  values.reduce<Record<string, number>>((acc, v) => ({ ...acc, [v]: (acc[v] ?? 0) + 1 }), {});

describe("employeeList", () => {
  it("holds the staff with the agreed counts and forms", () => {
    expect(employeeList).toHaveLength(32);
    expect(distinct(filled("name"))).toBe(32);
    expect(countBy(employeeList.map((e) => e.department))).toEqual({
      Production: 10,
      Administration: 6,
      Brevinta: 4,
      Warehouse: 3,
      Management: 3,
      Sales: 3,
      Marketing: 1,
      Support: 1,
      Finance: 1,
    });

    expect(filled("ext")).toHaveLength(28);
    expect(distinct(filled("ext"))).toBe(16);
    for (const ext of filled("ext")) expect(ext).toMatch(/^\d{3}$/);
    expect(filled("mobile")).toHaveLength(11);
    for (const mobile of filled("mobile")) expect(mobile).toMatch(/^\d{4} \d{3} \d{3}$/);
    const reach = countBy(
      employeeList.map((e) =>
        e.ext && e.mobile ? "both" : e.ext ? "ext" : e.mobile ? "mobile" : "none",
      ),
    );
    expect(reach).toEqual({ ext: 21, mobile: 4, both: 7 });

    expect(filled("position")).toHaveLength(32);
    const titles = new Set(filled("position"));
    expect(titles.size).toBe(19);
    expect([...titles].filter((t) => /^Brevinta\b/.test(t))).toHaveLength(3);

    expect(filled("email")).toHaveLength(31);
    expect(distinct(filled("email"))).toBe(17);
    expect(filled("hours")).toHaveLength(24);
    expect(distinct(filled("hours"))).toBe(10);
  });

  it("lists everyone outside Brevinta by name ignoring case, then the Brevinta team", () => {
    const others = employeeList.slice(0, 28);
    expect(others.every((e) => e.department !== "Brevinta")).toBe(true);
    expect(employeeList.slice(28).every((e) => e.department === "Brevinta")).toBe(true);
    const names = others.map((e) => e.name.toLowerCase());
    expect(names).toEqual([...names].sort());
    // A plain code-unit sort would put "DeLacey" before "Dearing"; the list must not.
    expect(others.map((e) => e.name)).not.toEqual(others.map((e) => e.name).sort());
  });

  it("offers departments in code-unit order", () => {
    expect(departmentOptions).toEqual([
      "Administration",
      "Brevinta",
      "Finance",
      "Management",
      "Marketing",
      "Production",
      "Sales",
      "Support",
      "Warehouse",
    ]);
  });
});
