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

const fire = (ms: number) => act(() => vi.advanceTimersByTime(ms));

describe("useStopwatch", () => {
  it("shows clock time after a long gap between firings", () => {
    const { result } = renderHook(() => useStopwatch(now));
    act(() => result.current.toggle());
    expect(result.current.isRunning).toBe(true);

    clock = 999;
    fire(999);
    expect(result.current.elapsedSeconds).toBe(0);
    clock = 1000;
    fire(1);
    expect(result.current.elapsedSeconds).toBe(1);

    // Ten minutes pass on the clock while only one firing gets through.
    clock = 601_250;
    fire(1000);
    expect(result.current.elapsedSeconds).toBe(601);

    // The next firing is aimed at the next whole second of the clock.
    clock = 601_999;
    fire(749);
    expect(result.current.elapsedSeconds).toBe(601);
    clock = 602_000;
    fire(1);
    expect(result.current.elapsedSeconds).toBe(602);
  });

  it("pauses on whole seconds, resumes a full second later, and resets", () => {
    const { result } = renderHook(() => useStopwatch(now));
    act(() => result.current.toggle());
    clock = 3_700;
    act(() => result.current.toggle()); // pause with no firing since the start
    expect(result.current).toMatchObject({ isRunning: false, elapsedSeconds: 3 });

    clock = 90_000;
    fire(60_000);
    expect(result.current.elapsedSeconds).toBe(3);

    act(() => result.current.toggle());
    clock = 90_999;
    fire(999);
    expect(result.current.elapsedSeconds).toBe(3);
    clock = 91_000;
    fire(1);
    expect(result.current.elapsedSeconds).toBe(4);

    act(() => result.current.reset());
    expect(result.current).toMatchObject({ isRunning: false, elapsedSeconds: 0 });
    clock = 200_000;
    fire(100_000);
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
