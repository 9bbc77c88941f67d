import {
  createContext,
  useCallback,
  useContext,
  useSyncExternalStore,
  type ReactNode,
} from "react";

import { useCommitEffect } from "@/lib/use-commit-effect";

import type { RouterHandle, RouterState } from "./client-router";

const RouterContext = createContext<RouterHandle | null>(null);
const StateContext = createContext<RouterState | null>(null);

export function RouterProvider({
  router,
  children,
}: {
  router: RouterHandle;
  children: ReactNode;
}) {
  const subscribe = useCallback((listener: () => void) => router.subscribe(listener), [router]);
  const snapshot = useCallback(() => router.getState(), [router]);
  const state = useSyncExternalStore(subscribe, snapshot, snapshot);
  useCommitEffect(() => router.committed(state), [router, state]);
  return (
    <RouterContext.Provider value={router}>
      <StateContext.Provider value={state}>{children}</StateContext.Provider>
    </RouterContext.Provider>
  );
}

/** Null outside a router (a page rendered on its own, as in its tests). */
export function useRouter(): RouterHandle | null {
  return useContext(RouterContext);
}

export function useRouterState(): RouterState | null {
  return useContext(StateContext);
}
