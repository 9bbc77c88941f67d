// Where a route's payload lives, and the short key that keeps each request variant apart.

export const CACHE_KEY_PARAM = "_rsc";

export type PayloadRequestVariant = {
  /** Set for automatic prefetches (viewport and pointer), not for navigations. */
  prefetch: boolean;
  /** Segment tree of the route being left. */
  tree: readonly string[];
};

/** FNV-1a over the variant: deterministic, short and good enough to keep variants apart. */
export function payloadCacheKey(variant: PayloadRequestVariant): string {
  const text = `${variant.prefetch ? 1 : 0}|${JSON.stringify(variant.tree)}`;
  let hash = 0x811c9dc5;
  for (let i = 0; i < text.length; i++) {
    hash ^= text.charCodeAt(i);
    hash = Math.imul(hash, 0x01000193) >>> 0;
  }
  return hash.toString(36).padStart(7, "0");
}

/** "/" → "/index.txt", "/a/b" → "/a/b.txt", query kept, "_rsc" set, fragment dropped. */
export function payloadAddress(target: URL, cacheKey: string): URL {
  const url = new URL(target.href);
  url.hash = "";
  url.pathname = url.pathname.endsWith("/") ? `${url.pathname}index.txt` : `${url.pathname}.txt`;
  url.searchParams.set(CACHE_KEY_PARAM, cacheKey);
  return url;
}

/** A route's address without its fragment: what the payload cache is keyed by. */
export function cacheEntryKey(target: URL): string {
  return target.pathname + target.search;
}

// URL.origin is "null" for schemes the URL standard does not know (ours among them),
// so two addresses are compared by scheme and host instead.
export function sameOrigin(a: URL | Location, b: URL | Location): boolean {
  return a.protocol === b.protocol && a.host === b.host;
}
