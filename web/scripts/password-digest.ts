import { pbkdf2Sync } from "node:crypto";

import { passwordInput } from "../lib/password-input";

// What a page checks a submission against, as hexadecimal text: PBKDF2-SHA-256 of 32 bytes.
export function passwordDigest(password: string, salt: string, iterations: number): string {
  const key = pbkdf2Sync(
    passwordInput(password),
    Buffer.from(salt, "hex"),
    iterations,
    32,
    "sha256",
  );
  return key.toString("hex");
}
