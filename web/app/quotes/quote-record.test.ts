import { describe, expect, it } from "vitest";

import { buildQuote, type QuoteForm } from "./quote-record";

const filled: QuoteForm = { supplierName: "Acme", productName: "Tape", price: "12.5" };
// 22:30 UTC on 9 March is already 10 March east of UTC.
const lateEvening = Date.UTC(2024, 2, 9, 22, 30);

describe("buildQuote", () => {
  it("stores the price unrounded and the UTC date, keys in order", () => {
    const quote = buildQuote({ ...filled, price: "1.005" }, lateEvening);
    expect(JSON.stringify(quote)).toBe(
      `{"id":${lateEvening},"supplierName":"Acme","productName":"Tape","price":1.005,"date":"2024-03-09"}`,
    );
  });

  it.each([
    [{ supplierName: "" }, null],
    [{ productName: "" }, null],
    [{ price: "" }, null],
    // A text that gives no finite number would be stored as null.
    [{ price: "1e999" }, null],
    [{ price: "abc" }, null],
    [{ productName: "  " }, { productName: "  ", price: 12.5 }],
    [{ price: "0" }, { productName: "Tape", price: 0 }],
    [{ price: "-3" }, { productName: "Tape", price: -3 }],
  ])("%j gives %j", (change, expected) => {
    const quote = buildQuote({ ...filled, ...change }, lateEvening);
    if (expected === null) expect(quote).toBeNull();
    else expect(quote).toMatchObject(expected);
  });
});
