// Fixtures shared by the router's tests: a few tiny routes and a scripted fetch.
import { useState } from "react";
import { vi } from "vitest";

import type { RouterEnvironment } from "@/lib/router/client-router";
import { useHydrated, useQuery } from "@/lib/router/hooks";
import { encodePayload } from "@/lib/router/payload";
import { pageRoute, type PageRoute } from "@/lib/router/route";

export const BUILD = "build-1";

function Counter({ name }: { name: string }) {
  const [count, setCount] = useState(0);
  return (
    <button type="button" onClick={() => setCount(count + 1)}>
      {name} {count}
    </button>
  );
}

function Boom(): never {
  throw new Error("page failed to render");
}

function Price() {
  return <p>price {useQuery().get("price")}</p>;
}

function QueryPage() {
  return useHydrated() ? <Price /> : <p>loading</p>;
}

function testRoute(path: string, Page: () => React.ReactNode): PageRoute {
  return pageRoute(path, path.slice(1), "TestPage", [], () => Promise.resolve({ default: Page }));
}

export const homeRoute = testRoute("/", () => <Counter name="home" />);
export const otherRoute = testRoute("/other", () => <Counter name="other" />);
export const brokenRoute = testRoute("/broken", Boom);
export const queryRoute = testRoute("/query", QueryPage);
export const testRoutes = [homeRoute, otherRoute, brokenRoute, queryRoute];

export function payloadText(route: string, build = BUILD): string {
  return encodePayload({
    build,
    route,
    page: { module: `app${route}/page`, export: "default", scripts: [] },
    segments: [""],
    layouts: [],
    head: { charset: "utf-8", viewport: "", title: "", description: "" },
  });
}

export const plain = (text: string, status = 200) =>
  new Response(text, { status, headers: { "Content-Type": "text/plain" } });

export type Replies = Record<string, () => Response | Promise<Response>>;

/** Answers payload requests by path; a path without an answer fails like a lost connection. */
export function fakeEnvironment(replies: Replies) {
  const fetch = vi.fn(async (input: RequestInfo | URL, _init?: RequestInit) => {
    const reply = replies[new URL(input instanceof Request ? input.url : input).pathname];
    if (!reply) throw new TypeError("Load failed");
    return reply();
  });
  const env = {
    fetch: fetch as unknown as typeof globalThis.fetch,
    location: window.location,
    history: window.history,
    loadDocument: vi.fn<(href: string, replace: boolean) => void>(),
    logError: vi.fn<(...args: unknown[]) => void>(),
  } satisfies RouterEnvironment;
  return { env, fetch };
}
