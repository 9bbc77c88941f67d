import { describe, expect, it } from "vitest";
import {
  elapsedSeconds,
  formatElapsed,
  msToNextSecond,
  pauseWatch,
  startWatch,
  stoppedAtZero,
} from "./stopwatch";

describe("formatElapsed", () => {
  it.each([
    [0, "00:00:00"],
    [1, "00:00:01"],
    [61, "00:01:01"],
    [3599, "00:59:59"],
    [3600, "01:00:00"],
    [359999, "99:59:59"],
    [360000, "100:00:00"],
    [3600000 + 62, "1000:01:02"],
  ])("%i seconds read %s", (seconds, text) => {
    expect(formatElapsed(seconds)).toBe(text);
  });
});

describe("stopwatch arithmetic", () => {
  it("counts whole seconds of clock time since the start, on top of the banked ones", () => {
    const running = startWatch({ banked: 5, startedAt: null }, 10_000);
    expect(elapsedSeconds(running, 10_999)).toBe(5);
    expect(elapsedSeconds(running, 11_000)).toBe(6);
    expect(elapsedSeconds(running, 10_000 + 3_600_000)).toBe(3605);
  });

  it("drops the partial second on pause and starts the next second afresh", () => {
    const paused = pauseWatch(startWatch(stoppedAtZero, 0), 2_900);
    expect(paused).toEqual({ banked: 2, startedAt: null });
    expect(elapsedSeconds(paused, 99_000)).toBe(2);
    const resumed = startWatch(paused, 50_000);
    expect(msToNextSecond(resumed, 50_000)).toBe(1000);
    expect(elapsedSeconds(resumed, 50_999)).toBe(2);
    expect(elapsedSeconds(resumed, 51_000)).toBe(3);
  });

  it("aims each firing at the next whole second", () => {
    const running = startWatch(stoppedAtZero, 100);
    expect(msToNextSecond(running, 100)).toBe(1000);
    expect(msToNextSecond(running, 1_099.5)).toBe(0.5);
    expect(msToNextSecond(running, 7_350)).toBe(750);
  });
});
