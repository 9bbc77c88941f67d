// The route payload: one record per line, "<identifier>:<value>". It names the route and its
// page module; the page's data and texts travel in the page's own script.

export type HeadData = {
  charset: string;
  viewport: string;
  title: string;
  description: string;
};

export type PageReference = {
  /** Module of the page component below app/, e.g. "app/procedures/ra-forms/page". */
  module: string;
  export: string;
  /** Scripts the page needs beyond what the document already loads. */
  scripts: string[];
};

export type RoutePayload = {
  build: string;
  route: string;
  page: PageReference;
  segments: string[];
  layouts: string[];
  head: HeadData;
};

const RECORDS = {
  build: "b",
  route: "r",
  page: "p",
  segments: "t",
  layouts: "l",
  head: "h",
} as const;

export function encodePayload(payload: RoutePayload): string {
  return [
    `${RECORDS.build}:${payload.build}`,
    `${RECORDS.route}:${payload.route}`,
    `${RECORDS.page}:${JSON.stringify(payload.page)}`,
    `${RECORDS.segments}:${JSON.stringify(payload.segments)}`,
    `${RECORDS.layouts}:${JSON.stringify(payload.layouts)}`,
    `${RECORDS.head}:${JSON.stringify(payload.head)}`,
    "",
  ].join("\n");
}

/** Null when the text is not a payload (for example a document served in its place). */
export function decodePayload(text: string): RoutePayload | null {
  const records = new Map<string, string>();
  for (const line of text.split("\n")) {
    if (line === "") continue;
    const colon = line.indexOf(":");
    if (colon <= 0) return null;
    records.set(line.slice(0, colon), line.slice(colon + 1));
  }
  const build = records.get(RECORDS.build);
  const route = records.get(RECORDS.route);
  if (!build || !route?.startsWith("/")) return null;
  try {
    return {
      build,
      route,
      page: JSON.parse(records.get(RECORDS.page) ?? "null") as PageReference,
      segments: JSON.parse(records.get(RECORDS.segments) ?? "[]") as string[],
      layouts: JSON.parse(records.get(RECORDS.layouts) ?? "[]") as string[],
      head: JSON.parse(records.get(RECORDS.head) ?? "null") as HeadData,
    };
  } catch {
    return null;
  }
}

/** Only a 2xx reply typed as a payload is used; anything else means a full load. */
export function isUsableReply(status: number, contentType: string | null): boolean {
  if (status < 200 || status > 299 || contentType === null) return false;
  const type = contentType.trim().toLowerCase();
  return type.split(";")[0].trim() === "text/x-component" || type.startsWith("text/plain");
}
