import { textLineCounter, type TextColumn } from "@/lib/text-lines";

/** The texts of a record's cells, in the columns' order, as far as the row has texts. */
export type RowTexts = (index: number) => readonly string[];

/** The height a row not yet rendered is taken to have: by its key, from its texts. */
export type RowEstimate = (key: string, index: number, texts?: RowTexts) => number;

const median = (values: readonly number[]) =>
  [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)] ?? 0;

const px = (value: string) => Number.parseFloat(value) || 0;

function textColumn(cell: HTMLTableCellElement): TextColumn {
  const style = getComputedStyle(cell);
  return {
    font: `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`,
    width: cell.clientWidth - px(style.paddingLeft) - px(style.paddingRight),
  };
}

let counter: ReturnType<typeof textLineCounter> | undefined;

/**
 * The estimate for every row not yet rendered, from the rows rendered at the table's width, or
 * null when they say nothing (none, or none laid out). Every row is taken to be as high as the
 * median of the rendered rows whose texts take one line, or, where its own texts take more lines
 * (a long name, an e-mail address with no space to break at), as high as those lines make it: so
 * that a row of another height is known before it comes into view from above. Without its texts,
 * or without the engine's text measurement, it is the median of the rendered rows.
 */
export function measureRowEstimate(
  rows: readonly HTMLTableRowElement[],
  texts?: RowTexts,
): RowEstimate | null {
  const heights = rows.map((row) => row.offsetHeight);
  const fallback = median(heights);
  if (!fallback) return null;
  counter ??= textLineCounter();
  const count = counter;
  if (!texts || !count) return () => fallback;
  const first = rows[0];
  const indexOf = (row: HTMLTableRowElement) => Number(row.dataset.index);
  const columns = texts(indexOf(first)).map((_, i) =>
    first.cells[i] ? textColumn(first.cells[i]) : undefined,
  );
  const cell = getComputedStyle(first.cells[0]);
  const lineHeight = px(cell.lineHeight);
  // What a row of text lines takes beside them: the cell's padding and the row's border.
  const around =
    px(cell.paddingTop) + px(cell.paddingBottom) + px(getComputedStyle(first).borderBottomWidth);
  if (!lineHeight) return () => fallback;
  const lines = (rowTexts: readonly string[]) => {
    let most = 1;
    for (let i = 0; i < rowTexts.length; i++) {
      const column = columns[i];
      if (column) most = Math.max(most, count(column, rowTexts[i]));
    }
    return most;
  };
  const oneLine = rows.filter((row) => lines(texts(indexOf(row))) === 1);
  const base = median(oneLine.map((row) => row.offsetHeight)) || fallback;
  const known = new Map<string, number>();
  return (key, index, textsOf) => {
    let height = known.get(key);
    if (height === undefined) {
      height = textsOf ? Math.max(base, lines(textsOf(index)) * lineHeight + around) : base;
      known.set(key, height);
    }
    return height;
  };
}
