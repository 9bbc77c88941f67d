import { describe, expect, it } from "vitest";

import { occurrenceKeys } from "./occurrence-keys";

const ids = (...list: number[]) => list.map((id) => ({ id }));

describe("occurrenceKeys", () => {
  it("numbers equal ids by occurrence, keeping each key when another id goes", () => {
    expect(occurrenceKeys(ids(1, 1, 2, 1, 2))).toEqual(["1", "1#2", "2", "1#3", "2#2"]);
    expect(occurrenceKeys(ids(1, 1, 1, 2))).toEqual(["1", "1#2", "1#3", "2"]);
    expect(occurrenceKeys([])).toEqual([]);
  });
});
