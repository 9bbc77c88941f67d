import { useCallback, useEffect, useRef, type ComponentProps, type MouseEvent } from "react";

import { sameOrigin } from "./address";
import { useRouter } from "./context";
import { observeNearViewport } from "./viewport-prefetch";

export type LinkProps = ComponentProps<"a"> & { href: string };

/** Plain primary clicks on same-origin links are routed; everything else is left to the web view. */
export function isRoutedClick(event: MouseEvent<HTMLAnchorElement>): boolean {
  if (event.defaultPrevented || event.button !== 0) return false;
  if (event.metaKey || event.ctrlKey || event.shiftKey || event.altKey) return false;
  const anchor = event.currentTarget;
  const target = anchor.getAttribute("target");
  if (target && target !== "_self") return false;
  if (anchor.hasAttribute("download")) return false;
  return sameOrigin(new URL(anchor.href, window.location.href), window.location);
}

function isPrefetchable(href: string): boolean {
  try {
    return sameOrigin(new URL(href, window.location.href), window.location);
  } catch {
    return false;
  }
}

export function Link({ href, onClick, onPointerEnter, ref, ...props }: LinkProps) {
  const router = useRouter();
  const anchor = useRef<HTMLAnchorElement | null>(null);
  const setAnchor = useCallback(
    (element: HTMLAnchorElement | null) => {
      anchor.current = element;
      if (typeof ref === "function") return ref(element);
      if (ref) ref.current = element;
    },
    [ref],
  );

  useEffect(() => {
    const element = anchor.current;
    if (!router || router.server || !element || !isPrefetchable(href)) return;
    return observeNearViewport(element, () => router.prefetch(href));
  }, [router, href]);

  return (
    <a
      {...props}
      href={href}
      ref={setAnchor}
      onClick={(event) => {
        onClick?.(event);
        if (!router || !isRoutedClick(event)) return;
        event.preventDefault();
        void router.navigate(href, "push");
      }}
      onPointerEnter={(event) => {
        onPointerEnter?.(event);
        if (router && isPrefetchable(href)) router.prefetch(href, { priority: true });
      }}
    />
  );
}
