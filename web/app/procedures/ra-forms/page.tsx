import { useEffect, useState } from "react";

import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { cn } from "@/lib/utils";
import { ProcedureText } from "./procedure-text";
import { contentsLabels, sectionAt, toSectionId } from "./sections";

function jumpTo(label: string) {
  document.getElementById(toSectionId(label))?.scrollIntoView({ behavior: "smooth" });
}

export default function RaFormsPage() {
  const [activeSection, setActiveSection] = useState("");

  useEffect(() => {
    // Runs on scroll only, so nothing is marked before the first scroll.
    const updateActiveSection = () => {
      const y = window.scrollY;
      const headings = Array.from(document.querySelectorAll<HTMLElement>("h2[id]"), (h) => ({
        id: h.id,
        top: h.getBoundingClientRect().top + y,
        height: h.clientHeight,
      }));
      setActiveSection(sectionAt(y, headings));
    };
    window.addEventListener("scroll", updateActiveSection);
    return () => window.removeEventListener("scroll", updateActiveSection);
  }, []);

  return (
    <div className="container mx-auto py-4 sm:py-6">
      <div className="grid grid-cols-1 gap-6 md:grid-cols-4">
        <Card className="h-fit self-start md:sticky md:top-4 md:col-span-1">
          <CardHeader>
            <CardTitle className="text-lg">Contents</CardTitle>
          </CardHeader>
          <CardContent>
            <nav>
              <ul className="space-y-2">
                {contentsLabels.map((label) => (
                  <li key={label}>
                    <button
                      type="button"
                      onClick={() => jumpTo(label)}
                      className={cn(
                        "text-left text-sm transition-colors hover:text-primary",
                        activeSection === toSectionId(label)
                          ? "font-semibold text-primary"
                          : "text-muted-foreground",
                      )}
                    >
                      {label}
                    </button>
                  </li>
                ))}
              </ul>
            </nav>
          </CardContent>
        </Card>
        <Card className="md:col-span-3">
          <CardHeader>
            <CardTitle className="text-xl sm:text-2xl">
              Return Authority (RA) Forms Procedure
            </CardTitle>
            <CardDescription>
              Detailed procedure for handling customer return requests
            </CardDescription>
          </CardHeader>
          <CardContent>
            <ProcedureText />
          </CardContent>
        </Card>
      </div>
    </div>
  );
}
