import "@/app/globals.css";

import { useLayoutEffect, type ReactNode } from "react";
import { hydrateRoot } from "react-dom/client";

import { App } from "@/app/app";
import { routes } from "@/app/routes";
import { ClientRouter } from "@/lib/router";
import { hydrating } from "@/lib/router/hooks";
import { findRoute } from "@/lib/router/route";
import { readStartupData, type StartupData } from "@/lib/router/startup";

// Marks for the start-up benchmark: the script evaluated, the page's module ready, the document
// hydrated (from here on its links route on the client).
performance.mark("quorvale:entry");

// Wraps the app rather than standing beside it: a sibling would fork the tree that `useId`
// numbers, and every id would then differ from the prerendered document's.
function HydratedMark({ children }: { children: ReactNode }) {
  useLayoutEffect(() => {
    performance.mark("quorvale:hydrated");
  }, []);
  return children;
}

function documentParsed(): Promise<void> {
  if (document.readyState !== "loading") return Promise.resolve();
  return new Promise((resolve) =>
    document.addEventListener("DOMContentLoaded", () => resolve(), { once: true }),
  );
}

async function start(startup: StartupData) {
  const route = startup.route === null ? null : (findRoute(routes, startup.route) ?? null);
  const Page = route ? (await route.load()).default : null;
  performance.mark("quorvale:page");
  const router = new ClientRouter({
    routes,
    build: startup.build,
    route,
    Page,
    payload:
      route && startup.page
        ? {
            build: startup.build,
            route: route.path,
            page: startup.page,
            segments: startup.segments,
            layouts: startup.layouts,
            head: startup.head,
          }
        : undefined,
  });
  router.start();
  const root = (
    <HydratedMark>
      <App router={router} stylesheet={startup.stylesheet} />
    </HydratedMark>
  );
  hydrating(() => hydrateRoot(document, root));
}

void documentParsed().then(() => {
  const startup = readStartupData(document);
  if (!startup) {
    console.error("The document carries no route data; the page stays as prerendered.");
    return;
  }
  return start(startup);
});
