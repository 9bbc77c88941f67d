import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import {
  DISK_FULL_GLOBAL,
  loadFromStorage,
  removeFromStorage,
  saveToStorage,
  storeText,
} from "@/lib/storage";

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

describe("while the host says the disk is full", () => {
  afterEach(() => Reflect.deleteProperty(window, DISK_FULL_GLOBAL));

  it.each<[string, () => void]>([
    ["saveToStorage", () => saveToStorage("suppliers", [1, 2])],
    ["storeText", () => storeText("suppliers", "[1,2]")],
    ["removeFromStorage", () => removeFromStorage("suppliers")],
  ])("%s is refused as a full quota is and leaves the stored text", (_, write) => {
    localStorage.setItem("suppliers", "[1]");
    Reflect.set(window, DISK_FULL_GLOBAL, true);
    expect(write).toThrow(expect.objectContaining({ name: "QuotaExceededError" }));
    expect(localStorage.getItem("suppliers")).toBe("[1]");
    expect(loadFromStorage("suppliers", [])).toEqual([1]);

    Reflect.set(window, DISK_FULL_GLOBAL, false);
    write();
    expect(localStorage.getItem("suppliers")).not.toBe("[1]");
  });
});
