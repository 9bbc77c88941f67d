// The tools password as the build reads it: the front end's build and the scenarios that type it
// both take it from here, so the two cannot disagree.
export const TOOLS_PASSWORD_ENV = "QUORVALE_TOOLS_PASSWORD";
export const DEFAULT_TOOLS_PASSWORD = "Quill719!";

// An empty variable counts as unset: an empty password would open every lock.
export function toolsPasswordSetting(env = process.env) {
  const value = env[TOOLS_PASSWORD_ENV];
  return value === undefined || value === "" ? DEFAULT_TOOLS_PASSWORD : value;
}
