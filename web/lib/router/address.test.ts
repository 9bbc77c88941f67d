import { describe, expect, it } from "vitest";

import { payloadAddress, payloadCacheKey } from "./address";
import { decodePayload, encodePayload, isUsableReply, type RoutePayload } from "./payload";

describe("payload address", () => {
  it.each([
    ["/", "/index.txt?_rsc=K"],
    ["/procedures/ra-forms", "/procedures/ra-forms.txt?_rsc=K"],
    ["/procedures/", "/procedures/index.txt?_rsc=K"],
    [
      "/pricing-calculator?product=AB%201&price=12.5",
      "/pricing-calculator.txt?product=AB+1&price=12.5&_rsc=K",
    ],
    ["/quotes?_rsc=old#top", "/quotes.txt?_rsc=K"],
  ])("%s → %s", (target, expected) => {
    const url = payloadAddress(new URL(target, "quorvale://localhost"), "K");
    expect(url.pathname + url.search + url.hash).toBe(expected);
  });

  it("gives each request variant its own stable key", () => {
    const navigation = payloadCacheKey({ prefetch: false, tree: ["", "quotes"] });
    expect(payloadCacheKey({ prefetch: false, tree: ["", "quotes"] })).toBe(navigation);
    expect(payloadCacheKey({ prefetch: true, tree: ["", "quotes"] })).not.toBe(navigation);
    expect(payloadCacheKey({ prefetch: false, tree: [""] })).not.toBe(navigation);
    expect(navigation).toMatch(/^[0-9a-z]{7}$/);
  });
});

describe("reply rules", () => {
  it.each([
    [200, "text/plain", true],
    [200, "text/plain; charset=utf-8", true],
    [204, "text/x-component", true],
    [299, "TEXT/PLAIN", true],
    [200, "text/html", false],
    [200, "application/json", false],
    [200, null, false],
    [199, "text/plain", false],
    [300, "text/plain", false],
    [404, "text/plain", false],
    [500, "text/plain", false],
  ])("status %s typed %s is used: %s", (status, type, usable) => {
    expect(isUsableReply(status, type)).toBe(usable);
  });
});

describe("payload text", () => {
  const payload: RoutePayload = {
    build: "b-1",
    route: "/procedures/ra-forms",
    page: { module: "app/procedures/ra-forms/page", export: "default", scripts: ["/a.js"] },
    segments: ["", "procedures", "ra-forms"],
    layouts: ["procedures"],
    head: { charset: "utf-8", viewport: "v", title: "t: x", description: "d" },
  };

  it("reads back what it wrote", () => {
    expect(decodePayload(encodePayload(payload))).toEqual(payload);
  });

  it.each([
    ["a document served in its place", "<!DOCTYPE html><html><body>home</body></html>"],
    ["an empty file", ""],
    ["no build identifier", "r:/quotes\n"],
    ["a damaged record", "b:x\nr:/quotes\np:{\n"],
  ])("refuses %s", (_, text) => {
    expect(decodePayload(text)).toBeNull();
  });
});
