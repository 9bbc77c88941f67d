import "@testing-library/jest-dom/vitest";
import { cleanup } from "@testing-library/react";
import { options } from "preact";
import { afterEach } from "vitest";

afterEach(() => cleanup());

// What jsdom lacks and the Radix primitives call: the select on open, the tooltip and scroll
// area to watch sizes; the record tables' virtualizer puts the window where it already is.
// Stand-ins that do nothing; a test may still put its own in place.
// Suites in the node environment have no DOM to complete.
if (typeof Element !== "undefined") {
  Element.prototype.hasPointerCapture ??= () => false;
  Element.prototype.releasePointerCapture ??= () => {};
  Element.prototype.scrollIntoView ??= () => {};
  window.scrollTo = () => {};
  globalThis.ResizeObserver ??= class {
    observe() {}
    unobserve() {}
    disconnect() {}
  };
}

// Effects run after the window's next animation frame, as in the web view, but without the
// hooks' own timer fallback: that timer can fire after a suite's window is gone, and then
// throws for want of `cancelAnimationFrame`.
if (typeof requestAnimationFrame === "function") {
  options.requestAnimationFrame = (callback) => requestAnimationFrame(callback);
}
