import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { readStoredList } from "@/lib/stored-list";
import { spyOnToast } from "@/test/toast-spy";

const toastSpy = spyOnToast();

type Row = { id: number; name: string };
const isRow = (value: unknown): value is Row =>
  typeof value === "object" &&
  value !== null &&
  typeof (value as Row).id === "number" &&
  typeof (value as Row).name === "string";

const stored = (key: string) => JSON.parse(localStorage.getItem(key) ?? "null");
const backups = (key: string) =>
  Object.keys(localStorage).filter((k) => k.startsWith(`${key}.backup-`));

beforeEach(() => {
  localStorage.clear();
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => vi.restoreAllMocks());

describe("readStoredList on unreadable text", () => {
  it.each(["not json", "[", "{}", "null", '"text"', "42"])(
    "backs %j up, warns and starts empty",
    (text) => {
      localStorage.setItem("suppliers", text);
      const list = readStoredList("suppliers", isRow);

      expect(list.records).toEqual([]);
      const [backupKey] = backups("suppliers");
      expect(localStorage.getItem(backupKey)).toBe(text);
      expect(localStorage.getItem("suppliers")).toBe(text);
      expect(toastSpy).toHaveBeenCalledWith({
        title: "Error",
        description: "The stored records could not be read and were kept aside.",
        variant: "destructive",
      });

      list.write([{ id: 1, name: "Acme" }]);
      expect(stored("suppliers")).toEqual([{ id: 1, name: "Acme" }]);
      expect(localStorage.getItem(backupKey)).toBe(text);
    },
  );

  it("keeps the same damaged text aside once however often it is read", () => {
    vi.spyOn(Date, "now").mockReturnValue(1_700_000_000_000);
    localStorage.setItem("suppliers", "not json");
    // The suppliers page and the quotes page both read this key, neither writing it here.
    const [first, again] = [0, 1].map(() => {
      readStoredList("suppliers", isRow);
      return backups("suppliers");
    });
    expect(again).toEqual(first);
    expect(first.map((k) => localStorage.getItem(k))).toEqual(["not json"]);
    expect(toastSpy).toHaveBeenCalledTimes(2);

    // New damage under the same clock still gets a copy of its own; the old one stays.
    localStorage.setItem("suppliers", "{broken");
    readStoredList("suppliers", isRow);
    expect(
      backups("suppliers")
        .map((k) => localStorage.getItem(k))
        .sort(),
    ).toEqual(["not json", "{broken"]);
  });

  it("hands the failure to onUnreadable instead of a toast", () => {
    localStorage.setItem("xmlProcessorHistory", "{oops");
    const onUnreadable = vi.fn();
    readStoredList("xmlProcessorHistory", isRow, { onUnreadable });
    expect(toastSpy).not.toHaveBeenCalled();
    const [backupKey] = backups("xmlProcessorHistory");
    expect(onUnreadable).toHaveBeenCalledWith(expect.any(SyntaxError), backupKey);
  });

  it("refuses to overwrite text it could not back up under a full quota", () => {
    localStorage.setItem("quotes", "garbage");
    const setItem = vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("full", "QuotaExceededError");
    });
    const list = readStoredList("quotes", isRow);
    setItem.mockRestore();

    expect(() => list.write([{ id: 1, name: "A" }])).toThrow();
    expect(localStorage.getItem("quotes")).toBe("garbage");
    expect(toastSpy.mock.calls[0][0].description).toMatch(/will not be saved/);
  });

  // The read's copy is made without asking the host, so a full disk may lose it on its way.
  it("stores the backup again before its first write overwrites the damaged text", () => {
    localStorage.setItem("quotes", "garbage");
    const list = readStoredList("quotes", isRow);
    const [backup] = backups("quotes");
    localStorage.removeItem(backup);

    const next = list.write([{ id: 1, name: "A" }]);
    expect(localStorage.getItem(backup)).toBe("garbage");
    localStorage.removeItem(backup);
    next.write([]);
    expect(backups("quotes")).toEqual([]);
  });

  it("starts empty without a warning when nothing is stored", () => {
    localStorage.setItem("quotes", "");
    expect(readStoredList("quotes", isRow).records).toEqual([]);
    expect(readStoredList("suppliers", isRow).records).toEqual([]);
    expect(toastSpy).not.toHaveBeenCalled();
    expect(backups("quotes")).toEqual([]);
  });
});

describe("readStoredList keeps bad entries in place", () => {
  const a = { id: 1, name: "A" };
  const b = { id: 2, name: "B" };
  const c = { id: 3, name: "C" };
  const mixed = ["lead", a, 7, b, { id: "x" }, c, null];

  const load = (entries: unknown[]) => {
    localStorage.setItem("suppliers", JSON.stringify(entries));
    return readStoredList("suppliers", isRow);
  };

  it("writes back a list of numbers unchanged around new records", () => {
    const list = load([1, 2, 3]);
    expect(list.records).toEqual([]);
    list.write([a]);
    expect(stored("suppliers")).toEqual([1, 2, 3, a]);
  });

  it.each<[string, (r: Row[]) => Row[], unknown[]]>([
    ["unchanged", (r) => r, mixed],
    ["append", (r) => [...r, { id: 4, name: "D" }], [...mixed, { id: 4, name: "D" }]],
    [
      "edit",
      (r) => r.map((x) => (x.id === 2 ? { ...x, name: "B2" } : x)),
      ["lead", a, 7, { id: 2, name: "B2" }, { id: "x" }, c, null],
    ],
    ["delete middle", (r) => r.filter((x) => x.id !== 2), ["lead", a, 7, { id: "x" }, c, null]],
    ["delete first", (r) => r.filter((x) => x.id !== 1), ["lead", 7, b, { id: "x" }, c, null]],
    ["delete all", () => [], ["lead", 7, { id: "x" }, null]],
    [
      "prepend",
      (r) => [{ id: 0, name: "Z" }, ...r],
      ["lead", { id: 0, name: "Z" }, ...mixed.slice(1)],
    ],
  ])("%s", (_, change, expected) => {
    const list = load(mixed);
    expect(list.records).toEqual([a, b, c]);
    const next = list.write(change(list.records));
    expect(stored("suppliers")).toEqual(expected);
    expect(next.records).toEqual(change(list.records));
    expect(toastSpy).not.toHaveBeenCalled();
  });

  it("keeps the bad entries through later writes of the returned list", () => {
    let list = load(mixed);
    list = list.write([...list.records, { id: 4, name: "D" }]);
    list.write(list.records.filter((x) => x.id !== 4));
    expect(stored("suppliers")).toEqual(mixed);
  });

  it("counts bad entries against a limit and drops them on clear", () => {
    const list = load([a, "bad", b, c]);
    const next = list.write([{ id: 9, name: "N" }, ...list.records], { limit: 3 });
    expect(stored("suppliers")).toEqual([{ id: 9, name: "N" }, a, "bad"]);
    expect(next.records).toEqual([{ id: 9, name: "N" }, a]);
    next.clear();
    expect(localStorage.getItem("suppliers")).toBe("[]");
  });

  it("writes a list without bad entries as its records, also once a limit has cut them off", () => {
    const whole = load([a, b]);
    const clean = whole.write([c, ...whole.records], { limit: 2 });
    expect(stored("suppliers")).toEqual([c, a]);
    expect(clean.records).toEqual([c, a]);

    const list = load([a, b, "bad"]);
    const cut = list.write([c, ...list.records], { limit: 3 });
    expect(stored("suppliers")).toEqual([c, a, b]);
    cut.write(cut.records.filter((x) => x.id !== 1));
    expect(stored("suppliers")).toEqual([c, b]);
  });

  it("throws on a refused write and leaves the stored list as it was", () => {
    const list = load(mixed);
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("full", "QuotaExceededError");
    });
    expect(() => list.write([])).toThrow("full");
    expect(stored("suppliers")).toEqual(mixed);
  });
});
