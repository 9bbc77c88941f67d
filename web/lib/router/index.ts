export { Link, isRoutedClick, type LinkProps } from "./link";
export { useHydrated, useNavigate, useQuery } from "./hooks";
export { RouterProvider, useRouter } from "./context";
export { Outlet } from "./outlet";
export { ClientRouter, type RouterHandle, type RouterState } from "./client-router";
export { staticRouter } from "./static-router";
export type { PageRoute, LayoutEntry, PageModule } from "./route";
