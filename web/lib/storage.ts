/**
 * Local storage as JSON text. Both functions let failures reach the caller: a stored text that
 * is not JSON makes `loadFromStorage` throw, and a write the web view refuses makes
 * `saveToStorage` throw (the earlier value stays). Pages that keep lists use `@/lib/stored-list`,
 * which builds on these. Call them from effects and handlers, never while rendering.
 */

/** The decoded value under `key`, not checked against the shape of `fallback`. */
export function loadFromStorage<T>(key: string, fallback: T): unknown {
  const text = window.localStorage.getItem(key);
  if (text === null || text === "") return fallback;
  return JSON.parse(text) as unknown;
}

export function saveToStorage(key: string, value: unknown): void {
  window.localStorage.setItem(key, JSON.stringify(value));
}
