import { createContext, useContext, type ReactNode } from "react";

import { Header, LOGO_SRC } from "@/app/layout/header";
import { NOT_FOUND_TITLE } from "@/app/layout/not-found";
import { Toaster } from "@/components/ui/toaster";
import { TooltipProvider } from "@/components/ui/tooltip";
import { useRouter } from "@/lib/router";
import { useRouterState } from "@/lib/router/context";

export const SITE_TITLE = "Corvantis Quorvale";
export const SITE_DESCRIPTION = "Your internal wiki platform";
export const VIEWPORT = "width=device-width, initial-scale=1";

/** The style sheet's hashed address, known once the build has run. */
const StylesheetContext = createContext<string | null>(null);
export const StylesheetProvider = StylesheetContext.Provider;

// The renderer puts head elements where they stand, so the not-found view's are drawn here, its
// title first. In the web view only its title is kept while it is shown; the prerendered document
// keeps the site's behind it.
function SiteHead() {
  const router = useRouter();
  const state = useRouterState();
  const notFound = state?.route === null;
  return (
    <>
      {notFound && <meta name="robots" content="noindex" />}
      {notFound && <title>{NOT_FOUND_TITLE}</title>}
      {(!notFound || router?.server) && <title>{SITE_TITLE}</title>}
      <meta name="description" content={SITE_DESCRIPTION} />
    </>
  );
}

// In the web view the renderer works inside the document element, so only the prerender draws it.
function DocumentElement({ children }: { children: ReactNode }) {
  const router = useRouter();
  if (router && !router.server) return <>{children}</>;
  return <html lang="en">{children}</html>;
}

export function RootLayout({ children }: { children: ReactNode }) {
  const stylesheet = useContext(StylesheetContext);
  return (
    <DocumentElement>
      <head>
        <meta charSet="utf-8" />
        <meta name="viewport" content={VIEWPORT} />
        <link rel="preload" as="image" href={LOGO_SRC} fetchPriority="high" />
        {stylesheet && <link rel="stylesheet" href={stylesheet} />}
        <SiteHead />
      </head>
      <body className="font-inter">
        <TooltipProvider>
          <div className="min-h-screen flex flex-col">
            <Header />
            <main className="flex-1">
              <div className="container mx-auto py-6 px-4">{children}</div>
            </main>
          </div>
          <Toaster />
        </TooltipProvider>
      </body>
    </DocumentElement>
  );
}
