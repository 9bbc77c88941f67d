import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import ProductCatalogPage from "./page";
import { productCodes } from "./product-codes";

const navigate = vi.hoisted(() => vi.fn());
vi.mock("@/lib/router", () => ({ useNavigate: () => navigate }));

beforeEach(() => navigate.mockReset());
afterEach(() => vi.restoreAllMocks());

// The footer's "Close" comes first; the dialog's own corner button is also named "Close".
const closeButtons = () =>
  within(screen.getByRole("dialog")).getAllByRole("button", { name: "Close" });
const tileCodes = () =>
  [...document.querySelectorAll("[data-slot=card-content] button")].map(
    (tile) => tile.querySelector("span")!.textContent,
  );

function renderPage() {
  const user = userEvent.setup();
  const view = render(<ProductCatalogPage />);
  const openTile = (code: string) =>
    user.click(screen.getByText(code, { selector: "span" }).closest("button")!);
  return { user, view, openTile };
}

describe("ProductCatalogPage", () => {
  it("lists every code in order with the two price lines", () => {
    renderPage();
    expect(tileCodes()).toEqual(productCodes);
    expect(screen.getByText("T1250").closest("button")).toHaveTextContent("T125024mm: $8.43");
    expect(screen.getByText("DS450").closest("button")).toHaveTextContent("DS45024mm: $12.32");
    expect(screen.getAllByText(/^24mm: /)).toHaveLength(2);
    expect(screen.queryByText("No products found")).toBeNull();
  });

  it.each([
    ["ds4", ["DS450", "DS450_BLK"]],
    ["DS4", ["DS450", "DS450_BLK"]],
    [" clear", ["PE3010 CLEAR"]],
    ["zzz", []],
  ])("filters on %j as typed", async (query, codes) => {
    const { user } = renderPage();
    await user.type(screen.getByPlaceholderText("Search products..."), query);
    expect(tileCodes()).toEqual(codes);
    expect(screen.queryByText("No products found") !== null).toBe(codes.length === 0);
  });

  it("hands a priced product's 24 mm price to the calculator", async () => {
    const { openTile } = renderPage();
    await openTile("T1250");
    const dialog = screen.getByRole("dialog");
    expect(within(dialog).getByRole("heading", { name: "T1250" })).toBeInTheDocument();
    expect(within(dialog).getByText("24mm Price:").nextSibling).toHaveTextContent("$8.43");
    await userEvent.click(
      within(dialog).getByRole("button", { name: "Use in Pro-Rata Calculator" }),
    );
    expect(navigate).toHaveBeenCalledExactlyOnceWith(
      "/pricing-calculator?product=T1250&price=8.43",
    );
  });

  it("shows an unpriced product's rows and features with Close alone", async () => {
    const { openTile } = renderPage();
    await openTile("A1500");
    const dialog = screen.getByRole("dialog");
    expect(within(dialog).getByText("Category:")).toBeInTheDocument();
    expect(within(dialog).getByText("Applications:")).toBeInTheDocument();
    expect(within(dialog).queryByText("24mm Price:")).toBeNull();
    expect(
      within(dialog)
        .getAllByRole("listitem")
        .map((item) => item.textContent),
    ).toEqual([
      "Excellent adhesion to various substrates",
      "High temperature resistance",
      "Quick curing time",
      "Resistant to chemicals and weathering",
    ]);
    expect(
      within(dialog)
        .getAllByRole("button")
        .map((b) => b.textContent),
    ).toEqual(["Close", "Close"]);
  });

  it("draws the details once per opening and keeps them while the dialog stays open", async () => {
    const random = vi.spyOn(Math, "random");
    [0.45, 0.99, 0, 0.6, 0, 0.2, 0.99, 0.2].forEach((u) => random.mockReturnValueOnce(u));
    const { user, view, openTile } = renderPage();
    await openTile("A1500");
    const row = (label: string) => screen.getByText(label).nextSibling?.textContent;
    expect([row("Category:"), row("Applications:")]).toEqual(["Tapes", "Electronics"]);
    expect(
      screen.getByText("High-performance specialty products solution for industrial applications."),
    ).toBeInTheDocument();

    view.rerender(<ProductCatalogPage />);
    expect([row("Category:"), row("Applications:")]).toEqual(["Tapes", "Electronics"]);
    expect(random).toHaveBeenCalledTimes(4);

    await user.click(closeButtons()[0]);
    expect(screen.queryByRole("dialog")).toBeNull();
    await openTile("A1500");
    expect([row("Category:"), row("Applications:")]).toEqual(["Adhesives", "Automotive"]);
    expect(
      screen.getByText("High-performance sealants solution for construction applications."),
    ).toBeInTheDocument();
  });

  it("keeps the query and the grid through every way of closing", async () => {
    const { user, openTile } = renderPage();
    const search = screen.getByPlaceholderText("Search products...");
    await user.type(search, "mask24");
    const codes = tileCodes();
    expect(codes).toEqual(["MASK220_MASK240", "MASK240"]);

    await openTile("MASK240");
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("dialog")).toBeNull();
    await openTile("MASK240");
    await user.click(closeButtons()[1]);
    expect(screen.queryByRole("dialog")).toBeNull();
    await openTile("MASK220_MASK240");
    await user.click(closeButtons()[0]);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(search).toHaveValue("mask24");
    expect(tileCodes()).toEqual(codes);
  });
});
