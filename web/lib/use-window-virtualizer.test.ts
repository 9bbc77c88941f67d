import { describe, expect, it } from "vitest";

import { sizesAbsorbing } from "./use-window-virtualizer";

// Rows 0 to 9 of 30 px; 0, 5 and 8 are in the document.
const sizeOf = () => 30;
const rendered = (index: number) => [0, 5, 8].includes(index);

describe("sizesAbsorbing", () => {
  it.each([
    ["the nearest row not rendered takes a growth", 9, 10, [[7, 20]]],
    ["past the rendered ones", 6, 10, [[4, 20]]],
    [
      "none below 0: the next ones up take the rest",
      8,
      70,
      [
        [7, 0],
        [6, 0],
        [4, 20],
      ],
    ],
    ["a shrink makes the nearest one taller", 9, -25, [[7, 55]]],
    ["no room above", 9, 7 * 30 + 1, null],
    ["nothing above but rendered rows", 1, 5, null],
  ])("%s", (_, index, delta, sizes) => {
    expect(sizesAbsorbing(index, delta, sizeOf, rendered)).toEqual(sizes);
  });
});
