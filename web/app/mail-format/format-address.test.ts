import { describe, expect, it } from "vitest";
import { emptyAddress, formatAddress, type Address } from "./format-address";

const format = (fields: Partial<Address>) => formatAddress({ ...emptyAddress, ...fields });

describe("formatAddress", () => {
  it.each<[string, Partial<Address>, string]>([
    ["nothing filled", {}, ""],
    [
      "a full domestic address",
      {
        name: "Ann",
        street1: "1 Main St",
        city: "Springfield",
        state: "IL",
        zipCode: "62701",
        country: "USA",
      },
      "Ann\n1 Main St\nSpringfield, IL 62701\nUSA",
    ],
    ["name and street only", { name: "Ann", street1: "1 Main St" }, "Ann\n1 Main St"],
    ["every optional line", { name: "A", company: "B", street1: "C", street2: "D" }, "A\nB\nC\nD"],
    ["only the ZIP", { zipCode: "62701" }, "62701"],
    ["only the state", { state: "IL" }, "IL"],
    ["city and state", { name: "A", city: "X", state: "S", country: "C" }, "A\nX, S \nC"],
    ["city and ZIP", { name: "A", city: "X", zipCode: "9" }, "A\nX,  9"],
    ["city alone before a country", { name: "A", city: "X", country: "C" }, "A\nX  \nC"],
    ["state and ZIP without city", { name: "A", state: "S", zipCode: "9" }, "A\n S 9"],
    ["state alone after a name", { name: "A", state: "S", country: "C" }, "A\n S \nC"],
    ["ZIP alone after a name", { name: "A", zipCode: "9", country: "C" }, "A\n  9\nC"],
    [
      "state with its own spaces",
      { name: "A", city: "X", state: "  S  ", zipCode: "9" },
      "A\nX,   S   9",
    ],
    ["a name of spaces at the start", { name: "   ", street1: "1 Main St" }, "1 Main St"],
    ["a company of spaces inside", { name: "A", company: "  ", street1: "B" }, "A\n  \nB"],
    ["inner spaces and case kept", { name: "ann  LEE", country: "NZ " }, "ann  LEE\nNZ"],
  ])("%s", (_case, fields, expected) => {
    expect(format(fields)).toBe(expected);
  });
});
