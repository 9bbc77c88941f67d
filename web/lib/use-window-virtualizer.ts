import * as React from "react";
import { flushSync } from "react-dom";
import {
  Virtualizer,
  observeWindowOffset,
  observeWindowRect,
  windowScroll,
  type VirtualItem,
  type VirtualizerOptions,
} from "@tanstack/virtual-core";

import { useCommitEffect } from "@/lib/use-commit-effect";

type WindowVirtualizer = Virtualizer<Window, Element>;

type WindowVirtualizerOptions = Omit<
  VirtualizerOptions<Window, Element>,
  "getScrollElement" | "observeElementRect" | "observeElementOffset" | "scrollToFn"
>;

const pageEnd = () => document.documentElement.scrollHeight - window.innerHeight;

// The window's offset as the core observes it, and the end kept: rows of another height than the
// estimate grow the page as they scroll in, so a scroll that went as far as the page reached when
// it began (End, a drag to the bottom) is taken on to the page's new end once the window rests.
const observeOffsetKeepingEnd: VirtualizerOptions<Window, Element>["observeElementOffset"] = (
  instance,
  report,
) => {
  let endAtStart = Infinity;
  return observeWindowOffset(instance, (offset, isScrolling) => {
    if (isScrolling) endAtStart = Math.min(endAtStart, pageEnd());
    report(offset, isScrolling);
    if (isScrolling) return;
    if (offset >= endAtStart - 1 && pageEnd() > offset + 1) window.scrollTo(0, pageEnd());
    endAtStart = Infinity;
  });
};

const isRendered = (instance: WindowVirtualizer, index: number) =>
  instance.elementsCache.get(instance.options.getItemKey(index))?.isConnected === true;

/**
 * The sizes to give rows not in the document above `index` so that they stand for `delta` px less
 * (more, for a negative one), nearest first, none below 0; null when they cannot hold all of it.
 */
export function sizesAbsorbing(
  index: number,
  delta: number,
  sizeOf: (index: number) => number,
  rendered: (index: number) => boolean,
): Array<[number, number]> | null {
  const sizes: Array<[number, number]> = [];
  let left = delta;
  for (let i = index - 1; i >= 0 && left !== 0; i--) {
    if (rendered(i)) continue;
    const size = sizeOf(i);
    const next = Math.max(size - left, 0);
    left -= size - next;
    sizes.push([i, next]);
  }
  return left === 0 ? sizes : null;
}

// Virtualizers whose rows are all being measured again, at a new width: the table puts the record
// at the top of the view back itself, so no size is moved meanwhile.
const measuringAfresh = new WeakSet<WindowVirtualizer>();

// A row above the view that takes another height than the core had for it (its estimate, or a
// size taken at another time) would move every row in view. Nothing may write the scroll position
// to make up for it while the window scrolls (a write ends the engine's own smooth scroll of End
// or Page Up), and a write at rest moves the scroll position by more than was asked, so the rows
// not in the document above it take the difference instead: the space that stands for them
// shrinks or grows by as much, and what is in view stays where it is. Only where no such rows are
// left (near the top of the table) does the core make up for it with a write, at rest.
function keepRowsInView(instance: WindowVirtualizer, absorbed: () => void) {
  let absorbing = false;
  instance.shouldAdjustScrollPositionOnItemSizeChange = (item: VirtualItem, delta, self) => {
    const above = item.start < (self.scrollOffset ?? 0);
    if (absorbing || !above || measuringAfresh.has(self)) return false;
    const { getItemKey, estimateSize } = self.options;
    const sizes = sizesAbsorbing(
      item.index,
      delta,
      (i) => self.itemSizeCache.get(getItemKey(i)) ?? estimateSize(i),
      (i) => isRendered(self, i),
    );
    if (!sizes) return !self.isScrolling;
    absorbing = true;
    try {
      for (const [i, size] of sizes) self.resizeItem(i, size);
    } finally {
      absorbing = false;
    }
    absorbed();
    return false;
  };
}

/** Drops every size taken (estimates included) and measures `rows` again. */
export function measureAfresh(instance: WindowVirtualizer, rows: readonly Element[]) {
  measuringAfresh.add(instance);
  try {
    instance.measure();
    for (const row of rows) instance.measureElement(row);
  } finally {
    measuringAfresh.delete(instance);
  }
}

// When a change renders at once. A measurement inside a row's ref runs during a commit, where a
// synchronous render must wait; sizes moved above the view are rendered before the frame is
// painted, as the rows a scroll brings are.
function renderGuard() {
  let inMeasurement = false;
  let moved = false;
  return {
    measuring(measure: () => void) {
      inMeasurement = true;
      try {
        measure();
      } finally {
        inMeasurement = false;
      }
    },
    absorbed: () => {
      moved = true;
    },
    renderNow(sync: boolean) {
      const now = (sync || moved) && !inMeasurement;
      moved = false;
      return now;
    },
  };
}

/**
 * The virtualizer over the window's own scroll, bound to the component's renders. Written on the
 * core rather than taken from its React binding for what that binding cannot do: its change
 * handler renders synchronously also inside a row's ref during a commit (the measurement guard
 * below waits instead), and it observes the window's offset without keeping the end (above).
 */
export function useWindowVirtualizer(options: WindowVirtualizerOptions) {
  const [, rerender] = React.useReducer((n: number) => n + 1, 0);
  const [guard] = React.useState(renderGuard);
  const resolved: VirtualizerOptions<Window, Element> = {
    getScrollElement: () => (typeof document === "undefined" ? null : window),
    observeElementRect: observeWindowRect,
    observeElementOffset: observeOffsetKeepingEnd,
    scrollToFn: windowScroll,
    initialOffset: () => (typeof document === "undefined" ? 0 : window.scrollY),
    ...options,
    onChange: (_, sync) => (guard.renderNow(sync) ? flushSync(rerender) : rerender()),
  };
  const [virtualizer] = React.useState(() => {
    const instance = new Virtualizer(resolved);
    const measure = instance.measureElement;
    instance.measureElement = (node) => guard.measuring(() => measure(node));
    keepRowsInView(instance, guard.absorbed);
    return instance;
  });
  virtualizer.setOptions(resolved);
  useCommitEffect(() => virtualizer._didMount(), [virtualizer]);
  useCommitEffect(() => virtualizer._willUpdate());
  return virtualizer;
}
