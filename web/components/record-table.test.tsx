import { act, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { bodyHeight, layOutRecordRows, renderedRowIndexes } from "@/test/record-table-layout";

import { RecordRow, RecordTable } from "./record-table";

const COUNT = 300;
const keys = Array.from({ length: COUNT }, (_, i) => `row-${i}`);
const indexOf = (row: HTMLTableRowElement) => Number(row.dataset.index);

// The engine's resize observer, which jsdom lacks: rows report a new size when a test says so.
class TestResizeObserver {
  static current: TestResizeObserver | null = null;
  constructor(private readonly report: ResizeObserverCallback) {
    TestResizeObserver.current = this;
  }
  observe() {}
  unobserve() {}
  disconnect() {}
  resized(row: Element) {
    const blockSize = (row as HTMLElement).offsetHeight;
    const entry = { target: row, borderBoxSize: [{ blockSize, inlineSize: 0 }] };
    act(() => this.report([entry as unknown as ResizeObserverEntry], this));
  }
}

function renderTable(rowHeight = 30) {
  render(
    <RecordTable
      columns={[{ label: "Name" }]}
      rowKeys={keys}
      rowHeight={rowHeight}
      renderRow={({ index, measure }) => (
        <RecordRow index={index} measure={measure}>
          <td>{keys[index]}</td>
        </RecordRow>
      )}
    />,
  );
  return screen.getByRole("table");
}

const rowAt = (index: number) =>
  document.querySelector<HTMLTableRowElement>(`tbody tr[data-index="${index}"]`)!;

// The window rests once no scroll has come for a while: the tests move the clock on.
beforeEach(() => {
  vi.useFakeTimers();
  window.ResizeObserver = TestResizeObserver;
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
  // @ts-expect-error jsdom has none of its own
  delete window.ResizeObserver;
});

describe("RecordTable", () => {
  it("estimates every row from the rows most of the rendered ones match", () => {
    // Its first row wraps onto a second line; the estimate is the one-line rows' height.
    const layout = layOutRecordRows((row) => (indexOf(row) === 0 ? 82 : 41));
    const table = renderTable(30);
    expect(bodyHeight(table)).toBe(COUNT * 41 + 41);
    layout.scrollTo(150 * 41);
    expect(renderedRowIndexes(table)).toContain(150 + 2);
    expect(bodyHeight(table)).toBe(COUNT * 41 + 41);
  });

  it("counts a measured row's change in the total, and measures again at a new width", () => {
    const tall = new Set<number>();
    const layout = layOutRecordRows((row) => (tall.has(indexOf(row)) ? 60 : 30));
    const table = renderTable();
    tall.add(3);
    TestResizeObserver.current!.resized(rowAt(3));
    expect(bodyHeight(table)).toBe(COUNT * 30 + 30);

    // Narrower, every row wraps: the sizes taken at the old width no longer hold.
    layout.resize(640, (row) => (tall.has(indexOf(row)) ? 90 : 50));
    expect(bodyHeight(table)).toBe(COUNT * 50 + 40);
  });

  // The page's place of a record row: the heights of the rows and gaps before it.
  const placeOf = (table: HTMLElement, index: number) => {
    let top = 0;
    for (const row of table.querySelectorAll<HTMLTableRowElement>("tbody tr")) {
      if (row.dataset.index === String(index)) return top;
      top += row.hasAttribute("aria-rowindex")
        ? row.offsetHeight
        : Number.parseFloat(row.cells[0].style.height);
    }
    throw new Error(`row ${index} is not in the document`);
  };

  it.each([
    ["while the window scrolls", false],
    ["at rest", true],
  ])("takes a row above the view's growth from the rows not rendered above it, %s", (_, rest) => {
    let above = 30;
    const layout = layOutRecordRows((row) => (indexOf(row) === 99 ? above : 30));
    const table = renderTable();
    const scrollTo = vi.spyOn(window, "scrollTo").mockImplementation(() => {});
    layout.scrollTo(100 * 30);
    if (rest) act(() => vi.advanceTimersByTime(200));
    const inView = placeOf(table, 110);
    above = 90;
    TestResizeObserver.current!.resized(rowAt(99));
    expect(placeOf(table, 110)).toBe(inView);
    expect(placeOf(table, 99)).toBe(99 * 30 - 60);
    expect(bodyHeight(table)).toBe(COUNT * 30);
    expect(scrollTo).not.toHaveBeenCalled();
  });

  it("writes the scroll position for a row above the view only at rest, where nothing above can take it", () => {
    let above = 30;
    const layout = layOutRecordRows((row) => (indexOf(row) === 1 ? above : 30));
    renderTable();
    const scrollTo = vi.spyOn(window, "scrollTo").mockImplementation(() => {});
    // Rows 0 and 1 are in the document, above the view: no row left to take a difference.
    layout.scrollTo(2 * 30);
    above = 60;
    TestResizeObserver.current!.resized(rowAt(1));
    expect(scrollTo).not.toHaveBeenCalled();

    act(() => vi.advanceTimersByTime(200));
    above = 90;
    TestResizeObserver.current!.resized(rowAt(1));
    expect(scrollTo).toHaveBeenLastCalledWith(expect.objectContaining({ top: 2 * 30 + 30 }));
  });

  it("puts the record at the top of the view back at the top when the width changes", () => {
    const layout = layOutRecordRows(30);
    renderTable();
    const scrollTo = vi.spyOn(window, "scrollTo").mockImplementation(() => {});
    layout.scrollTo(150 * 30 + 10);
    act(() => vi.advanceTimersByTime(200));
    layout.resize(640, 50);
    expect(scrollTo).toHaveBeenLastCalledWith(0, 150 * 50 + 10);
  });

  it("tells a row's height from its texts before it renders, where a canvas measures text", () => {
    // Every character 8 px wide; the cell takes lines of 100 px, each 20 px, beside 33 px.
    class TestCanvas {
      getContext() {
        return { font: "", measureText: (text: string) => ({ width: text.length * 8 }) };
      }
    }
    vi.stubGlobal("OffscreenCanvas", TestCanvas);
    vi.spyOn(HTMLTableCellElement.prototype, "clientWidth", "get").mockReturnValue(132);
    const texts = (index: number) => [index === 150 ? "word ".repeat(10) : keys[index]];
    const layout = layOutRecordRows((row) => (indexOf(row) === 150 ? 5 * 20 + 33 : 53));
    render(
      <RecordTable
        columns={[{ label: "Name" }]}
        rowKeys={keys}
        rowHeight={30}
        rowTexts={texts}
        renderRow={({ index, measure }) => (
          <RecordRow index={index} measure={measure} style={{ borderBottom: "1px solid" }}>
            <td style={{ padding: "16px", lineHeight: "20px" }}>{texts(index)[0]}</td>
          </RecordRow>
        )}
      />,
    );
    const table = screen.getByRole("table");
    // Ten words of four letters, two to a line of 100 px: five lines.
    expect(bodyHeight(table)).toBe(COUNT * 53 + 4 * 20);
    layout.scrollTo(150 * 53);
    expect(renderedRowIndexes(table)).toContain(150 + 2);
    expect(bodyHeight(table)).toBe(COUNT * 53 + 4 * 20);
  });

  it("keeps the focused row in the document until focus leaves the table", () => {
    const layout = layOutRecordRows(30);
    render(
      <>
        <button>Outside</button>
        <RecordTable
          columns={[{ label: "Name" }]}
          rowKeys={keys}
          rowHeight={30}
          renderRow={({ index, measure }) => (
            <RecordRow index={index} measure={measure}>
              <td>
                <button>{keys[index]}</button>
              </td>
            </RecordRow>
          )}
        />
      </>,
    );
    const table = screen.getByRole("table");
    act(() => screen.getByRole("button", { name: "row-5" }).focus());
    layout.scrollTo(200 * 30);
    expect(renderedRowIndexes(table)).toContain(5 + 2);
    act(() => screen.getByRole("button", { name: "Outside" }).focus());
    expect(renderedRowIndexes(table)).not.toContain(5 + 2);
  });

  it.each([
    ["stays at the end of a page that grew", 9000, [[0, 9090]]],
    ["leaves a scroll that stopped short of the end", 8000, []],
  ])("%s once the window rests", (_, stop, writes) => {
    const layout = layOutRecordRows(30);
    renderTable();
    let pageHeight = 9000 + window.innerHeight;
    vi.spyOn(document.documentElement, "scrollHeight", "get").mockImplementation(() => pageHeight);
    const scrollTo = vi.spyOn(window, "scrollTo").mockImplementation(() => {});
    layout.scrollTo(4000);
    layout.scrollTo(stop);
    // Rows of another height than the estimate came into view on the way.
    pageHeight += 90;
    act(() => vi.advanceTimersByTime(200));
    expect(scrollTo.mock.calls).toEqual(writes);
  });
});
