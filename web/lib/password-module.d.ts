declare module "virtual:tools-password" {
  /** Hex text of the PBKDF2 salt. */
  export const salt: string;
  export const iterations: number;
  /** Hex text of the 32-byte PBKDF2-SHA-256 digest of the tools password. */
  export const digest: string;
}
