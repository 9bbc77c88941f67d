// The e2e harness for a bench that drives the real window. The executable is QUORVALE_BINARY, or
// build/quorvale; the identity comes as the harness wants it (the bench_* targets pass both).
import { existsSync } from "node:fs";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");

export async function realWindowHarness() {
  process.env.QUORVALE_BINARY ??= path.join(root, "build", "quorvale");
  if (!existsSync(process.env.QUORVALE_BINARY)) {
    console.error(`no executable at ${process.env.QUORVALE_BINARY}; build it first`);
    process.exit(1);
  }
  return await import(pathToFileURL(path.join(root, "e2e", "harness.mjs")).href);
}
