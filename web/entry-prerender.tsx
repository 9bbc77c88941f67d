import { renderToStringAsync } from "preact-render-to-string";

import { App } from "@/app/app";
import { SITE_DESCRIPTION, SITE_TITLE, VIEWPORT } from "@/app/layout/root-layout";
import { routes } from "@/app/routes";
import { staticRouter, type PageRoute } from "@/lib/router";
import { encodePayload, type HeadData, type RoutePayload } from "@/lib/router/payload";
import { startupElement, type StartupData } from "@/lib/router/startup";

export { routes };

export const head: HeadData = {
  charset: "utf-8",
  viewport: VIEWPORT,
  title: SITE_TITLE,
  description: SITE_DESCRIPTION,
};

export type DocumentAssets = {
  build: string;
  stylesheet: string;
  /** Module preloads and the start-up script, as head markup. */
  headMarkup: string;
  /** The page's own scripts, as the payload lists them. */
  pageScripts: string[];
};

export function routePayload(route: PageRoute, assets: DocumentAssets): RoutePayload {
  return {
    build: assets.build,
    route: route.path,
    page: { module: route.module, export: "default", scripts: assets.pageScripts },
    segments: [...route.segments],
    layouts: route.layouts.map((layout) => layout.id),
    head,
  };
}

export function renderPayload(route: PageRoute, assets: DocumentAssets): string {
  return encodePayload(routePayload(route, assets));
}

/** The full document of a route (null: the not-found document), in its initial state. */
export async function renderDocument(
  route: PageRoute | null,
  assets: DocumentAssets,
): Promise<string> {
  const Page = route ? (await route.load()).default : null;
  const html =
    "<!DOCTYPE html>" +
    (await renderToStringAsync(
      <App router={staticRouter(route, Page)} stylesheet={assets.stylesheet} />,
    ));

  const startup: StartupData = {
    build: assets.build,
    route: route?.path ?? null,
    address: { pathname: route?.path ?? "/404", search: "", hash: "" },
    segments: route ? [...route.segments] : [""],
    layouts: route ? route.layouts.map((layout) => layout.id) : [],
    head,
    stylesheet: assets.stylesheet,
    page: route ? { module: route.module, export: "default", scripts: assets.pageScripts } : null,
    errorView: "default",
  };
  return insertBefore(
    insertBefore(html, "</head>", assets.headMarkup),
    "</body>",
    startupElement(startup),
  );
}

function insertBefore(html: string, marker: string, markup: string): string {
  const at = html.lastIndexOf(marker);
  if (at < 0) throw new Error(`the rendered document has no ${marker}`);
  return html.slice(0, at) + markup + html.slice(at);
}
