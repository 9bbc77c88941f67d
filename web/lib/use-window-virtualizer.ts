import * as React from "react";
import { flushSync } from "react-dom";
import {
  Virtualizer,
  observeWindowOffset,
  observeWindowRect,
  windowScroll,
  type VirtualizerOptions,
} from "@tanstack/virtual-core";

import { useCommitEffect } from "@/lib/use-commit-effect";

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

/**
 * The virtualizer over the window's own scroll, bound to the component's renders. Written on the
 * core rather than taken from its React binding, whose other modes the pages do not use and whose
 * weight the store cannot carry.
 */
export function useWindowVirtualizer(options: WindowVirtualizerOptions) {
  const [, rerender] = React.useReducer((n: number) => n + 1, 0);
  // A measurement inside a row's ref runs during a commit, where a synchronous render must wait.
  const [measuring] = React.useState(() => ({ now: false }));
  const resolved: VirtualizerOptions<Window, Element> = {
    getScrollElement: () => (typeof document === "undefined" ? null : window),
    observeElementRect: observeWindowRect,
    observeElementOffset: observeOffsetKeepingEnd,
    scrollToFn: windowScroll,
    initialOffset: () => (typeof document === "undefined" ? 0 : window.scrollY),
    ...options,
    onChange: (_, sync) => (sync && !measuring.now ? flushSync(rerender) : rerender()),
  };
  const [virtualizer] = React.useState(() => {
    const instance = new Virtualizer(resolved);
    const measure = instance.measureElement;
    instance.measureElement = (node) => {
      measuring.now = true;
      try {
        measure(node);
      } finally {
        measuring.now = false;
      }
    };
    // Writing the scroll position ends the engine's own scroll (the smooth one of End or Page
    // Down), so a row measured while the window scrolls is made up for only once it rests.
    instance.shouldAdjustScrollPositionOnItemSizeChange = (item, _, self) =>
      !self.isScrolling && item.start < (self.scrollOffset ?? 0);
    return instance;
  });
  virtualizer.setOptions(resolved);
  useCommitEffect(() => virtualizer._didMount(), [virtualizer]);
  useCommitEffect(() => virtualizer._willUpdate());
  return virtualizer;
}
