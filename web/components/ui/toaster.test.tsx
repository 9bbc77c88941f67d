import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { Toaster } from "@/components/ui/toaster";
import { dismiss, toast } from "@/lib/toast";

beforeEach(() => {
  vi.useFakeTimers();
  render(<Toaster />);
});
afterEach(() => {
  act(() => dismiss());
  act(() => vi.runOnlyPendingTimers());
  vi.useRealTimers();
});

const region = () => screen.getByRole("region", { name: "Notifications (F8)" });

describe("Toaster", () => {
  it("shows the newest toast only, with its title and description", () => {
    act(() => {
      toast({ title: "Quote Added", description: "The quote was saved." });
      toast({
        title: "Incorrect Password",
        description: "Please try again.",
        variant: "destructive",
      });
    });
    expect(screen.queryByText("Quote Added")).not.toBeInTheDocument();
    expect(screen.getByText("Incorrect Password")).toBeInTheDocument();
    expect(screen.getByText("Please try again.").closest("li")).toHaveClass("destructive");
  });

  it("names its close button Close and closes on it", () => {
    act(() => toast({ title: "Closable" }));
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(screen.queryByText("Closable")).not.toBeInTheDocument();
  });

  it("closes itself after 5000 ms", () => {
    act(() => toast({ title: "Brief" }));
    act(() => vi.advanceTimersByTime(4999));
    expect(screen.getByText("Brief")).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.queryByText("Brief")).not.toBeInTheDocument();
  });

  it("pauses while the pointer is over the region and resumes with the time left", () => {
    act(() => toast({ title: "Hover me" }));
    act(() => vi.advanceTimersByTime(3000));
    fireEvent.pointerMove(region());
    act(() => vi.advanceTimersByTime(20_000));
    expect(screen.getByText("Hover me")).toBeInTheDocument();

    fireEvent.pointerLeave(region());
    act(() => vi.advanceTimersByTime(1999));
    expect(screen.getByText("Hover me")).toBeInTheDocument();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.queryByText("Hover me")).not.toBeInTheDocument();
  });
});
