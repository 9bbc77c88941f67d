/**
 * The bytes the tools password's PBKDF2 digest is drawn from, the same when the build makes it
 * and when a page checks a submission: a leading 0x01, then the text's UTF-8. The engine's
 * PBKDF2 refuses an empty key, and the lead byte lets an empty password be configured.
 */
export function passwordInput(text: string): Uint8Array<ArrayBuffer> {
  const utf8 = new TextEncoder().encode(text);
  const bytes = new Uint8Array(utf8.length + 1);
  bytes[0] = 1;
  bytes.set(utf8, 1);
  return bytes;
}
