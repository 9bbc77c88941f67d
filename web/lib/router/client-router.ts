import type { ComponentType } from "react";

import { afterNextFrame } from "@/lib/after-next-frame";

import { cacheEntryKey, sameOrigin } from "./address";
import type { RoutePayload } from "./payload";
import { PayloadCache, type PayloadOutcome } from "./payload-cache";
import { requestPayload } from "./payload-client";
import { findRoute, type PageRoute } from "./route";

export type RouterState = {
  /** The address shown, as a whole URL. */
  href: string;
  search: string;
  /** Null while the not-found view is shown. */
  route: PageRoute | null;
  Page: ComponentType | null;
  /** Bumped on every commit so effects can tell a navigation from a re-render. */
  version: number;
  /** What the commit still owes the history and the scroll position. */
  history: "push" | "none";
  scroll: "top" | "none";
};

export type RouterEnvironment = {
  fetch: typeof fetch;
  location: Location;
  history: History;
  /** Leaves the client side: the web view opens the address as a whole document. */
  loadDocument: (href: string, replace: boolean) => void;
  logError: (...args: unknown[]) => void;
  /** Defers work that can wait (a prefetch) past the next frame; without it the work runs now. */
  afterNextFrame?: (work: () => void) => void;
};

export type NavigateMode = "push" | "pop";

export interface RouterHandle {
  readonly server: boolean;
  getState(): RouterState;
  subscribe(listener: () => void): () => void;
  navigate(href: string, mode?: NavigateMode): Promise<void>;
  prefetch(href: string, options?: { priority?: boolean }): void;
  /** Called by the view once a commit is on screen. */
  committed(state: RouterState): void;
}

const HISTORY_MARK = "quorvale";

export function browserEnvironment(): RouterEnvironment {
  return {
    // Looked up per request, so whatever stands in for fetch at the time is used.
    fetch: (input, init) => window.fetch(input, init),
    location: window.location,
    history: window.history,
    loadDocument: (href, replace) =>
      replace ? window.location.replace(href) : window.location.assign(href),
    logError: (...args) => console.error(...args),
    afterNextFrame: (work) => void afterNextFrame(work),
  };
}

export type ClientRouterOptions = {
  routes: readonly PageRoute[];
  build: string;
  /** The route the document was prerendered for (null: the not-found document). */
  route: PageRoute | null;
  Page: ComponentType | null;
  /** The route's payload as the document carries it; seeds the cache. */
  payload?: RoutePayload;
  env?: RouterEnvironment;
};

export class ClientRouter implements RouterHandle {
  readonly server = false;
  private readonly routes: readonly PageRoute[];
  private readonly build: string;
  private readonly env: RouterEnvironment;
  private readonly cache = new PayloadCache();
  private readonly pages = new Map<string, ComponentType>();
  private readonly listeners = new Set<() => void>();
  private state: RouterState;
  private sequence = 0;

  constructor(options: ClientRouterOptions) {
    this.routes = options.routes;
    this.build = options.build;
    this.env = options.env ?? browserEnvironment();
    const { location } = this.env;
    this.state = {
      href: location.href,
      search: location.search,
      route: options.route,
      Page: options.Page,
      version: 0,
      history: "none",
      scroll: "none",
    };
    if (options.route && options.Page) this.pages.set(options.route.path, options.Page);
    if (options.route && options.payload) this.cache.seed(options.route.path, options.payload);
  }

  /** Takes over the history; returns the function that lets it go again. */
  start(): () => void {
    const { history, location } = this.env;
    history.replaceState({ ...(history.state ?? {}), [HISTORY_MARK]: true }, "", location.href);
    const onPop = () => void this.navigate(location.href, "pop");
    window.addEventListener("popstate", onPop);
    return () => window.removeEventListener("popstate", onPop);
  }

  getState(): RouterState {
    return this.state;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  committed(state: RouterState): void {
    if (state !== this.state) return;
    if (state.history === "push") {
      this.env.history.pushState({ [HISTORY_MARK]: true }, "", state.href);
    }
    if (state.scroll === "top") {
      const hash = new URL(state.href).hash;
      const anchor = hash ? document.getElementById(decodeURIComponent(hash.slice(1))) : null;
      if (anchor) anchor.scrollIntoView();
      else window.scrollTo(0, 0);
    }
  }

  prefetch(href: string, options: { priority?: boolean } = {}): void {
    // A link coming into view is no reason to hold back the frame that shows it.
    const defer = this.env.afterNextFrame;
    if (!options.priority && defer) {
      defer(() => this.prefetchNow(href, false));
      return;
    }
    this.prefetchNow(href, options.priority ?? false);
  }

  private prefetchNow(href: string, priority: boolean): void {
    const target = this.resolve(href);
    if (!target || this.cache.has(cacheEntryKey(target))) return;
    void this.payloadFor(target, true, priority ? "high" : "low").then((outcome) => {
      // The page's script is warmed as well, so the click waits for neither.
      const route = this.routeOf(outcome);
      if (route) this.loadPage(route).catch(() => {});
    });
  }

  async navigate(href: string, mode: NavigateMode = "push"): Promise<void> {
    const target = this.resolve(href);
    if (!target) {
      this.env.loadDocument(href, mode === "pop");
      return;
    }
    const id = ++this.sequence;
    const current = new URL(this.state.href);
    if (target.pathname === current.pathname && target.search === current.search && target.hash) {
      this.commit({ ...this.state, href: target.href }, mode);
      return;
    }

    const outcome = await this.payloadFor(target, false, "high");
    if (id !== this.sequence) return;
    if (outcome.kind === "failed") {
      this.env.logError(`Failed to fetch the route payload for ${target.href}.`, outcome.error);
    }
    const route = this.routeOf(outcome);
    if (!route) {
      this.fullLoad(target, mode);
      return;
    }

    let Page = this.pages.get(route.path);
    if (!Page) {
      try {
        Page = await this.loadPage(route);
      } catch (error) {
        this.env.logError(`Failed to load the page script of ${route.path}.`, error);
        if (id === this.sequence) this.fullLoad(target, mode);
        return;
      }
      if (id !== this.sequence) return;
    }
    this.commit({ ...this.state, href: target.href, search: target.search, route, Page }, mode);
  }

  /** The route a usable payload of this build names; undefined means a full load. */
  private routeOf(outcome: PayloadOutcome): PageRoute | undefined {
    if (outcome.kind !== "payload" || outcome.payload.build !== this.build) return undefined;
    return findRoute(this.routes, outcome.payload.route);
  }

  private async loadPage(route: PageRoute): Promise<ComponentType> {
    const held = this.pages.get(route.path);
    if (held) return held;
    const Page = (await route.load()).default;
    this.pages.set(route.path, Page);
    return Page;
  }

  private commit(next: RouterState, mode: NavigateMode) {
    this.state = {
      ...next,
      version: this.state.version + 1,
      history: mode === "push" ? "push" : "none",
      scroll: mode === "push" ? "top" : "none",
    };
    this.listeners.forEach((listener) => listener());
  }

  private fullLoad(target: URL, mode: NavigateMode) {
    this.env.loadDocument(target.href, mode === "pop");
  }

  /** Null for addresses the router leaves to the web view. */
  private resolve(href: string): URL | null {
    let target: URL;
    try {
      target = new URL(href, this.env.location.href);
    } catch {
      return null;
    }
    return sameOrigin(target, this.env.location) ? target : null;
  }

  private payloadFor(
    target: URL,
    prefetch: boolean,
    priority: "high" | "low",
  ): Promise<PayloadOutcome> {
    const from = this.state.route;
    return this.cache.getOrLoad(cacheEntryKey(target), () =>
      requestPayload(this.env.fetch, {
        target,
        tree: from?.segments ?? [""],
        from: new URL(this.state.href).pathname,
        prefetch,
        priority,
      }),
    );
  }
}
