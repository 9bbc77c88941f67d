import * as React from "react";
import { CircleHelp } from "lucide-react";

import { Button } from "@/components/ui/button";
import { Tooltip, TooltipContent, TooltipProvider, TooltipTrigger } from "@/components/ui/tooltip";
import { Link } from "@/lib/router";
import { cn } from "@/lib/utils";
import { afterNextFrame } from "@/lib/after-next-frame";

// The dialog is closed until asked for: its script is fetched once the page has shown its first
// interactive frame, so the start does not wait for it and a click finds it ready.
const loadChangelogDialog = () => import("@/app/layout/changelog-dialog");
const ChangelogDialog = React.lazy(loadChangelogDialog);

// Shipped with the pages, so the bar looks the same without a network.
export const LOGO_SRC = "/logo.svg";
export const COMPANY_NAME = "Corvantis Quorvale";

export function Logo({ className }: { className?: string }) {
  return (
    <div className={cn("relative h-8", className)}>
      <img
        src={LOGO_SRC}
        alt={COMPANY_NAME}
        width={400}
        height={100}
        loading="eager"
        fetchPriority="high"
        decoding="async"
        className="h-full w-auto"
        // An image that fails to load leaves no visible alternative text in the bar.
        style={{ color: "transparent" }}
      />
    </div>
  );
}

export function Header() {
  const [tooltipOpen, setTooltipOpen] = React.useState(false);
  const [dialogOpen, setDialogOpen] = React.useState(false);
  const [dialogAsked, setDialogAsked] = React.useState(false);
  // Opening the changelog takes the focus into it; the tooltip beneath stays as it was.
  const changeTooltip = (open: boolean) => {
    if (!dialogOpen) setTooltipOpen(open);
  };
  React.useEffect(() => afterNextFrame(() => void loadChangelogDialog()), []);

  return (
    <header className="bg-background border-b">
      <div className="container mx-auto px-4 py-4 flex justify-between items-center">
        <Link href="/" className="flex items-center">
          <Logo className="h-8 w-auto" />
        </Link>
        <TooltipProvider>
          <div className="flex items-center">
            {/* The release the changelog names, not the package version CMake sets. */}
            <span className="text-sm text-muted-foreground font-mono mr-1">v1.2.0</span>
            <Tooltip open={tooltipOpen} onOpenChange={changeTooltip}>
              <TooltipTrigger asChild>
                <Button
                  variant="ghost"
                  size="icon"
                  className="h-6 w-6 p-0 relative transition-colors"
                  style={
                    tooltipOpen
                      ? {
                          backgroundColor: "hsl(var(--primary))",
                          color: "hsl(var(--primary-foreground))",
                        }
                      : { backgroundColor: "transparent", color: "inherit" }
                  }
                  onClick={(event) => {
                    // Keeps the tooltip from treating the click as a reason to close.
                    event.preventDefault();
                    setTooltipOpen(!tooltipOpen);
                  }}
                >
                  <CircleHelp className="h-4 w-4" />
                  <span className="absolute top-0 right-0 h-2 w-2 bg-primary rounded-full" />
                  <span className="sr-only">View changelog</span>
                </Button>
              </TooltipTrigger>
              <TooltipContent>
                <p className="font-semibold">New in v1.2.0:</p>
                <ul className="list-disc list-inside mb-2">
                  <li>AI-powered issue categorization for feedback</li>
                  <li>Improved feedback submission process</li>
                  <li>Enhanced error handling</li>
                </ul>
                <Button
                  variant="outline"
                  size="sm"
                  onClick={() => {
                    setDialogAsked(true);
                    setDialogOpen(true);
                  }}
                >
                  View Full Changelog
                </Button>
              </TooltipContent>
            </Tooltip>
          </div>
        </TooltipProvider>
      </div>
      {dialogAsked && (
        <React.Suspense fallback={null}>
          <ChangelogDialog open={dialogOpen} onOpenChange={setDialogOpen} />
        </React.Suspense>
      )}
    </header>
  );
}
