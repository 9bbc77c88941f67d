// The machine's load average beside a bench's figures: a figure measured on a busy machine says
// little, and this says how busy it was.
import { readFileSync } from "node:fs";

const read = () => readFileSync("/proc/loadavg", "utf8").split(" ").slice(0, 3).join(" ");

/** Call when the bench starts; the returned function gives the line to print beside the figures. */
export function watchLoadAverage() {
  const atStart = read();
  return () => `load average (1, 5, 15 min): ${atStart} at the start, ${read()} at the end`;
}
