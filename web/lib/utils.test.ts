import { describe, expect, it } from "vitest";

import { buttonVariants } from "@/components/ui/button";
import { cn } from "@/lib/utils";

describe("cn", () => {
  it.each<[string, unknown[], string]>([
    ["later size and padding win", ["h-10 px-4 py-2", "h-6 w-6 p-0"], "h-6 w-6 p-0"],
    ["empty parts leave no trace", ["", false, "a", null, undefined, 0, "b"], "a b"],
    ["lists and maps", [["x", ["y", { z: true, gone: false }]], 7], "x y z 7"],
    ["a wider class clears narrower ones", ["top-0 left-0", "inset-0"], "inset-0"],
    ["a narrower class keeps the wider one", ["p-4", "px-2"], "p-4 px-2"],
    [
      "prefixes are separate groups",
      ["hover:bg-accent bg-primary", "hover:bg-muted"],
      "bg-primary hover:bg-muted",
    ],
    [
      "a repeat moves to the end",
      ["transition-colors relative", "transition-colors"],
      "relative transition-colors",
    ],
    ["unknown classes all survive", ["foo p-2", "bar p-4"], "foo bar p-4"],
  ])("%s", (_, inputs, expected) => {
    expect(cn(...(inputs as Parameters<typeof cn>))).toBe(expected);
  });

  it("gives the changelog trigger the ghost icon button with the caller's size", () => {
    const classes = cn(
      buttonVariants({ variant: "ghost", size: "icon" }),
      "h-6 w-6 p-0 relative transition-colors",
    ).split(" ");
    expect(classes).not.toContain("h-10");
    expect(classes).not.toContain("w-10");
    expect(classes.slice(-5)).toEqual(["h-6", "w-6", "p-0", "relative", "transition-colors"]);
    expect(classes.filter((c) => c === "transition-colors")).toHaveLength(1);
    expect(classes).toContain("hover:bg-accent");
  });
});
