// jsdom does no layout: every table row is `rowHeight` px high (or what `rowHeight(row)` says),
// the table's body starts at the top of the page and is 1024 px wide, and the window is jsdom's
// 1024 × 768. For the windowed record tables.
//
//   const layout = layOutRecordRows(69);   // before rendering; the window is at its top
//   layout.scrollTo(5000);                 // scrolls the window, as a person would
//   layout.resize(640, 92);                // narrows the table, and its rows are now 92 px high
import { act, fireEvent } from "@testing-library/react";
import { vi } from "vitest";

type RowHeight = number | ((row: HTMLTableRowElement) => number);

export function layOutRecordRows(rowHeight: RowHeight) {
  let height = rowHeight;
  let width = 1024;
  vi.spyOn(HTMLElement.prototype, "offsetHeight", "get").mockImplementation(function (
    this: HTMLElement,
  ) {
    if (!(this instanceof HTMLTableRowElement)) return 0;
    return typeof height === "number" ? height : height(this);
  });
  vi.spyOn(HTMLTableSectionElement.prototype, "clientWidth", "get").mockImplementation(() => width);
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
    resize(newWidth: number, newHeight: RowHeight) {
      act(() => {
        width = newWidth;
        height = newHeight;
        fireEvent(window, new Event("resize"));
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
export const bodyHeight = (table: HTMLElement) =>
  Array.from(table.querySelectorAll<HTMLTableRowElement>("tbody tr")).reduce(
    (sum, row) =>
      sum +
      (row.hasAttribute("aria-rowindex")
        ? row.offsetHeight
        : Number.parseFloat(row.cells[0].style.height)),
    0,
  );
