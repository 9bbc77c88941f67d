import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { confirmRoomToWrite, loadFromStorage, saveToStorage } from "@/lib/storage";
import { standInHost } from "@/test/host-stand-in";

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

describe("confirmRoomToWrite", () => {
  let host: ReturnType<typeof standInHost> | null = null;
  afterEach(() => host?.restore());

  it("lets a write go ahead where no host answers", async () => {
    await expect(confirmRoomToWrite()).resolves.toBeUndefined();
  });

  it.each([
    [true, undefined],
    [false, "QuotaExceededError"],
  ])("asks the host each time; its answer %s refuses with %s", async (room, refusal) => {
    host = standInHost({ room });
    for (let i = 0; i < 2; i++) {
      const asked = confirmRoomToWrite();
      if (refusal) await expect(asked).rejects.toMatchObject({ name: refusal });
      else await expect(asked).resolves.toBeUndefined();
    }
    expect(host.asked).toEqual(["storage_has_room", "storage_has_room"]);
  });
});
