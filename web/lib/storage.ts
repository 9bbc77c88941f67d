/**
 * Local storage as JSON text. Both functions let failures reach the caller: a stored text that
 * is not JSON makes `loadFromStorage` throw, and a write the web view refuses makes
 * `saveToStorage` throw (the earlier value stays). Pages that keep lists use `@/lib/stored-list`,
 * which builds on these. Call them from effects and handlers, never while rendering; every write
 * waits for `confirmRoomToWrite` first.
 */

import hostChannel from "./host-channel.json";

type HostInternals = { invoke?: (command: string) => Promise<unknown> };

/**
 * Resolves when the host has just read that the disk holding local storage has room for a
 * write; rejects as a full quota would while it has not. The web view would take the write into
 * memory and lose it on its way to a full disk, so the page asks before each write. Outside the
 * application's window (a browser, the unit tests) there is no host and every write goes ahead.
 */
export async function confirmRoomToWrite(): Promise<void> {
  const host = Reflect.get(window, hostChannel.internals) as HostInternals | undefined;
  if (typeof host?.invoke !== "function") return;
  if ((await host.invoke(hostChannel.storageHasRoom)) !== true) {
    throw new DOMException("The disk that holds local storage is full", "QuotaExceededError");
  }
}

/** The decoded value under `key`, not checked against the shape of `fallback`. */
export function loadFromStorage<T>(key: string, fallback: T): unknown {
  const text = window.localStorage.getItem(key);
  if (text === null || text === "") return fallback;
  return JSON.parse(text) as unknown;
}

export function saveToStorage(key: string, value: unknown): void {
  storeText(key, JSON.stringify(value));
}

/** Stores `text` as it stands; refused like `saveToStorage`. */
export function storeText(key: string, text: string): void {
  window.localStorage.setItem(key, text);
}

/** Removes `key`; refused like a write. */
export function removeFromStorage(key: string): void {
  window.localStorage.removeItem(key);
}
