import { afterEach, describe, expect, it, vi } from "vitest";
import { addToHistory, historyKey, loadHistory, makeHistoryEntry } from "./history";

afterEach(() => {
  vi.restoreAllMocks();
  localStorage.clear();
});

describe("addToHistory", () => {
  it("refuses a run longer than the storage holds without building its stored text", () => {
    localStorage.setItem(historyKey, "[]");
    const chunk = "x".repeat(1024 * 1024);
    const entry = makeHistoryEntry(new Date(), "big.xml", Array(5).fill(chunk), new Set(["a@b"]));
    const stringify = vi.spyOn(JSON, "stringify");
    expect(() => addToHistory(loadHistory(), entry)).toThrow(
      expect.objectContaining({ name: "QuotaExceededError" }),
    );
    expect(stringify).not.toHaveBeenCalled();
    expect(localStorage.getItem(historyKey)).toBe("[]");
  });
});
