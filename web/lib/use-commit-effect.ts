import { useLayoutEffect } from "react";

/**
 * A layout effect in the web view, nothing in the prerender: layout effects warn during a server
 * render, and the prerender never commits anything anyway.
 */
export const useCommitEffect: typeof useLayoutEffect =
  typeof document === "undefined" ? () => {} : useLayoutEffect;
