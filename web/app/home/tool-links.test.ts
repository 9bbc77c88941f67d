import { describe, expect, it } from "vitest";

import { searchTools, toolLinks } from "./tool-links";

const titles = (query: string) => searchTools(query).map((tool) => tool.title);

describe("searchTools", () => {
  it.each([
    ["", toolLinks.map((tool) => tool.title)],
    ["CAL", ["Pricing Calculator"]],
    ["format", ["Mail Format"]],
    ["pro", ["Procedure Manuals", "Product Catalog"]],
    [
      " ",
      [
        "Employee Directory",
        "Pricing Calculator",
        "Procedure Manuals",
        "Product Catalog",
        "Time Tracker",
        "Mail Format",
      ],
    ],
    ["XYZ", []],
    ["/quotes", []],
    [" quotes", []],
  ])("%j keeps %j", (query, expected) => {
    expect(titles(query)).toEqual(expected);
  });

  it("opens only the pricing calculator without a password", () => {
    expect(toolLinks.filter((tool) => !tool.locked).map((tool) => tool.url)).toEqual([
      "/pricing-calculator",
    ]);
  });
});
