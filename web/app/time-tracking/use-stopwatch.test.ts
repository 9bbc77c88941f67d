import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { useStopwatch } from "./use-stopwatch";

// The clock is driven by hand and the timers separately, so a firing can come
// late, as it does in a throttled (hidden or minimised) web view.
let clock = 0;
const now = () => clock;

beforeEach(() => {
  clock = 0;
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
});
afterEach(() => vi.useRealTimers());

// Moves the clock on by clockMs while letting only timerMs of timers run.
function pass(clockMs: number, timerMs = clockMs) {
  clock += clockMs;
  act(() => vi.advanceTimersByTime(timerMs));
}

describe("useStopwatch", () => {
  it("shows clock time after a long gap between firings", () => {
    const { result } = renderHook(() => useStopwatch(now));
    act(() => result.current.toggle());
    expect(result.current.isRunning).toBe(true);

    pass(999);
    expect(result.current.elapsedSeconds).toBe(0);
    pass(1);
    expect(result.current.elapsedSeconds).toBe(1);

    // Ten minutes pass on the clock while only one firing gets through.
    pass(600_250, 1000);
    expect(result.current.elapsedSeconds).toBe(601);

    // The next firing is aimed at the next whole second of the clock.
    pass(749);
    expect(result.current.elapsedSeconds).toBe(601);
    pass(1);
    expect(result.current.elapsedSeconds).toBe(602);
  });

  it("pauses on whole seconds, resumes a full second later, and resets", () => {
    const { result } = renderHook(() => useStopwatch(now));
    act(() => result.current.toggle());
    pass(3_700, 0);
    act(() => result.current.toggle()); // pause with no firing since the start
    expect(result.current).toMatchObject({ isRunning: false, elapsedSeconds: 3 });
    pass(60_000);
    expect(result.current.elapsedSeconds).toBe(3);

    act(() => result.current.toggle());
    pass(999);
    expect(result.current.elapsedSeconds).toBe(3);
    pass(1);
    expect(result.current.elapsedSeconds).toBe(4);

    act(() => result.current.reset());
    expect(result.current).toMatchObject({ isRunning: false, elapsedSeconds: 0 });
    pass(100_000);
    expect(result.current.elapsedSeconds).toBe(0);
    expect(vi.getTimerCount()).toBe(0);
  });

  it("leaves no timer behind when unmounted while running", () => {
    const { result, unmount } = renderHook(() => useStopwatch(now));
    act(() => result.current.toggle());
    expect(vi.getTimerCount()).toBe(1);
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});
