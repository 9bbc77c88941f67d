// jsdom does no layout: every table row is `rowHeight` px high, the table's body starts at the top
// of the page, and the window is jsdom's 1024 × 768. For the windowed record tables.
//
//   const layout = layOutRecordRows(69);   // before rendering; the window is at its top
//   layout.scrollTo(5000);                 // scrolls the window, as a person would
import { act, fireEvent } from "@testing-library/react";
import { vi } from "vitest";

export function layOutRecordRows(rowHeight: number) {
  vi.spyOn(HTMLElement.prototype, "offsetHeight", "get").mockImplementation(function (
    this: HTMLElement,
  ) {
    return this.tagName === "TR" ? rowHeight : 0;
  });
  vi.spyOn(HTMLTableSectionElement.prototype, "getBoundingClientRect").mockImplementation(() =>
    DOMRect.fromRect({ y: -window.scrollY }),
  );
  window.scrollY = 0;
  return {
    scrollTo(y: number) {
      act(() => {
        window.scrollY = y;
        fireEvent.scroll(window);
      });
    },
  };
}

/** The rows of the records in the document, as their places (aria-rowindex) in the table. */
export const renderedRowIndexes = (table: HTMLElement) =>
  Array.from(table.querySelectorAll("tbody tr[aria-rowindex]"), (row) =>
    Number(row.getAttribute("aria-rowindex")),
  );

/** The height the table's body stands for: its rendered rows and the gaps between them. */
export const bodyHeight = (table: HTMLElement, rowHeight: number) =>
  Array.from(table.querySelectorAll<HTMLTableRowElement>("tbody tr")).reduce(
    (sum, row) =>
      sum +
      (row.hasAttribute("aria-rowindex")
        ? rowHeight
        : Number.parseFloat(row.cells[0].style.height)),
    0,
  );
