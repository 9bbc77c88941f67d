import { Copy } from "lucide-react";

// The web view may withhold the async clipboard; the older copy command then stands in.
function writeClipboard(text: string): void {
  if (navigator.clipboard?.writeText) {
    navigator.clipboard.writeText(text).catch(() => {});
    return;
  }
  // Selecting the stand-in takes the focus; it goes back to the button afterwards.
  const focused = document.activeElement;
  const holder = document.createElement("textarea");
  holder.value = text;
  holder.style.position = "fixed";
  holder.style.opacity = "0";
  document.body.append(holder);
  holder.focus();
  holder.select();
  try {
    document.execCommand("copy");
  } catch {
    // A failed copy is not reported.
  }
  holder.remove();
  if (focused instanceof HTMLElement) focused.focus();
}

/** Writes the bare value to the clipboard; no confirmation follows. */
export function CopyButton({ value }: { value: () => string }) {
  return (
    <button
      type="button"
      title="Copy to clipboard"
      className="rounded-md p-2 text-muted-foreground transition-colors hover:bg-background hover:text-foreground"
      onClick={() => writeClipboard(value())}
    >
      <Copy className="h-4 w-4" />
    </button>
  );
}
