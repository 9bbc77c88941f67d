import {
  createContext,
  useCallback,
  useContext,
  useLayoutEffect,
  useSyncExternalStore,
  type ReactNode,
} from "react";

import type { RouterHandle, RouterState } from "./client-router";

const RouterContext = createContext<RouterHandle | null>(null);
const StateContext = createContext<RouterState | null>(null);

// Layout effects warn during a server render; the prerender never commits anything anyway.
const useCommitEffect = typeof document === "undefined" ? () => {} : useLayoutEffect;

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
