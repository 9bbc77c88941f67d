import { describe, expect, it } from "vitest";
import { numberFieldText, readLeadingNumber, readNumberField } from "./number-field";

describe("readLeadingNumber", () => {
  it.each([
    ["", undefined],
    ["abc", undefined],
    ["-", undefined],
    [".", undefined],
    ["0", 0],
    ["3.5kg", 3.5],
    ["  42", 42],
    ["\t-7.68", -7.68],
    ["+.5", 0.5],
    [".125", 0.125],
    ["7.", 7],
    ["1e3x", 1000],
    ["2E-2", 0.02],
    ["1e", 1], // a bare exponent mark is not part of the number
    ["12.5.3", 12.5],
    ["Infinity", undefined],
    ["1e400", Infinity],
  ])("%j -> %s", (text, value) => {
    expect(readLeadingNumber(text)).toBe(value);
  });
});

describe("readNumberField", () => {
  it.each([
    ["", 0, 1],
    ["abc", 0, 1],
    ["0", 0, 1],
    ["-0", 0, 1],
    ["0.000", 0, 1],
    ["3.5kg", 3.5, 3.5],
    ["-4", -4, -4],
  ])("%j reads as %s for numerators and %s for divisors", (text, numerator, divisor) => {
    expect(readNumberField(text, "numerator")).toBe(numerator);
    expect(readNumberField(text, "multiplier")).toBe(numerator);
    expect(readNumberField(text, "divisor")).toBe(divisor);
  });
});

describe("numberFieldText", () => {
  it.each([
    ["8.430", "8.430"],
    [".5", ".5"],
    ["-0", "-0"],
    ["1e+21", "1e+21"],
    [" 8.43", "8.43"],
    ["+8.43", "8.43"],
    ["7.", "7"],
    ["abc", ""],
    ["1e400", ""],
    ["-1e400x", ""],
  ])("%j -> %j", (text, shown) => {
    expect(numberFieldText(text)).toBe(shown);
  });
});
