import { describe, expect, it } from "vitest";
import { formatMoney } from "./money";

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
    [999999999999999900000, "$999999999999999868928.00"], // the largest below 1e21: every digit
    [1e21, "$1e+21"], // from here on the platform writes exponent text
    [-1e21, "$-1e+21"],
    [1.5e300, "$1.5e+300"],
    [Infinity, "$Infinity"],
  ])("%s -> %s", (amount, text) => {
    expect(formatMoney(amount)).toBe(text);
  });
});
