import type { RoutePayload } from "./payload";

export type PayloadOutcome =
  | { kind: "payload"; payload: RoutePayload }
  /** Answered, but not with a payload (wrong status or type, or unreadable). */
  | { kind: "unusable" }
  | { kind: "failed"; error: unknown };

/** Fetched and prefetched payloads, kept while the document lives; one request per address. */
export class PayloadCache {
  private readonly entries = new Map<string, Promise<PayloadOutcome>>();

  get(key: string): Promise<PayloadOutcome> | undefined {
    return this.entries.get(key);
  }

  has(key: string): boolean {
    return this.entries.has(key);
  }

  seed(key: string, payload: RoutePayload): void {
    this.entries.set(key, Promise.resolve({ kind: "payload", payload }));
  }

  /** Starts `load` unless the address is already held; a failed request is forgotten. */
  getOrLoad(key: string, load: () => Promise<PayloadOutcome>): Promise<PayloadOutcome> {
    const held = this.entries.get(key);
    if (held) return held;
    const pending = load().then((outcome) => {
      if (outcome.kind === "failed" && this.entries.get(key) === pending) this.entries.delete(key);
      return outcome;
    });
    this.entries.set(key, pending);
    return pending;
  }
}
