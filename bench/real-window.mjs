// The e2e harness for a bench that drives the real window, loaded only once everything the bench
// needs is there. The executable is QUORVALE_BINARY, or build/quorvale; the identity comes as the
// harness wants it (the bench_* targets pass both).
import { existsSync } from "node:fs";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const IDENTITY = ["QUORVALE_IDENTIFIER", "QUORVALE_PRODUCT_NAME"];

/**
 * Ends the bench before its first step when something it needs is missing, rather than minutes
 * in: one line on standard error names all of it, and the status is 2. `variables` must be set;
 * `files` maps what each stands for to its path, e.g. `{ "x_window tool": path }`.
 */
export function requireSetting({ variables = [], files = {} } = {}) {
  const bench = path.basename(path.dirname(process.argv[1]));
  const missing = [];
  const unset = variables.filter((name) => !process.env[name]);
  if (unset.length > 0) missing.push(`${unset.join(", ")} not set`);
  for (const [what, file] of Object.entries(files)) {
    if (!file) missing.push(`no ${what} given`);
    else if (!existsSync(file)) missing.push(`no ${what} at ${file}`);
  }
  if (missing.length === 0) return;
  console.error(
    `${bench}: ${missing.join("; ")} (\`cmake --build build --target bench_${bench}\` builds ` +
      "and passes all of it; README.md shows how by hand)",
  );
  process.exit(2);
}

/**
 * The harness, once the identity, `variables` and `files` (by default the executable) are there.
 */
export async function realWindowHarness({ variables = [], files } = {}) {
  process.env.QUORVALE_BINARY ??= path.join(root, "build", "quorvale");
  requireSetting({
    variables: [...IDENTITY, ...variables],
    files: files ?? { executable: process.env.QUORVALE_BINARY },
  });
  return await import(pathToFileURL(path.join(root, "e2e", "harness.mjs")).href);
}
