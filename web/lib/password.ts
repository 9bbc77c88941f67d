import * as toolsPassword from "virtual:tools-password";

import { passwordInput } from "@/lib/password-input";

export type PasswordDigest = { salt: string; iterations: number; digest: string };

function hexToBytes(hex: string): Uint8Array<ArrayBuffer> {
  const bytes = new Uint8Array(hex.length / 2);
  for (let i = 0; i < bytes.length; i++) bytes[i] = parseInt(hex.slice(i * 2, i * 2 + 2), 16);
  return bytes;
}

function bytesToHex(bytes: Uint8Array): string {
  return Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");
}

export async function derivePasswordDigest(
  text: string,
  salt: string,
  iterations: number,
): Promise<string> {
  const subtle = globalThis.crypto.subtle;
  const key = await subtle.importKey("raw", passwordInput(text), "PBKDF2", false, ["deriveBits"]);
  const bits = await subtle.deriveBits(
    { name: "PBKDF2", hash: "SHA-256", salt: hexToBytes(salt), iterations },
    key,
    256,
  );
  return bytesToHex(new Uint8Array(bits));
}

/** Exact match: case and spaces count, nothing is trimmed. */
export async function matchesPassword(text: string, expected: PasswordDigest): Promise<boolean> {
  const actual = await derivePasswordDigest(text, expected.salt, expected.iterations);
  return actual === expected.digest;
}

export function matchesToolsPassword(text: string): Promise<boolean> {
  return matchesPassword(text, toolsPassword);
}
