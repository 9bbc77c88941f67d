import * as React from "react";
import { Lock, Search } from "lucide-react";

import { Card, CardContent } from "@/components/ui/card";
import { Input } from "@/components/ui/input";
import { Link } from "@/lib/router";

import { FeedbackForm } from "./feedback-form";
import { PasswordDialog } from "./password-dialog";
import { searchTools, type ToolLink } from "./tool-links";

type DialogState = { isOpen: boolean; title: string; url: string };

const closedDialog: DialogState = { isOpen: false, title: "", url: "" };

function ToolTile({
  tool,
  onLockedClick,
}: {
  tool: ToolLink;
  onLockedClick: (tool: ToolLink) => void;
}) {
  const Icon = tool.icon;
  const handleClick = (event: React.MouseEvent<HTMLAnchorElement>) => {
    if (!tool.locked) return;
    event.preventDefault();
    onLockedClick(tool);
  };
  return (
    <Link href={tool.locked ? "#" : tool.url} className="group block" onClick={handleClick}>
      <Card className="h-full transition-colors group-hover:border-primary">
        <CardContent className="flex flex-col items-center p-4 text-center">
          <Icon className="mb-4 h-12 w-12 text-primary" />
          <h3 className="mb-2 flex items-center text-lg font-semibold transition-colors group-hover:text-primary">
            {tool.title}
            {tool.locked && <Lock className="ml-2 h-4 w-4 shrink-0 text-muted-foreground" />}
          </h3>
        </CardContent>
      </Card>
    </Link>
  );
}

export default function HomePage() {
  const [searchQuery, setSearchQuery] = React.useState("");
  const [dialog, setDialog] = React.useState<DialogState>(closedDialog);
  const tools = searchTools(searchQuery);

  return (
    <div className="mx-auto max-w-4xl">
      <div className="mb-6 flex items-center justify-between">
        <h1 className="text-3xl font-bold sm:text-4xl">Welcome to Corvantis Quorvale</h1>
        <FeedbackForm />
      </div>
      <p className="mb-6 text-base sm:mb-8 sm:text-lg">
        Your go-to internal wiki platform, designed to keep your team informed, connected, and
        productive.
      </p>
      <div className="relative mb-6">
        <Search className="absolute left-3 top-1/2 h-4 w-4 -translate-y-1/2 text-muted-foreground" />
        <Input
          placeholder="Search the wiki..."
          value={searchQuery}
          onChange={(event) => setSearchQuery(event.target.value)}
          className="w-full pl-9"
        />
      </div>
      <div className="grid grid-cols-1 gap-4 sm:grid-cols-2 md:grid-cols-3 lg:grid-cols-4">
        {tools.map((tool) => (
          <ToolTile
            key={tool.url}
            tool={tool}
            onLockedClick={({ title, url }) => setDialog({ isOpen: true, title, url })}
          />
        ))}
      </div>
      {tools.length === 0 && (
        <p className="mt-8 text-center text-muted-foreground">
          No results found for &quot;{searchQuery}&quot;. Try a different search term.
        </p>
      )}
      <PasswordDialog
        isOpen={dialog.isOpen}
        onClose={() => setDialog(closedDialog)}
        title={dialog.title}
        url={dialog.url}
      />
    </div>
  );
}
