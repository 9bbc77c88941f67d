import { describe, expect, it } from "vitest";
import { calculateProRata, findClosestWidth, widthPercentageTable } from "./pro-rata";

describe("widthPercentageTable", () => {
  it("lists every whole width 6-24 and 25 fractional widths, percentages rising", () => {
    const widths = widthPercentageTable.map(([w]) => w);
    expect(widths).toHaveLength(44);
    expect(widths.filter(Number.isInteger)).toEqual(Array.from({ length: 19 }, (_, i) => i + 6));
    const percents = widthPercentageTable.map(([, p]) => p);
    expect(percents.every((p, i) => i === 0 || p > percents[i - 1])).toBe(true);
  });
});

describe("findClosestWidth", () => {
  it.each([
    [18, 18],
    [6.75, 7], // tie between 6.5 and 7: the whole width wins
    [6.25, 6], // tie between 6 and 6.5
    [17.5625, 17.625], // tie between fractions: the larger wins
    [17.375, 17.5],
    [23.875, 24],
    [17.3, 17.25],
    [5, 6],
    [-5, 6],
    [-Infinity, 6],
  ])("%s -> %s", (width, closest) => {
    expect(findClosestWidth(width)).toBe(closest);
  });
});

describe("calculateProRata", () => {
  it.each([
    ["7.68", 18, "5.84", "7.68 × 76%", undefined, "percentage"],
    ["7.68", 24, "7.68", "(7.68 ÷ 24) × 24", undefined, "proportional"],
    ["7.68", 36, "11.52", "(7.68 ÷ 24) × 36", undefined, "proportional"],
    ["7.68", 6.75, "3.23", "7.68 × 42.045%", 7, "percentage"],
    ["7.68", 6.25, "3.07", "7.68 × 40%", 6, "percentage"],
    ["7.68", 17.5625, "5.74", "7.68 × 74.688%", 17.625, "percentage"],
    ["7.68", 17.375, "5.71", "7.68 × 74.297%", 17.5, "percentage"],
    ["7.68", 23.875, "7.68", "7.68 × 100%", 24, "percentage"],
    ["7.68", 5, "3.07", "7.68 × 40%", 6, "percentage"],
    ["7.68", -5, "3.07", "7.68 × 40%", 6, "percentage"],
    ["7.68", 100, "32.00", "(7.68 ÷ 24) × 100", undefined, "proportional"],
    ["7.680", 18, "5.84", "7.68 × 76%", undefined, "percentage"],
    ["-7.68", 18, "-5.84", "-7.68 × 76%", undefined, "percentage"],
    ["8.43", 36, "12.64", "(8.43 ÷ 24) × 36", undefined, "proportional"],
    ["8.43", 9, "4.00", "8.43 × 47.5%", undefined, "percentage"],
    ["1.125", 24, "1.13", "(1.125 ÷ 24) × 24", undefined, "proportional"],
  ])("%s at %s mm -> %s", (priceText, width, price, details, closestWidth, method) => {
    const result = calculateProRata(width, priceText);
    expect(result).toMatchObject({ price, details, method });
    expect(result.closestWidth).toBe(closestWidth);
  });

  it("gives a bare 0.00 for an empty price or a zero width", () => {
    expect(calculateProRata(18, "")).toEqual({ price: "0.00" });
    expect(calculateProRata(0, "7.68")).toEqual({ price: "0.00" });
  });

  it.each([
    ["8.43", ["3.37", "4.64", "6.41", "8.43", "12.64", "16.86"]],
    ["12.32", ["4.93", "6.78", "9.36", "12.32", "18.48", "24.64"]],
  ])("prices the quick-reference widths from %s", (priceText, prices) => {
    expect([6, 12, 18, 24, 36, 48].map((w) => calculateProRata(w, priceText).price)).toEqual(
      prices,
    );
  });
});
