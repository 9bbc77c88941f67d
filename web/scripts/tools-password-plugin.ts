import type { Plugin } from "vite";

import { passwordDigest } from "./password-digest";
import { toolsPasswordSetting } from "./tools-password-setting.mjs";

// The tools password is a build setting; only its PBKDF2-SHA-256 digest reaches the pages.
export const TOOLS_PASSWORD_MODULE = "virtual:tools-password";
export const TOOLS_PASSWORD_ITERATIONS = 600_000;
// Committed rather than drawn per build, so the same sources give the same bytes.
export const TOOLS_PASSWORD_SALT = "415f39e1592ca50361929693f47fdabb";

const RESOLVED_ID = `\0${TOOLS_PASSWORD_MODULE}`;

export function toolsPasswordModuleSource(password: string): string {
  const digest = passwordDigest(password, TOOLS_PASSWORD_SALT, TOOLS_PASSWORD_ITERATIONS);
  return [
    `export const salt = ${JSON.stringify(TOOLS_PASSWORD_SALT)};`,
    `export const iterations = ${TOOLS_PASSWORD_ITERATIONS};`,
    `export const digest = ${JSON.stringify(digest)};`,
    "",
  ].join("\n");
}

export function toolsPasswordPlugin(): Plugin {
  let source: string | undefined;
  return {
    name: "quorvale-tools-password",
    resolveId(id) {
      return id === TOOLS_PASSWORD_MODULE ? RESOLVED_ID : undefined;
    },
    load(id) {
      if (id !== RESOLVED_ID) return undefined;
      source ??= toolsPasswordModuleSource(toolsPasswordSetting());
      return source;
    },
  };
}
