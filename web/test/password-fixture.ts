// For tests: a stand-in for "virtual:tools-password" that pins the password whatever the build's
// setting is, with few rounds so each check is quick.
//
//   vi.mock("virtual:tools-password", async () =>
//     (await import("@/test/password-fixture")).pinnedToolsPassword("Quill719!"));
import type { PasswordDigest } from "@/lib/password";
import { passwordDigest } from "@/scripts/password-digest";

export function pinnedToolsPassword(password: string): PasswordDigest {
  const salt = "00112233445566778899aabbccddeeff";
  const iterations = 1000;
  return { salt, iterations, digest: passwordDigest(password, salt, iterations) };
}
