import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import TimeTrackingPage from "./page";

// Fake timers also drive performance.now(), so clock and firings move together here.
beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

const display = () => screen.getByText(/^\d{2,}:\d{2}:\d{2}$/);
const pass = (ms: number) => {
  act(() => vi.advanceTimersByTime(ms));
};
const button = (name: string) => screen.getByRole("button", { name });
// Radix tabs switch on mouse down, not on click.
const openTab = (name: string) => fireEvent.mouseDown(screen.getByRole("tab", { name }));

describe("TimeTrackingPage", () => {
  it("starts, pauses, resumes and resets", () => {
    render(<TimeTrackingPage />);
    expect(display()).toHaveTextContent("00:00:00");
    expect(button("Start")).toHaveClass("bg-primary");
    expect(screen.getByLabelText("Description")).toHaveValue("");

    fireEvent.click(button("Start"));
    expect(button("Pause")).toHaveClass("bg-destructive");
    pass(999);
    expect(display()).toHaveTextContent("00:00:00");
    pass(1);
    expect(display()).toHaveTextContent("00:00:01");
    pass(60_000);
    expect(display()).toHaveTextContent("00:01:01");
    pass(3_539_000);
    expect(display()).toHaveTextContent("01:00:00");

    pass(700);
    fireEvent.click(button("Pause"));
    pass(10_000);
    expect(display()).toHaveTextContent("01:00:00");
    fireEvent.click(button("Start"));
    pass(999);
    expect(display()).toHaveTextContent("01:00:00");
    pass(1);
    expect(display()).toHaveTextContent("01:00:01");

    fireEvent.change(screen.getByLabelText("Description"), { target: { value: "Slitting" } });
    fireEvent.click(button("Reset"));
    expect(display()).toHaveTextContent("00:00:00");
    expect(button("Start")).toBeInTheDocument();
    expect(screen.getByLabelText("Description")).toHaveValue("");
    pass(5_000);
    expect(display()).toHaveTextContent("00:00:00");
  });

  it("keeps counting and keeps the description while the history tab is shown", () => {
    render(<TimeTrackingPage />);
    // Typing sends input events; the renderer's change handlers listen to those.
    fireEvent.input(screen.getByLabelText("Description"), { target: { value: "Quote 42" } });
    fireEvent.click(button("Start"));
    openTab("History");
    expect(screen.queryByLabelText("Description")).toBeNull();
    const rows = ["Task Description00:45:30Today, 2:30 PM", "Another Task01:30:00Today, 10:15 AM"];
    expect(screen.getByRole("tabpanel").textContent).toBe(rows.join(""));
    pass(10_000);
    openTab("Timer");
    expect(display()).toHaveTextContent("00:00:10");
    expect(screen.getByLabelText("Description")).toHaveValue("Quote 42");
  });
});
