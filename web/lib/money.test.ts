import { describe, expect, it } from "vitest";
import { formatMoney, toFixedExact } from "./money";

describe("formatMoney", () => {
  it.each([
    [(8.43 / 24) * 36, "$12.64"], // exactly 12.644999…, just below the half cent
    [12.645, "$12.64"],
    [1.005, "$1.00"], // held as 1.00499999…
    [1.125, "$1.13"], // an exact half cent rounds away from zero
    [-1.125, "$-1.13"],
    [(7.68 * 76) / 100, "$5.84"],
    [-5.8368, "$-5.84"],
    [4.00425, "$4.00"],
    [32, "$32.00"],
    [0, "$0.00"],
    [-0, "$0.00"],
    [-0.001, "$-0.00"],
    [0.005, "$0.01"], // held as 0.005000000000000000104…
    [5e-324, "$0.00"],
    [1e21, "$1000000000000000000000.00"],
    [Infinity, "$Infinity"],
  ])("%s -> %s", (amount, text) => {
    expect(formatMoney(amount)).toBe(text);
  });

  it("agrees with the platform's fixed-point text across many amounts", () => {
    // toFixed rounds the exact value too; this pins the BigInt path to it on awkward values.
    const mismatches: number[] = [];
    for (let cents = -20000; cents <= 20000; cents += 7) {
      for (const amount of [cents / 1000, cents / 800, (cents / 100) * 1.1, cents / 24]) {
        if (toFixedExact(amount, 2) !== amount.toFixed(2)) mismatches.push(amount);
        if (toFixedExact(amount, 4) !== amount.toFixed(4)) mismatches.push(amount);
      }
    }
    expect(mismatches).toEqual([]);
  });

  it("keeps whole numbers at zero decimals", () => {
    expect(toFixedExact(2.5, 0)).toBe("3");
    expect(toFixedExact(0.4, 0)).toBe("0");
  });
});
