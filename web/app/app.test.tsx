import { act } from "@testing-library/react";
import { hydrateRoot } from "react-dom/client";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";

import { App } from "@/app/app";
import { APPLICATION_ERROR_TEXT } from "@/app/layout/error-view";
import { LOGO_SRC } from "@/app/layout/header";
import { NOT_FOUND_TITLE } from "@/app/layout/not-found";
import { SITE_TITLE } from "@/app/layout/root-layout";
import { routes } from "@/app/routes";
import { renderDocument, type DocumentAssets } from "@/entry-prerender";
import { ClientRouter, type PageRoute } from "@/lib/router";
import { hydrating } from "@/lib/router/hooks";
import { findRoute } from "@/lib/router/route";
import { readStartupData } from "@/lib/router/startup";
import {
  BUILD,
  brokenRoute,
  fakeEnvironment,
  homeRoute,
  queryRoute,
  testRoutes,
} from "@/test/router-fixtures";

const assets: DocumentAssets = {
  build: BUILD,
  stylesheet: "/_app/static/css/sheet.css",
  headMarkup: '<script type="module" async="" src="/_app/static/chunks/entry.js"></script>',
  pageScripts: ["/_app/static/chunks/page.js"],
};

const parse = (html: string) => new DOMParser().parseFromString(html, "text/html");
const classes = (element: Element | null | undefined) => [...(element?.classList ?? [])];
const attribute = (doc: Document, selector: string, name: string) =>
  doc.querySelector(selector)?.getAttribute(name);

describe("prerendered documents", () => {
  it("frames the home page in the root layout with the head every route shares", async () => {
    const html = await renderDocument(findRoute(routes, "/")!, assets);
    expect(html.startsWith("<!DOCTYPE html>")).toBe(true);
    const doc = parse(html);
    expect(doc.documentElement.lang).toBe("en");
    expect(doc.title).toBe(SITE_TITLE);
    expect(attribute(doc, 'head meta[name="description"]', "content")).toBe(
      "Your internal wiki platform",
    );
    expect(attribute(doc, 'head link[rel="stylesheet"]', "href")).toBe(assets.stylesheet);
    // The logo is asked for ahead of the style sheet, before the parser reaches the header.
    const preload = doc.head.querySelector('link[rel="preload"][as="image"]');
    expect(preload?.getAttribute("href")).toBe(LOGO_SRC);
    expect(preload?.getAttribute("fetchpriority")).toBe("high");
    expect(doc.querySelector("header img")?.getAttribute("src")).toBe(LOGO_SRC);
    expect(preload?.compareDocumentPosition(doc.querySelector('link[rel="stylesheet"]')!)).toBe(
      Node.DOCUMENT_POSITION_FOLLOWING,
    );
    expect(classes(doc.body)).toEqual(["font-inter"]);

    const frame = doc.body.firstElementChild!;
    expect(classes(frame)).toEqual(["min-h-screen", "flex", "flex-col"]);
    expect(frame.children[0].tagName).toBe("HEADER");
    expect(frame.children[1].matches("main.flex-1")).toBe(true);
    expect(classes(frame.children[1].firstElementChild)).toEqual([
      "container",
      "mx-auto",
      "py-6",
      "px-4",
    ]);
    expect(frame.nextElementSibling?.getAttribute("role")).toBe("region");

    const startup = readStartupData(doc)!;
    expect(startup).toMatchObject({
      build: BUILD,
      route: "/",
      segments: [""],
      stylesheet: assets.stylesheet,
    });
  });

  it("gives the not-found document its own title first and keeps it out of indexes", async () => {
    const doc = parse(await renderDocument(null, assets));
    expect(doc.title).toBe(NOT_FOUND_TITLE);
    expect([...doc.head.querySelectorAll("title")].map((t) => t.textContent)).toEqual([
      NOT_FOUND_TITLE,
      SITE_TITLE,
    ]);
    expect(attribute(doc, 'head meta[name="robots"]', "content")).toBe("noindex");
    expect(doc.querySelector("header")).not.toBeNull();
    expect(doc.querySelector("main h1")?.textContent).toBe("404");
    expect(doc.querySelector("main h2")?.textContent).toBe("This page could not be found.");
    expect(readStartupData(doc)?.route).toBeNull();
  });

  it("nests the calculator in its layout and leaves its query panel to the client", async () => {
    const html = await renderDocument(findRoute(routes, "/pricing-calculator")!, assets);
    const heading = parse(html).querySelector("main h1")!;
    expect(heading.textContent).toBe("Pricing Calculator");
    expect(classes(heading)).toEqual(["mb-8", "text-3xl", "font-bold"]);
    expect(classes(heading.parentElement)).toEqual(["container", "mx-auto", "py-6"]);
    expect(classes(heading.parentElement?.parentElement)).toEqual([
      "container",
      "mx-auto",
      "py-6",
      "px-4",
    ]);
    // The panel's placeholder: what reads the address is drawn by the client alone.
    expect(parse(html).querySelector("main")?.textContent).toContain("Loading...");
    expect(html).not.toContain('id="width"');
  });

  it("refuses to prerender a page that fails", async () => {
    await expect(renderDocument(brokenRoute, assets)).rejects.toThrow("page failed to render");
  });
});

describe("hydration", () => {
  // The header fetches its changelog dialog after the first frame; loaded once here, that fetch
  // finds it ready instead of outliving the suite.
  beforeAll(() => import("@/app/layout/changelog-dialog"));
  let root: ReturnType<typeof hydrateRoot> | null = null;
  afterEach(() => {
    act(() => root?.unmount());
    root = null;
    vi.restoreAllMocks();
  });

  async function hydrate(route: PageRoute | null, address = route?.path ?? "/404") {
    const doc = parse(await renderDocument(route, assets));
    document.replaceChild(document.adoptNode(doc.documentElement), document.documentElement);
    window.history.replaceState(null, "", address);
    const { env, fetch } = fakeEnvironment({});
    const Page = route ? (await route.load()).default : null;
    const router = new ClientRouter({ routes: testRoutes, build: BUILD, route, Page, env });
    // The prerender and the hydration share one process here, which React's development build
    // reports for every context; in the web view they never meet.
    const errors = vi.fn();
    vi.spyOn(console, "error").mockImplementation((...args: unknown[]) => {
      if (!String(args[0]).startsWith("Detected multiple renderers")) errors(...args);
    });
    await act(async () => {
      root = hydrating(() =>
        hydrateRoot(document, <App router={router} stylesheet={assets.stylesheet} />),
      );
    });
    return { router, env, fetch, errors };
  }

  it("takes over the prerendered markup without fetching or re-creating it", async () => {
    const { fetch, errors } = await hydrate(homeRoute);
    const button = document.querySelector("main button")!;
    expect(button.textContent).toBe("home 0");
    act(() => (button as HTMLButtonElement).click());
    expect(document.querySelector("main button")).toBe(button);
    expect(button.textContent).toBe("home 1");
    expect(fetch).not.toHaveBeenCalled();
    expect(errors).not.toHaveBeenCalled();
  });

  it("fills a query-reading boundary from the address, reporting nothing", async () => {
    const { errors } = await hydrate(queryRoute, "/query?price=8.43");
    expect(document.querySelector("main p")?.textContent).toBe("price 8.43");
    expect(errors).not.toHaveBeenCalled();
  });

  // What a person sees: no script, style or hidden element. The calculator's panels are
  // prerendered as placeholder cards that the client replaces, so their cards are set aside.
  const visibleText = (body: HTMLElement) => {
    const copy = body.cloneNode(true) as HTMLElement;
    copy.querySelectorAll("script, style, template, [hidden]").forEach((e) => e.remove());
    copy.querySelectorAll("[data-slot=card]").forEach((card) => {
      if (card.textContent === "Loading..." || card.querySelector("input#width")) card.remove();
    });
    return copy.textContent.replace(/\s+/g, " ").trim();
  };

  it.each(routes.map((route) => [route.path, route] as const))(
    "shows on %s before its scripts run the text it shows once hydrated",
    async (_, route) => {
      const before = visibleText(parse(await renderDocument(route, assets)).body);
      expect(before).not.toBe("");
      await hydrate(route);
      expect(visibleText(document.body)).toBe(before);
    },
  );

  it("keeps the not-found title once hydrated", async () => {
    await hydrate(null);
    expect(document.title).toBe(NOT_FOUND_TITLE);
    expect(document.querySelector("header")).not.toBeNull();
  });

  it("replaces the whole document with the error view when a page fails to render", async () => {
    const { router, errors } = await hydrate(homeRoute);
    // The broken page's payload is already held, so only its render runs.
    vi.spyOn(router as unknown as { payloadFor: () => unknown }, "payloadFor").mockResolvedValue({
      kind: "payload",
      payload: {
        build: BUILD,
        route: "/broken",
        page: null!,
        segments: [],
        layouts: [],
        head: null!,
      },
    });
    await act(async () => {
      await router.navigate("/broken");
    });
    expect(document.body.textContent).toContain(APPLICATION_ERROR_TEXT);
    expect(document.querySelector("h2")?.textContent).toBe(APPLICATION_ERROR_TEXT);
    expect(document.querySelector("header")).toBeNull();
    expect(errors).toHaveBeenCalled();
  });
});
