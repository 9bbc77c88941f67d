import { describe, expect, it } from "vitest";
import { productCodes, productPrices24mm } from "./product-codes";

const plain = /^(?:[A-Z]{1,2}|[A-Z]{4})\d{1,5}$/;
const suffixed = /^[A-Z]\d{3,4}[A-Z]{1,3}$/;
const part = (text: string) => plain.test(text) || suffixed.test(text) || /^[A-Z]+$/.test(text);
const joined = (code: string, by: string) => {
  const parts = code.split(by);
  return parts.length >= 2 && parts.length <= 3 && parts.every(part);
};
const versioned = (code: string) => {
  const [head, ...rest] = code.split("_");
  const note = rest.join("_");
  const holdsEachKind = [/ /, /[a-z]/, /\d/, /\./].every((kind) => kind.test(note));
  return rest.length === 1 && part(head) && /^[a-z0-9 .]+$/.test(note) && holdsEachKind;
};
const within = (code: string, min: number, max: number) => code.length >= min && code.length <= max;

describe("productCodes", () => {
  it("holds 215 distinct codes of the catalog's shapes in code-unit order", () => {
    const codes = [...productCodes];
    expect(new Set(codes).size).toBe(215);
    // Default sort compares UTF-16 code units: "PE66" before "PE7", "T1200" before "T1200_T1250".
    expect([...codes].sort()).toEqual(codes);
    expect(codes.indexOf("PE66")).toBeLessThan(codes.indexOf("PE7"));

    const plainCodes = codes.filter((c) => plain.test(c) && within(c, 3, 7));
    const suffixedCodes = codes.filter((c) => suffixed.test(c) && within(c, 5, 7));
    const underscored = codes.filter((c) => joined(c, "_") && within(c, 7, 22));
    const blanked = codes.filter((c) => joined(c, " ") && within(c, 7, 22));
    const noted = codes.filter((c) => versioned(c) && within(c, 7, 22));
    expect([plainCodes, suffixedCodes, underscored, blanked, noted].map((l) => l.length)).toEqual([
      186, 19, 7, 2, 1,
    ]);
    const digitCounts = plainCodes.map((c) => c.replace(/\D/g, "").length);
    expect(digitCounts.filter((d) => d === 3 || d === 4).length).toBeGreaterThan(186 / 2);

    expect(new Set(codes.map((c) => c[0])).size).toBe(17);
    expect(codes.every((c) => /^[A-Z]/.test(c))).toBe(true);
    expect(codes.filter((c) => /[^A-Z0-9_ ]/.test(c))).toEqual(noted);
    expect(codes.filter((c) => /[&#=+%]/.test(c))).toEqual([]);

    const priced = Object.entries(productPrices24mm);
    expect(priced.map(([, price]) => price).sort((a, b) => a - b)).toEqual([8.43, 12.32]);
    expect(priced.every(([code]) => codes.includes(code))).toBe(true);
  });
});
