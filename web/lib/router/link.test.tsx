import { fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import type { RouterHandle, RouterState } from "./client-router";
import { RouterProvider } from "./context";
import { Link } from "./link";
import { PREFETCH_MARGIN, resetViewportObserverForTests } from "./viewport-prefetch";

function fakeRouter() {
  const state = { href: "http://localhost:3000/", search: "" } as RouterState;
  return {
    server: false,
    getState: () => state,
    subscribe: () => () => {},
    navigate: vi.fn(async () => {}),
    prefetch: vi.fn(),
    committed: () => {},
  } satisfies RouterHandle;
}

// jsdom cannot navigate; the clicks the router leaves alone stop here instead.
const swallow = (event: Event) => event.preventDefault();
beforeEach(() => window.addEventListener("click", swallow));
afterEach(() => window.removeEventListener("click", swallow));

describe("Link clicks", () => {
  it.each<
    [string, { href?: string; target?: string; download?: boolean }, MouseEventInit, boolean]
  >([
    ["a plain primary click", {}, {}, true],
    ["a click on a link targeting _self", { target: "_self" }, {}, true],
    ["Control held", {}, { ctrlKey: true }, false],
    ["Meta held", {}, { metaKey: true }, false],
    ["Shift held", {}, { shiftKey: true }, false],
    ["Alt held", {}, { altKey: true }, false],
    ["the middle button", {}, { button: 1 }, false],
    ["a link targeting a new window", { target: "_blank" }, {}, false],
    ["a download link", { download: true }, {}, false],
    ["a link to another origin", { href: "https://example.com/quotes" }, {}, false],
    ["a mail link", { href: "mailto:someone@example.com" }, {}, false],
  ])("%s is routed: %s", (_, props, init, routed) => {
    const router = fakeRouter();
    const href = props.href ?? "/quotes?x=1";
    render(
      <RouterProvider router={router}>
        <Link href={href} target={props.target} download={props.download}>
          go
        </Link>
      </RouterProvider>,
    );
    const notPrevented = fireEvent.click(screen.getByText("go"), init);
    if (routed) {
      expect(router.navigate).toHaveBeenCalledWith(href, "push");
      expect(notPrevented).toBe(false);
    } else {
      expect(router.navigate).not.toHaveBeenCalled();
    }
  });

  it("leaves a click its own handler prevented", () => {
    const router = fakeRouter();
    render(
      <RouterProvider router={router}>
        <Link href="/quotes" onClick={(event) => event.preventDefault()}>
          go
        </Link>
      </RouterProvider>,
    );
    fireEvent.click(screen.getByText("go"));
    expect(router.navigate).not.toHaveBeenCalled();
  });

  it("renders a plain anchor outside a router", () => {
    render(<Link href="/quotes">go</Link>);
    expect(screen.getByRole("link", { name: "go" })).toHaveAttribute("href", "/quotes");
  });
});

describe("Link prefetch", () => {
  let observed: {
    callback: IntersectionObserverCallback;
    options?: IntersectionObserverInit;
    targets: Element[];
  };

  beforeEach(() => {
    resetViewportObserverForTests();
    vi.stubGlobal(
      "IntersectionObserver",
      class {
        constructor(callback: IntersectionObserverCallback, options?: IntersectionObserverInit) {
          observed = { callback, options, targets: [] };
        }
        observe(target: Element) {
          observed.targets.push(target);
        }
        unobserve(target: Element) {
          observed.targets = observed.targets.filter((t) => t !== target);
        }
        disconnect() {}
      },
    );
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    resetViewportObserverForTests();
  });

  const cross = (target: Element, isIntersecting: boolean) =>
    observed.callback(
      [{ target, isIntersecting } as IntersectionObserverEntry],
      {} as IntersectionObserver,
    );

  it("prefetches once near the viewport, and again with priority on pointer enter", () => {
    const router = fakeRouter();
    render(
      <RouterProvider router={router}>
        <Link href="/directory">staff</Link>
        <Link href="https://example.com/">away</Link>
      </RouterProvider>,
    );
    const link = screen.getByText("staff");
    expect(observed.options?.rootMargin).toBe(PREFETCH_MARGIN);
    expect(observed.targets).toEqual([link]);

    cross(link, false);
    expect(router.prefetch).not.toHaveBeenCalled();
    cross(link, true);
    cross(link, true);
    expect(router.prefetch).toHaveBeenCalledTimes(1);
    expect(router.prefetch).toHaveBeenLastCalledWith("/directory");
    expect(observed.targets).toEqual([]);

    fireEvent.pointerEnter(link);
    expect(router.prefetch).toHaveBeenLastCalledWith("/directory", { priority: true });
    fireEvent.pointerEnter(screen.getByText("away"));
    expect(router.prefetch).toHaveBeenCalledTimes(2);
  });
});
