import { useState } from "react";
import { ChevronRight, Search } from "lucide-react";

import {
  Accordion,
  AccordionContent,
  AccordionItem,
  AccordionTrigger,
} from "@/components/ui/accordion";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Input } from "@/components/ui/input";
import { Link } from "@/lib/router";
import { filterProcedures, formatCalendarDate, procedureCategories } from "./procedures";

export default function ProceduresPage() {
  const [search, setSearch] = useState("");
  const shown = filterProcedures(procedureCategories, search);

  return (
    <div className="container mx-auto py-4 sm:py-6">
      <Card className="mb-6">
        <CardHeader>
          <CardTitle className="text-xl sm:text-2xl">Procedure Manuals</CardTitle>
          <CardDescription>Access and search company procedures and guidelines</CardDescription>
          {/* The header's own spacing would otherwise win over a plain margin. */}
          <div className="relative !mt-4">
            <Search className="absolute left-3 top-1/2 h-4 w-4 -translate-y-1/2 text-muted-foreground" />
            <Input
              placeholder="Search procedures..."
              value={search}
              onChange={(e) => setSearch(e.target.value)}
              className="pl-9"
            />
          </div>
        </CardHeader>
      </Card>
      <div className="grid gap-6">
        {shown.map(([category, entries]) => (
          <Card key={category}>
            <CardHeader>
              <CardTitle className="text-lg font-semibold text-primary">{category}</CardTitle>
            </CardHeader>
            <CardContent>
              <Accordion type="single" collapsible className="w-full">
                {entries.map((entry) => (
                  <AccordionItem key={entry.title} value={entry.title}>
                    <AccordionTrigger className="text-base transition-colors hover:text-primary">
                      {entry.title}
                    </AccordionTrigger>
                    <AccordionContent>
                      <div className="mt-2 border-l-2 border-muted pl-4">
                        <p className="mb-2 text-sm text-muted-foreground">{entry.description}</p>
                        <Link
                          href="/procedures/ra-forms"
                          className="group inline-flex items-center text-primary hover:underline"
                        >
                          View detailed procedure
                          <ChevronRight className="ml-1 h-4 w-4 transition-transform group-hover:translate-x-1" />
                        </Link>
                        <p className="mt-2 text-xs text-muted-foreground">
                          Last updated: {formatCalendarDate(entry.lastUpdated)}
                        </p>
                      </div>
                    </AccordionContent>
                  </AccordionItem>
                ))}
              </Accordion>
            </CardContent>
          </Card>
        ))}
      </div>
    </div>
  );
}
