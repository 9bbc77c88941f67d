import type { ComponentType, ReactNode } from "react";

export type PageModule = { default: ComponentType };

export type LayoutEntry = {
  id: string;
  component: ComponentType<{ children: ReactNode }>;
};

/** One route of the route table. */
export type PageRoute = {
  path: string;
  /** Store keys of the full document and of the payload. */
  document: string;
  payload: string;
  /** Module of the page below the front end's root, e.g. "app/home/page". */
  module: string;
  /** From the root segment (the empty text) down to the page's own segment. */
  segments: readonly string[];
  /** Layouts between the root layout and the page, outermost first. */
  layouts: readonly LayoutEntry[];
  /** Name of the page component. */
  page: string;
  load: () => Promise<PageModule>;
};

export function findRoute(routes: readonly PageRoute[], path: string): PageRoute | undefined {
  return routes.find((route) => route.path === path);
}
