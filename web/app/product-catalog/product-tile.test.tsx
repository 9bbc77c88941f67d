import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { render } from "@testing-library/react";
import { Package } from "lucide-react";
import { renderToStaticMarkup } from "react-dom/server";
import { describe, expect, it } from "vitest";
import { buttonVariants } from "@/components/ui/button";
import { cn } from "@/lib/utils";
import { PackageIcon, PackageIconSymbol } from "./package-icon";

const attributes = (element: Element) =>
  Object.fromEntries([...element.attributes].map((a) => [a.name, a.value]));
const shapes = (element: Element) =>
  [...element.children].map((child) => [child.tagName, attributes(child)]);

describe("PackageIcon", () => {
  it("draws the library's package icon by reference to the one symbol", () => {
    const { container } = render(
      <div>
        <PackageIconSymbol />
        <PackageIcon className="mb-2 text-primary" />
        <PackageIcon className="mb-2 text-primary" />
      </div>,
    );
    const symbols = container.querySelectorAll("symbol");
    const uses = [...container.querySelectorAll("use")];
    expect(symbols).toHaveLength(1);
    expect(uses.map((use) => use.getAttribute("href"))).toEqual([
      `#${symbols[0].id}`,
      `#${symbols[0].id}`,
    ]);

    const library = new DOMParser().parseFromString(
      renderToStaticMarkup(<Package className="mb-2 text-primary" />),
      "image/svg+xml",
    ).documentElement;
    const own = attributes(library);
    const pick = (names: string[]) => Object.fromEntries(names.map((name) => [name, own[name]]));
    // The tile's element has the library's box and names; the symbol its stroke and shapes.
    expect(attributes(uses[0].parentElement!)).toEqual(
      pick(["width", "height", "viewBox", "class", "aria-hidden"]),
    );
    expect(attributes(symbols[0])).toEqual({
      id: symbols[0].id,
      ...pick(["viewBox", "fill", "stroke", "stroke-width", "stroke-linecap", "stroke-linejoin"]),
    });
    expect(shapes(symbols[0])).toEqual(shapes(library));
  });
});

const globalStyles = readFileSync(resolve(__dirname, "../globals.css"), "utf8");

describe("the product tile's class", () => {
  it("holds what an outline Button with the tile's classes has", () => {
    const rule = /\.product-tile\s*\{\s*@apply ([^;]+);/.exec(globalStyles)?.[1];
    expect(rule?.split(/\s+/)).toEqual(
      cn(buttonVariants({ variant: "outline" }), "h-auto flex-col p-4").split(" "),
    );
  });
});
