import type { ReactNode } from "react";
import { cn } from "@/lib/utils";
import { CopyButton } from "./copy-button";

export interface ResultBoxProps {
  label: string;
  shown: string;
  copyText: () => string;
  valueClassName?: string;
  children?: ReactNode;
}

export function ResultBox({ label, shown, copyText, valueClassName, children }: ResultBoxProps) {
  return (
    // A result of many digits breaks across lines rather than widening the page.
    <div className="break-words rounded-lg bg-muted p-4">
      <div className="text-sm font-medium">{label}</div>
      <div className="mt-1 flex items-center gap-2">
        <span
          className={cn("min-w-0", valueClassName ?? "text-2xl font-bold tabular-nums sm:text-3xl")}
        >
          {shown}
        </span>
        <CopyButton value={copyText} />
      </div>
      {children}
    </div>
  );
}
