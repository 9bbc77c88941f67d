// The tools password the build was configured with (its cache entry QUORVALE_TOOLS_PASSWORD),
// read from the file the configure step records it in and names in the environment as
// QUORVALE_TOOLS_PASSWORD_FILE: the pages' export and the scenarios that type the password both
// take it from here, so the two cannot disagree. Without that variable (the unit tests, a
// development server) it is the default, read from a file of the same form.
import { readFileSync } from "node:fs";

export const TOOLS_PASSWORD_FILE_ENV = "QUORVALE_TOOLS_PASSWORD_FILE";
export const DEFAULT_TOOLS_PASSWORD_FILE = new URL(
  "./tools-password-default.json",
  import.meta.url,
);

function passwordIn(file) {
  const { password } = JSON.parse(readFileSync(file, "utf8"));
  if (typeof password !== "string") throw new Error(`${file} names no tools password`);
  return password;
}

export const DEFAULT_TOOLS_PASSWORD = passwordIn(DEFAULT_TOOLS_PASSWORD_FILE);

// An empty password is kept as it is: the build was configured with it on purpose.
export function toolsPasswordSetting(env = process.env) {
  const file = env[TOOLS_PASSWORD_FILE_ENV];
  return file ? passwordIn(file) : DEFAULT_TOOLS_PASSWORD;
}
