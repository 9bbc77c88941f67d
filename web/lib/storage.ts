/**
 * Local storage as JSON text. Both functions let failures reach the caller: a stored text that
 * is not JSON makes `loadFromStorage` throw, and a write the web view refuses makes
 * `saveToStorage` throw (the earlier value stays). Pages that keep lists use `@/lib/stored-list`,
 * which builds on these. Call them from effects and handlers, never while rendering.
 */

import pageGlobals from "./page-globals.json";

/**
 * The page's global the host sets before the page's own scripts run, and again whenever it
 * changes: true while the disk that holds local storage has too little room left to be sure of
 * a write. The web view would take the write into memory and lose it on its way to the disk, so
 * every write is refused then, as a full quota would refuse it.
 */
export const DISK_FULL_GLOBAL = pageGlobals.diskFull;

function refuseWhileDiskFull(): void {
  if (Reflect.get(window, DISK_FULL_GLOBAL) === true) {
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
  refuseWhileDiskFull();
  window.localStorage.setItem(key, text);
}

/** Removes `key`; refused like a write, since the removal too has to reach the disk. */
export function removeFromStorage(key: string): void {
  refuseWhileDiskFull();
  window.localStorage.removeItem(key);
}
