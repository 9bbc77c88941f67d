import { useCallback, useEffect, useMemo, useState } from "react";

import { useRouter, useRouterState } from "./context";

/**
 * Client navigation started by code: pushes a history entry and shows the new page from the top.
 * Settles once the new page is rendered (or the web view has been asked to load it).
 */
export function useNavigate(): (href: string) => Promise<void> {
  const router = useRouter();
  return useCallback(
    async (href: string) => {
      if (router) await router.navigate(href, "push");
      else window.location.assign(href);
    },
    [router],
  );
}

/** Thrown while prerendering: the query is only known in the web view. */
export const CLIENT_QUERY_DIGEST = "quorvale-client-query";

export class ClientQueryBailout extends Error {
  readonly digest = CLIENT_QUERY_DIGEST;
  // The prerender renders the nearest Suspense boundary's fallback for this, the client the rest.
  readonly $$typeof = Symbol.for("react.recoverable");
  constructor() {
    super(
      "useQuery() reads the address, which is only known once the page runs; wrap its component in <Suspense>.",
    );
  }
}

export function isClientQueryBailout(error: unknown): boolean {
  return (
    typeof error === "object" &&
    error !== null &&
    (error as { digest?: unknown }).digest === CLIENT_QUERY_DIGEST
  );
}

/** The current address's query; its component must sit inside a <Suspense> boundary. */
export function useQuery(): URLSearchParams {
  const router = useRouter();
  const state = useRouterState();
  if (router?.server) throw new ClientQueryBailout();
  const search = state ? state.search : typeof window === "undefined" ? "" : window.location.search;
  return useMemo(() => new URLSearchParams(search), [search]);
}

/** Set by the client's start-up while it hydrates the prerendered document. */
export const hydration = { running: false };

/**
 * False while the prerendered document is being hydrated and until just after: a query-reading
 * boundary keeps its prerendered fallback that long, since the renderer would take the fallback's
 * elements for the content's.
 */
export function useHydrated(): boolean {
  const [hydrated, setHydrated] = useState(!hydration.running);
  useEffect(() => setHydrated(true), []);
  return hydrated;
}
