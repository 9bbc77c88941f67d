import type { ReactNode } from "react";

import { useRouterState } from "./context";

/** The route's layouts around its page; layouts shared by two routes stay mounted between them. */
export function Outlet({ notFound }: { notFound: ReactNode }) {
  const state = useRouterState();
  if (!state?.route || !state.Page) return <>{notFound}</>;
  const { route, Page } = state;
  let node: ReactNode = <Page key={route.path} />;
  for (const layout of [...route.layouts].reverse()) {
    const Layout = layout.component;
    node = <Layout key={layout.id}>{node}</Layout>;
  }
  return <>{node}</>;
}
