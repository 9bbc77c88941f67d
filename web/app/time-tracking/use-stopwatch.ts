import { useCallback, useEffect, useState } from "react";
import {
  elapsedSeconds,
  msToNextSecond,
  pauseWatch,
  startWatch,
  stoppedAtZero,
  type Stopwatch,
} from "./stopwatch";

const monotonicNow = () => performance.now();

export function useStopwatch(now: () => number = monotonicNow) {
  const [watch, setWatch] = useState<Stopwatch>(stoppedAtZero);
  const [shown, setShown] = useState(0);

  useEffect(() => {
    if (watch.startedAt === null) return;
    let timer: ReturnType<typeof setTimeout>;
    // Each firing reads the clock and aims at the next whole second, so a late
    // firing catches up instead of losing time.
    const tick = () => {
      const t = now();
      setShown(elapsedSeconds(watch, t));
      timer = setTimeout(tick, msToNextSecond(watch, t));
    };
    timer = setTimeout(tick, msToNextSecond(watch, now()));
    return () => clearTimeout(timer);
  }, [watch, now]);

  const toggle = useCallback(() => {
    const t = now();
    if (watch.startedAt === null) {
      setWatch(startWatch(watch, t));
    } else {
      const paused = pauseWatch(watch, t);
      setWatch(paused);
      setShown(paused.banked);
    }
  }, [watch, now]);

  const reset = useCallback(() => {
    setWatch(stoppedAtZero);
    setShown(0);
  }, []);

  return { elapsedSeconds: shown, isRunning: watch.startedAt !== null, toggle, reset };
}
