import { afterEach, describe, expect, it } from "vitest";

import { focusPageStart } from "./focus";

afterEach(() => document.body.replaceChildren());

const page = (html: string) => {
  document.body.innerHTML = `<main>${html}</main>`;
  focusPageStart();
  return document.activeElement;
};

describe("focusPageStart", () => {
  it.each([
    ["the first field", '<h1>T</h1><button>B</button><input id="a"><input id="b">', "a"],
    ["a select trigger", '<button role="combobox" id="a">Pick</button><input id="b">', "a"],
    [
      "the first field that can take focus",
      '<input type="hidden"><select aria-hidden="true" tabindex="-1"></select>' +
        '<div hidden><input></div><input disabled><textarea id="a"></textarea>',
      "a",
    ],
  ])("focuses %s", (_, html, id) => {
    expect(page(html)?.id).toBe(id);
  });

  it("falls back to the main heading, focusable by script only", () => {
    const heading = page('<div data-slot="card-title">Suppliers</div><button>Add</button>');
    expect(heading?.textContent).toBe("Suppliers");
    expect(heading?.getAttribute("tabindex")).toBe("-1");
    expect(page('<h1 id="h">Title</h1><div data-slot="card-title">Card</div>')?.id).toBe("h");
  });

  it("leaves focus alone on a page with neither", () => {
    expect(page("<p>Text</p><button>B</button>")).toBe(document.body);
  });
});
