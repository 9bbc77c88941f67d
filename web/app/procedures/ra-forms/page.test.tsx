import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import RaFormsPage from "./page";

// jsdom does no layout: place the headings 1000 px apart, each 32 px high.
function layOutHeadings() {
  document.querySelectorAll<HTMLElement>("h2[id]").forEach((h, i) => {
    const top = 300 + i * 1000;
    Object.defineProperty(h, "clientHeight", { configurable: true, value: 32 });
    h.getBoundingClientRect = () => ({ top: top - window.scrollY }) as DOMRect;
  });
}

function scrollTo(y: number) {
  act(() => {
    window.scrollY = y;
    fireEvent.scroll(window);
  });
}

const marked = () =>
  screen
    .getAllByRole("button")
    .filter((b) => b.classList.contains("font-semibold"))
    .map((b) => b.textContent);

afterEach(() => {
  window.scrollY = 0;
});

describe("RaFormsPage", () => {
  it("shows the six sections and the ten unnumbered steps", () => {
    render(<RaFormsPage />);
    expect(screen.getAllByRole("heading", { level: 2 }).map((h) => [h.id, h.textContent])).toEqual([
      ["overview", "Overview"],
      ["wrongly-supplied-goods", "Wrongly Supplied Goods"],
      ["wrongly-ordered-goods", "Wrongly Ordered Goods"],
      ["faulty-goods", "Faulty Goods"],
      ["ra-form-process", "Return Authority (RA) Form Process"],
      ["important-notes", "Important Notes"],
    ]);
    const steps = within(document.querySelector("ol")!).getAllByRole("listitem");
    expect(steps).toHaveLength(10);
    expect(steps[0]).toHaveTextContent(
      /^Discuss acceptance of returns with the General Manager\.$/,
    );
    expect(steps[9]).toHaveTextContent(/^Production and Sales to follow up/);
    expect(screen.getByText(/Distributor's expense/)).toBeInTheDocument();
  });

  it("jumps smoothly to the section without marking it; only scrolling marks", () => {
    const scrolled = vi.fn();
    Element.prototype.scrollIntoView = scrolled;
    window.scrollY = 1250; // already inside a band: still nothing until a scroll event
    render(<RaFormsPage />);
    layOutHeadings();
    expect(marked()).toEqual([]);

    fireEvent.click(screen.getByRole("button", { name: "RA Form Process" }));
    expect(scrolled).toHaveBeenCalledWith({ behavior: "smooth" });
    expect(scrolled.mock.contexts[0]).toBe(document.getElementById("ra-form-process"));
    expect(marked()).toEqual([]);

    scrollTo(4250);
    expect(marked()).toEqual(["RA Form Process"]);
    scrollTo(4300);
    expect(marked()).toEqual([]);
    scrollTo(3260);
    expect(marked()).toEqual(["Faulty Goods"]);
  });

  it("stops listening when left", () => {
    const { unmount } = render(<RaFormsPage />);
    const removed = vi.spyOn(window, "removeEventListener");
    unmount();
    expect(removed).toHaveBeenCalledWith("scroll", expect.any(Function));
  });
});
