// Elapsed time is read from a monotonic clock, never counted from timer
// firings: the web view throttles timers while the window is hidden, and a
// count of firings would then fall behind.

export interface Stopwatch {
  // Whole seconds kept from earlier runs.
  banked: number;
  // Clock reading (ms) at the last start, or null while stopped.
  startedAt: number | null;
}

export const stoppedAtZero: Stopwatch = { banked: 0, startedAt: null };

export function elapsedSeconds(watch: Stopwatch, now: number): number {
  if (watch.startedAt === null) return watch.banked;
  return watch.banked + Math.floor(Math.max(0, now - watch.startedAt) / 1000);
}

export function startWatch(watch: Stopwatch, now: number): Stopwatch {
  return watch.startedAt === null ? { banked: watch.banked, startedAt: now } : watch;
}

// The part of a second run since the last whole one is dropped.
export function pauseWatch(watch: Stopwatch, now: number): Stopwatch {
  return { banked: elapsedSeconds(watch, now), startedAt: null };
}

// Delay until the running watch next reaches a whole second.
export function msToNextSecond(watch: Stopwatch, now: number): number {
  if (watch.startedAt === null) return 1000;
  return 1000 - (Math.max(0, now - watch.startedAt) % 1000);
}

const twoDigits = (n: number) => String(n).padStart(2, "0");

export function formatElapsed(seconds: number): string {
  const hours = Math.floor(seconds / 3600);
  const minutes = Math.floor((seconds % 3600) / 60);
  return `${twoDigits(hours)}:${twoDigits(minutes)}:${twoDigits(seconds % 60)}`;
}
