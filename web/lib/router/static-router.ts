import type { ComponentType } from "react";

import type { RouterHandle, RouterState } from "./client-router";
import type { PageRoute } from "./route";

/** The router of a prerender: one route at its initial state; nothing navigates. */
export function staticRouter(route: PageRoute | null, Page: ComponentType | null): RouterHandle {
  const state: RouterState = {
    href: `http://prerender${route?.path ?? "/404"}`,
    search: "",
    route,
    Page,
    version: 0,
    history: "none",
    scroll: "none",
  };
  return {
    server: true,
    getState: () => state,
    subscribe: () => () => {},
    navigate: async () => {},
    prefetch: () => {},
    committed: () => {},
  };
}
