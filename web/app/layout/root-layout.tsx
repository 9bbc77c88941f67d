import { createContext, useContext, type ReactNode } from "react";

import { Header } from "@/app/layout/header";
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

// Rendered after the outlet, so a prerendered not-found view's own title comes first in the head.
// In the web view a second title would be put in front of the first, so while the not-found view
// is shown only its title is kept there; the prerendered one stays behind it.
function SiteHead() {
  const router = useRouter();
  const state = useRouterState();
  const notFoundInView = router !== null && !router.server && state?.route === null;
  return (
    <>
      {!notFoundInView && <title>{SITE_TITLE}</title>}
      <meta name="description" content={SITE_DESCRIPTION} />
    </>
  );
}

export function RootLayout({ children }: { children: ReactNode }) {
  const stylesheet = useContext(StylesheetContext);
  return (
    <html lang="en">
      <head>
        <meta charSet="utf-8" />
        <meta name="viewport" content={VIEWPORT} />
        {stylesheet && <link rel="stylesheet" href={stylesheet} precedence="default" />}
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
        <SiteHead />
      </body>
    </html>
  );
}
