import * as React from "react";
import { defaultRangeExtractor, type Range } from "@tanstack/virtual-core";

import { Table, TableBody, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import { useCommitEffect } from "@/lib/use-commit-effect";
import { measureAfresh, useWindowVirtualizer } from "@/lib/use-window-virtualizer";

import { measureRowEstimate, type RowEstimate, type RowTexts } from "./row-estimate";

export type RecordColumn = { label: string; className?: string };

/** What a row needs to take its place: its index in the records and the table's measure. */
export type RecordRowPlace = {
  index: number;
  measure: (row: HTMLTableRowElement | null) => void;
};

export type RecordTableProps = {
  columns: readonly RecordColumn[];
  /** One key per record, in stored order: the table has as many rows. */
  rowKeys: readonly string[];
  /** A row's usual height in pixels, until rendered rows are measured at the table's width. */
  rowHeight: number;
  /** A record's texts in the first columns, from which a row's height is told before it renders. */
  rowTexts?: RowTexts;
  renderRow: (place: RecordRowPlace) => React.ReactNode;
  bodyRef?: React.RefObject<HTMLTableSectionElement | null>;
};

// Rows beyond the window's edge on either side. The window scrolls on the page's own thread, and
// the rows a scroll brings are rendered in its event before its frame is painted: more rows would
// only add to every frame of a fast scroll, which renders them all afresh.
const OVERSCAN = 1;

// Beside the rows near the viewport, the first and last (so Tab from before the table, or
// Shift+Tab from after it, lands where a full table would) and the focused row with its
// neighbours (so focus is never dropped and Tab or Shift+Tab finds the next row in the document).
function keptIndexes(range: Range, focused: number | null): number[] {
  const kept = new Set(defaultRangeExtractor(range));
  const extra = [0, range.count - 1];
  if (focused !== null) extra.push(focused - 1, focused, focused + 1);
  for (const index of extra) if (index >= 0 && index < range.count) kept.add(index);
  return [...kept].sort((a, b) => a - b);
}

/** The row of a record table: its place for assistive technology and for measuring. */
export function RecordRow({
  index,
  measure,
  ...props
}: RecordRowPlace & React.ComponentProps<typeof TableRow>) {
  return <TableRow ref={measure} data-index={index} aria-rowindex={index + 2} {...props} />;
}

// Stands in for the rows between two rendered ones, hidden from assistive technology, which
// learns of them through the row count and indexes. Its border is a row's: collapsed borders
// are shared, and a row beside a borderless one would be half a border shorter.
function Gap({ height, columns }: { height: number; columns: number }) {
  return (
    <tr aria-hidden="true" className="border-b">
      <td colSpan={columns} style={{ height, padding: 0 }} />
    </tr>
  );
}

/**
 * A record table in the page's own scroll: every row counts towards the height, only those in
 * and near the viewport are in the document. The header fixes the column widths, so rows that
 * scroll in never move them.
 */
export function RecordTable({
  columns,
  rowKeys,
  rowHeight,
  rowTexts,
  renderRow,
  bodyRef,
}: RecordTableProps) {
  const body = React.useRef<HTMLTableSectionElement | null>(null);
  const [listTop, setListTop] = React.useState(0);
  const [focused, setFocused] = React.useState<number | null>(null);
  const count = rowKeys.length;

  // The estimate and the table width it was measured at; rows rewrap when the width changes.
  const estimate = React.useRef<{ width: number; height: RowEstimate }>({
    width: -1,
    height: () => rowHeight,
  });

  const virtualizer = useWindowVirtualizer({
    count,
    estimateSize: (index) => estimate.current.height(rowKeys[index], index, rowTexts),
    getItemKey: React.useCallback((index: number) => rowKeys[index], [rowKeys]),
    rangeExtractor: React.useCallback((range: Range) => keptIndexes(range, focused), [focused]),
    overscan: OVERSCAN,
    scrollMargin: listTop,
    initialRect:
      typeof window === "undefined"
        ? undefined
        : { width: window.innerWidth, height: window.innerHeight },
  });

  // The record at the top of the view when the width changed, and how far into it the view's top
  // was: once the rows are laid out at the new width it is put back at the top.
  const keptTop = React.useRef<{ index: number; into: number } | null>(null);

  // Where the rows start in the page moves with what stands above them (a narrower window
  // stacks the form above the quotes, for one): measured after each render and on a resize.
  // The estimate is measured once per width, never while scrolling, since a new one moves every
  // row not yet rendered; sizes taken at another width are dropped and the rendered rows measured
  // again.
  const measureLayout = React.useCallback(() => {
    const node = body.current;
    if (!node) return;
    const top = Math.round(node.getBoundingClientRect().top + window.scrollY);
    setListTop((current) => (current === top ? current : top));
    if (virtualizer.isScrolling) return;
    const width = node.clientWidth;
    if (width === estimate.current.width) {
      const kept = keptTop.current;
      if (!kept || virtualizer.options.scrollMargin !== top) return;
      keptTop.current = null;
      // Asking for the items brings the places up to date with the new sizes.
      virtualizer.getVirtualItems();
      const item = virtualizer.measurementsCache[kept.index];
      if (item) window.scrollTo(0, item.start + Math.min(kept.into, item.size - 1));
      return;
    }
    const rendered = [...virtualizer.elementsCache.values()].filter((row) => row.isConnected);
    const height = measureRowEstimate(rendered as HTMLTableRowElement[], rowTexts);
    if (!height) return;
    const offset = virtualizer.scrollOffset ?? 0;
    const atTop =
      estimate.current.width < 0 ? undefined : virtualizer.getVirtualItemForOffset(offset);
    keptTop.current =
      atTop && offset > listTop ? { index: atTop.index, into: offset - atTop.start } : null;
    estimate.current = { width, height };
    measureAfresh(virtualizer, rendered);
  }, [virtualizer, listTop, rowTexts]);
  useCommitEffect(measureLayout);
  React.useEffect(() => {
    window.addEventListener("resize", measureLayout);
    return () => window.removeEventListener("resize", measureLayout);
  }, [measureLayout]);

  const setBody = React.useCallback(
    (node: HTMLTableSectionElement | null) => {
      body.current = node;
      if (bodyRef) bodyRef.current = node;
    },
    [bodyRef],
  );

  const onFocus = (event: React.FocusEvent<HTMLTableSectionElement>) => {
    const row = (event.target as Element).closest("tr[data-index]");
    if (row) setFocused(Number(row.getAttribute("data-index")));
  };
  // Focus gone elsewhere: the row it left need not stay in the document.
  const onBlur = (event: React.FocusEvent<HTMLTableSectionElement>) => {
    if (!event.currentTarget.contains(event.relatedTarget)) setFocused(null);
  };

  const items = virtualizer.getVirtualItems();
  const rows: React.ReactNode[] = [];
  let end = 0;
  for (const item of items) {
    const start = item.start - listTop;
    if (start > end) {
      rows.push(<Gap key={`gap-${item.key}`} height={start - end} columns={columns.length} />);
    }
    rows.push(
      <React.Fragment key={item.key}>
        {renderRow({ index: item.index, measure: virtualizer.measureElement })}
      </React.Fragment>,
    );
    end = item.end - listTop;
  }
  const total = virtualizer.getTotalSize();
  if (total > end) rows.push(<Gap key="gap-end" height={total - end} columns={columns.length} />);

  return (
    <Table aria-rowcount={count + 1} className="table-fixed break-words">
      <TableHeader>
        <TableRow aria-rowindex={1}>
          {columns.map((column) => (
            <TableHead key={column.label} className={column.className}>
              {column.label}
            </TableHead>
          ))}
        </TableRow>
      </TableHeader>
      <TableBody ref={setBody} onFocus={onFocus} onBlur={onBlur}>
        {rows}
      </TableBody>
    </Table>
  );
}
