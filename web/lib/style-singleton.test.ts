import { describe, expect, it } from "vitest";

import { stylesheetSingleton } from "./style-singleton";

const sheets = () => Array.from(document.head.querySelectorAll("style"));

describe("the scroll lock's style sheet", () => {
  it("stays in the document between holders and changes only for a new first holder", () => {
    const before = sheets().length;
    const singleton = stylesheetSingleton();
    singleton.add("body[data-locked] { overflow: hidden }");
    singleton.add("body[data-locked] { overflow: clip }");
    const sheet = sheets().at(-1)!;
    expect(sheet.textContent).toBe("body[data-locked] { overflow: hidden }");

    singleton.remove();
    singleton.remove();
    singleton.remove(); // one too many is harmless
    expect(sheets()).toHaveLength(before + 1);

    singleton.add("body[data-locked] { overflow: hidden }");
    singleton.remove();
    singleton.add("body[data-locked] { overflow: clip }");
    expect(sheets()).toHaveLength(before + 1);
    expect(sheets().at(-1)).toBe(sheet);
    expect(sheet.textContent).toBe("body[data-locked] { overflow: clip }");
  });
});
