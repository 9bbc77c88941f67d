import { describe, expect, it } from "vitest";
import { productCodes } from "./product-codes";
import { buildProductDetails, filterProductCodes, proRataAddress } from "./product-details";

describe("filterProductCodes", () => {
  it("keeps every code in list order for the empty query", () => {
    expect(filterProductCodes(productCodes, "")).toEqual(productCodes);
  });

  it("matches case-insensitively as a substring", () => {
    const lower = filterProductCodes(productCodes, "ds4");
    expect(lower).toEqual(["DS450", "DS450_BLK"]);
    expect(filterProductCodes(productCodes, "DS4")).toEqual(lower);
    expect(filterProductCodes(productCodes, "v2.1")).toEqual(["M4410_new rev v2.1"]);
    expect(filterProductCodes(productCodes, "NEW REV")).toEqual(["M4410_new rev v2.1"]);
  });

  it("does not trim the query, so blanks only match entries holding them", () => {
    expect(filterProductCodes(productCodes, " clear")).toEqual(["PE3010 CLEAR"]);
    expect(filterProductCodes(productCodes, "v2200 ")).toEqual(["V2200 V2250"]);
    expect(filterProductCodes(productCodes, " ")).toEqual([
      "M4410_new rev v2.1",
      "PE3010 CLEAR",
      "V2200 V2250",
    ]);
    expect(filterProductCodes(productCodes, "zzz")).toEqual([]);
  });
});

describe("buildProductDetails", () => {
  const sequence =
    (...values: number[]) =>
    () =>
      values.shift()!;

  it("draws category, description words and applications in order from the source", () => {
    const details = buildProductDetails("T1250", sequence(0.45, 0.99, 0, 0.6));
    expect(details).toEqual({
      id: "T1250",
      name: "T1250",
      category: "Tapes",
      description: "High-performance specialty products solution for industrial applications.",
      features: [
        "Excellent adhesion to various substrates",
        "High temperature resistance",
        "Quick curing time",
        "Resistant to chemicals and weathering",
      ],
      applications: "Electronics",
      price24mm: 8.43,
    });
  });

  it("leaves the price out for an unpriced code and never reads inherited keys", () => {
    expect(buildProductDetails("A1500")).not.toHaveProperty("price24mm");
    expect(buildProductDetails("constructor")).not.toHaveProperty("price24mm");
  });
});

describe("proRataAddress", () => {
  it.each([
    ["T1250", 8.43, "/pricing-calculator?product=T1250&price=8.43"],
    ["DS450", 12.32, "/pricing-calculator?product=DS450&price=12.32"],
    ["PE3010 CLEAR", 12, "/pricing-calculator?product=PE3010 CLEAR&price=12"],
  ])("%s at %s -> %s", (code, price, address) => {
    expect(proRataAddress(code, price)).toBe(address);
  });
});
