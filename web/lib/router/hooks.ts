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

/** The current address's query; its component is rendered only once `useHydrated()` is true. */
export function useQuery(): URLSearchParams {
  const router = useRouter();
  const state = useRouterState();
  if (router?.server) {
    throw new Error(
      "useQuery() reads the address, which is only known once the page runs; render its component once useHydrated() is true.",
    );
  }
  const search = state ? state.search : typeof window === "undefined" ? "" : window.location.search;
  return useMemo(() => new URLSearchParams(search), [search]);
}

const hydration = { running: false };

/**
 * Runs the hydration of the prerendered document. The flag holds only because Preact hydrates
 * synchronously: every component of the prerendered tree is first rendered inside `run`.
 */
export function hydrating<T>(run: () => T): T {
  hydration.running = true;
  try {
    return run();
  } finally {
    hydration.running = false;
  }
}

/**
 * False in the prerender, and while its document is being hydrated until just after: what reads
 * the address is drawn by the client alone, and the prerendered placeholder is hydrated as itself.
 */
export function useHydrated(): boolean {
  const router = useRouter();
  const [hydrated, setHydrated] = useState(!hydration.running && !router?.server);
  useEffect(() => setHydrated(true), []);
  return hydrated;
}
