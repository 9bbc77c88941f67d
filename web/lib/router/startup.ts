import type { HeadData } from "./payload";

// The route data a document hands the router, so it takes over the markup without a fetch.
export const STARTUP_ELEMENT_ID = "__quorvale_startup";

export type StartupData = {
  build: string;
  /** Route path the document was prerendered for; null for the not-found document. */
  route: string | null;
  address: { pathname: string; search: string; hash: string };
  segments: string[];
  layouts: string[];
  head: HeadData;
  stylesheet: string;
  /** The page module and its scripts, as the route's payload names them. */
  page: { module: string; export: string; scripts: string[] } | null;
  errorView: "default";
};

/** JSON that is safe inside a script element: nothing in it can close the element. */
export function serializeStartup(data: StartupData): string {
  return JSON.stringify(data)
    .replace(/</g, "\\u003c")
    .replace(/>/g, "\\u003e")
    .replace(/&/g, "\\u0026")
    .replace(/\u2028/g, "\\u2028")
    .replace(/\u2029/g, "\\u2029");
}

export function startupElement(data: StartupData): string {
  return `<script id="${STARTUP_ELEMENT_ID}" type="application/json">${serializeStartup(data)}</script>`;
}

export function readStartupData(doc: Document): StartupData | null {
  const element = doc.getElementById(STARTUP_ELEMENT_ID);
  if (!element?.textContent) return null;
  try {
    return JSON.parse(element.textContent) as StartupData;
  } catch {
    return null;
  }
}
