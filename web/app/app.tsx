import { RootLayout, StylesheetProvider } from "@/app/layout/root-layout";
import { ErrorBoundary } from "@/app/layout/error-view";
import { NotFound } from "@/app/layout/not-found";
import { Outlet, RouterProvider, type RouterHandle } from "@/lib/router";

/** The whole document: the same tree is prerendered and then hydrated. */
export function App({ router, stylesheet }: { router: RouterHandle; stylesheet: string }) {
  return (
    <ErrorBoundary>
      <StylesheetProvider value={stylesheet}>
        <RouterProvider router={router}>
          <RootLayout>
            <Outlet notFound={<NotFound />} />
          </RootLayout>
        </RouterProvider>
      </StylesheetProvider>
    </ErrorBoundary>
  );
}
