import { describe, expect, it } from "vitest";
import { contentsLabels, sectionAt, toSectionId, type HeadingBox } from "./sections";

describe("toSectionId", () => {
  it("gives the heading ids of the six labels", () => {
    expect(contentsLabels.map(toSectionId)).toEqual([
      "overview",
      "wrongly-supplied-goods",
      "wrongly-ordered-goods",
      "faulty-goods",
      "ra-form-process",
      "important-notes",
    ]);
  });

  it("joins a run of white space into one hyphen", () => {
    expect(toSectionId("Faulty \t\n Goods")).toBe("faulty-goods");
  });
});

describe("sectionAt", () => {
  const page: HeadingBox[] = [
    { id: "overview", top: 200, height: 32 },
    { id: "faulty-goods", top: 1000, height: 32 },
  ];
  // Two headings close enough that their bands overlap.
  const crowded: HeadingBox[] = [
    { id: "first", top: 500, height: 64 },
    { id: "second", top: 520, height: 32 },
  ];

  it.each([
    [0, ""],
    [149, ""],
    [150, "overview"],
    [181, "overview"],
    [182, ""],
    [600, ""], // inside a section's body, past its heading
    [936, ""], // where a jump to "faulty-goods" comes to rest: 64 px above it
    [950, "faulty-goods"], // 14 px further down
    [981, "faulty-goods"],
    [982, ""], // 46 px further down
  ])("on a page of one-line headings, offset %i marks %j", (y, expected) => {
    expect(sectionAt(y, page)).toBe(expected);
  });

  it.each([
    [460, "first"],
    [470, "second"],
    [501, "second"],
    [502, "first"],
    [514, ""],
  ])("where bands overlap the last match wins: offset %i marks %j", (y, expected) => {
    expect(sectionAt(y, crowded)).toBe(expected);
  });

  it("marks nothing without headings", () => {
    expect(sectionAt(0, [])).toBe("");
  });
});
