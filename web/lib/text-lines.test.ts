import { describe, expect, it } from "vitest";

import { lineCount } from "./text-lines";

// Every character 10 px wide, a space included; lines of 100 px.
const measure = (text: string) => text.length * 10;

describe("lineCount", () => {
  it.each([
    ["nothing", "", 1],
    ["a text that fits", "Acme Paper", 1],
    ["words that just fit", "abcd efghi", 1],
    ["broken at the last space that fits", "abcd efghij", 2],
    ["spaces run together", "  abcd     efghi  ", 1],
    ["a word wider than the line, broken within", "a".repeat(25), 3],
    ["a long word after a short one starts a line of its own", `ab ${"c".repeat(15)}`, 3],
    ["what follows a broken word goes on its last line", `${"c".repeat(15)} de`, 2],
  ])("%s", (_, text, lines) => {
    expect(lineCount(text, 100, measure)).toBe(lines);
  });
});
