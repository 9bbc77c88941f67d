import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { loadFromStorage, saveToStorage } from "@/lib/storage";

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

describe("loadFromStorage", () => {
  it("returns the very fallback when the key is absent or empty", () => {
    const fallback: unknown[] = [];
    expect(loadFromStorage("suppliers", fallback)).toBe(fallback);
    localStorage.setItem("suppliers", "");
    expect(loadFromStorage("suppliers", fallback)).toBe(fallback);
  });

  it.each([
    ["[]", []],
    ["{}", {}],
    ["null", null],
    ['[{"id":1}]', [{ id: 1 }]],
  ])("decodes %s without checking its shape", (text, decoded) => {
    const fallback: unknown[] = [];
    localStorage.setItem("quotes", text);
    const value = loadFromStorage("quotes", fallback);
    expect(value).toEqual(decoded);
    expect(value).not.toBe(fallback);
  });

  it("throws on text cut short and leaves it stored", () => {
    localStorage.setItem("suppliers", "[");
    expect(() => loadFromStorage("suppliers", [])).toThrow(SyntaxError);
    expect(localStorage.getItem("suppliers")).toBe("[");
  });
});

describe("saveToStorage", () => {
  it("stores JSON text that reads back", () => {
    saveToStorage("quotes", []);
    expect(localStorage.getItem("quotes")).toBe("[]");
    expect(loadFromStorage("quotes", null)).toEqual([]);
  });

  it("reports a refused write and keeps the earlier value", () => {
    saveToStorage("quotes", [1]);
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("full", "QuotaExceededError");
    });
    expect(() => saveToStorage("quotes", [1, 2])).toThrow("full");
    expect(localStorage.getItem("quotes")).toBe("[1]");
  });
});
