import { Button } from "@/components/ui/button";
import { ScrollArea } from "@/components/ui/scroll-area";

export type ChangelogEntry = { version: string; date: string; changes: string[] };

export const changelogEntries: ChangelogEntry[] = [
  {
    version: "1.2.0",
    date: "2024-01-15",
    changes: [
      "Added AI-powered issue categorization for feedback submissions",
      "Updated feedback form UI to show determined issue type",
      "Improved error handling in feedback submission process",
      "Enhanced feedback API route with better response handling",
      "Updated feedback form to use 'name' instead of 'title' for consistency",
    ],
  },
  {
    version: "1.1.0",
    date: "2024-01-14",
    changes: [
      "Added XML processing functionality to Mail Format tool",
      "Implemented CSV output for processed XML data",
      "Added duplicate email detection feature",
      "Locked Mail Format tile on homepage for enhanced security",
      "Updated version tag with tooltip changelog",
      "Improved responsive design for mobile devices",
      "Fixed various UI bugs and improved overall performance",
    ],
  },
  {
    version: "1.0.0",
    date: "2024-01-01",
    changes: [
      "Initial release of Corvantis Quorvale",
      "Implemented core features including Employee Directory, Pricing Calculator, and Procedure Manuals",
      "Established basic security measures with password-protected areas",
    ],
  },
];

export function ChangelogView({ onClose }: { onClose: () => void }) {
  return (
    <div className="space-y-4">
      <ScrollArea className="h-[400px] w-full rounded-md border p-4">
        {changelogEntries.map((entry) => (
          <div key={entry.version} className="mb-6">
            <h3 className="text-lg font-semibold">
              Version {entry.version}{" "}
              <span className="text-sm font-normal text-muted-foreground">({entry.date})</span>
            </h3>
            <ul className="list-disc list-inside mt-2 space-y-1">
              {entry.changes.map((change) => (
                <li key={change} className="text-sm">
                  {change}
                </li>
              ))}
            </ul>
          </div>
        ))}
      </ScrollArea>
      <div className="flex justify-end">
        <Button onClick={onClose}>Close</Button>
      </div>
    </div>
  );
}
