import { payloadAddress, payloadCacheKey } from "./address";
import { decodePayload, isUsableReply } from "./payload";
import type { PayloadOutcome } from "./payload-cache";

export const PAYLOAD_HEADER = "X-Quorvale-Payload";
export const TREE_HEADER = "X-Quorvale-Tree";
export const FROM_HEADER = "X-Quorvale-From";
export const PREFETCH_HEADER = "X-Quorvale-Prefetch";

export type PayloadRequest = {
  target: URL;
  /** Segment tree and path of the route being left. */
  tree: readonly string[];
  from: string;
  prefetch: boolean;
  priority?: "high" | "low" | "auto";
};

export function payloadRequestUrl(request: PayloadRequest): URL {
  return payloadAddress(
    request.target,
    payloadCacheKey({ prefetch: request.prefetch, tree: request.tree }),
  );
}

export async function requestPayload(
  fetcher: typeof fetch,
  request: PayloadRequest,
): Promise<PayloadOutcome> {
  const headers: Record<string, string> = {
    [PAYLOAD_HEADER]: "1",
    [TREE_HEADER]: encodeURIComponent(JSON.stringify(request.tree)),
    [FROM_HEADER]: encodeURIComponent(request.from),
  };
  if (request.prefetch) headers[PREFETCH_HEADER] = "1";
  try {
    const init: RequestInit & { priority?: string } = {
      method: "GET",
      credentials: "same-origin",
      headers,
      priority: request.priority ?? "auto",
    };
    const reply = await fetcher(payloadRequestUrl(request).href, init);
    if (!isUsableReply(reply.status, reply.headers.get("Content-Type")))
      return { kind: "unusable" };
    const payload = decodePayload(await reply.text());
    return payload ? { kind: "payload", payload } : { kind: "unusable" };
  } catch (error) {
    return { kind: "failed", error };
  }
}
