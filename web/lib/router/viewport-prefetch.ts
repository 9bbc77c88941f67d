// One observer for every link: a link comes within 200 px of the visible area once, then is let go.

export const PREFETCH_MARGIN = "200px";

type Callback = () => void;

let observer: IntersectionObserver | null = null;
const callbacks = new WeakMap<Element, Callback>();

function sharedObserver(): IntersectionObserver | null {
  if (observer) return observer;
  if (typeof IntersectionObserver === "undefined") return null;
  observer = new IntersectionObserver(
    (entries) => {
      for (const entry of entries) {
        if (!entry.isIntersecting) continue;
        const callback = callbacks.get(entry.target);
        unobserveNearViewport(entry.target);
        callback?.();
      }
    },
    { rootMargin: PREFETCH_MARGIN },
  );
  return observer;
}

export function observeNearViewport(element: Element, callback: Callback): () => void {
  const shared = sharedObserver();
  if (!shared) return () => {};
  callbacks.set(element, callback);
  shared.observe(element);
  return () => unobserveNearViewport(element);
}

function unobserveNearViewport(element: Element) {
  if (!callbacks.has(element)) return;
  callbacks.delete(element);
  observer?.unobserve(element);
}

/** Tests replace the observer class; the next link then makes a new shared observer. */
export function resetViewportObserverForTests() {
  observer?.disconnect();
  observer = null;
}
