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

/** The route at `path` whose page module is `app/<folder>/page`, with its store keys and segments. */
export function pageRoute(
  path: string,
  folder: string,
  page: string,
  layouts: readonly LayoutEntry[],
  load: PageRoute["load"],
): PageRoute {
  const stem = path === "/" ? "/index" : path;
  return {
    path,
    document: `${stem}.html`,
    payload: `${stem}.txt`,
    module: `app/${folder}/page`,
    segments: path === "/" ? [""] : ["", ...path.slice(1).split("/")],
    layouts,
    page,
    load,
  };
}

export function findRoute(routes: readonly PageRoute[], path: string): PageRoute | undefined {
  return routes.find((route) => route.path === path);
}
