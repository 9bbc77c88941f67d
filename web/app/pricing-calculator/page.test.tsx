import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { renderToString } from "react-dom/server";
import { afterEach, describe, expect, it } from "vitest";
import { routes } from "@/app/routes";
import { RouterProvider, staticRouter } from "@/lib/router";
import PricingCalculatorPage from "./page";

// Outside a router the query is read from the document's own address.
const openAt = (search: string) =>
  window.history.replaceState(null, "", `/pricing-calculator${search}`);
afterEach(() => openAt(""));

const buttonView = () => within(screen.getByTestId("button-view"));
const tabView = () => within(screen.getByTestId("tab-view"));
const field = (view: ReturnType<typeof tabView>, label: string) =>
  view.getByLabelText<HTMLInputElement>(label);

function renderPage() {
  const user = userEvent.setup();
  render(<PricingCalculatorPage />);
  return user;
}

describe("PricingCalculatorPage", () => {
  it("opens on Pro-Rata in both views with empty results", () => {
    renderPage();
    expect(buttonView().getByRole("button", { name: /Pro-Rata/ })).toHaveAttribute(
      "aria-pressed",
      "true",
    );
    expect(tabView().getByRole("tab", { name: "Pro-Rata" })).toHaveAttribute(
      "aria-selected",
      "true",
    );
    for (const view of [buttonView(), tabView()]) {
      expect(view.getByText("New Price").parentElement).toHaveTextContent("$0.00");
      expect(view.getByTestId("quick-reference-6")).toHaveTextContent("6mm$0.0040%");
      expect(view.getByTestId("quick-reference-48")).toHaveTextContent("48mm$0.00Proportional");
      expect(view.getByText(/^Disclaimer: Pro-rata calculations/)).toBeInTheDocument();
    }
  });

  it.each([
    ["Kitset QTY", { "Roll Size (mm)": "50", "Log Size (mm)": "1000" }, "0.05", "0.05"],
    ["Price/m²", { "48mm Price ($)": "8.52", "Roll Length (m)": "50" }, "$170.4/m²", "170.4"],
    [
      "Log Yield",
      { "Requested Width (mm)": "50", "Log Width (mm)": "1280", "Logs Available": "11" },
      "275 rolls",
      "275",
    ],
    [
      "Rolls/CTN",
      { "Box Height (mm)": "300", "Roll Width (mm)": "40", "Rolls per Layer": "4" },
      "28 rolls/CTN",
      "28",
    ],
  ])("%s shows its result and copies the bare value", async (tool, values, shown, copied) => {
    const user = renderPage();
    await user.click(tabView().getByRole("tab", { name: tool }));
    for (const [label, text] of Object.entries(values)) {
      await user.type(field(tabView(), label), text);
    }
    const panel = tabView().getByRole("tabpanel");
    expect(within(panel).getByText(shown)).toBeInTheDocument();
    await user.click(within(panel).getByTitle("Copy to clipboard"));
    expect(await navigator.clipboard.readText()).toBe(copied);
  });

  it("shares simple tool fields between the views but keeps their selections apart", async () => {
    const user = renderPage();
    await user.click(tabView().getByRole("tab", { name: "Kitset QTY" }));
    await user.type(field(tabView(), "Roll Size (mm)"), "1");
    await user.type(field(tabView(), "Log Size (mm)"), "3");
    expect(buttonView().queryByLabelText("Roll Size (mm)")).toBeNull();

    await user.click(buttonView().getByRole("button", { name: /Kitset QTY/ }));
    expect(field(buttonView(), "Roll Size (mm)").value).toBe("1");
    expect(buttonView().getByText("0.3333")).toBeInTheDocument();
    expect(tabView().getByRole("tab", { name: "Kitset QTY" })).toHaveAttribute(
      "aria-selected",
      "true",
    );
  });

  it("binds each label to the field of its own view although the ids repeat", async () => {
    const user = renderPage();
    await user.click(tabView().getByRole("tab", { name: "Kitset QTY" }));
    await user.click(buttonView().getByRole("button", { name: /Kitset QTY/ }));
    expect(document.querySelectorAll("#rollSize")).toHaveLength(2);

    const input = field(tabView(), "Roll Size (mm)");
    await user.click(tabView().getByText("Roll Size (mm)"));
    expect(input).toHaveFocus();
    const width = field(tabView(), "Log Size (mm)");
    await user.click(tabView().getByText("Log Size (mm)"));
    expect(width).toHaveFocus();
  });
});

describe("ProRataCalculator on the page", () => {
  it.each([
    ["7.68", "18", "$5.84", ["Calculation: 7.68 × 76%", "Method: Below 24mm (percentage based)"]],
    [
      "7.68",
      "6.75",
      "$3.23",
      [
        "Calculation: 7.68 × 42.045%",
        "Using closest width: 7mm (42.045%)",
        "Method: Below 24mm (percentage based)",
      ],
    ],
    ["7.68", "24", "$7.68", ["Calculation: (7.68 ÷ 24) × 24", "Method: Above 24mm (proportional)"]],
    [
      "-7.68",
      "18",
      "$-5.84",
      ["Calculation: -7.68 × 76%", "Method: Below 24mm (percentage based)"],
    ],
    ["7.68", "0", "$0.00", []], // a zero width has no calculation to describe
    // From 1e21 up the platform's fixed-point text is exponent text.
    [
      "1e21",
      "24",
      "$1e+21",
      ["Calculation: (1e+21 ÷ 24) × 24", "Method: Above 24mm (proportional)"],
    ],
    [
      "7.68",
      "1e300",
      "$3.2000000000000002e+299",
      ["Calculation: (7.68 ÷ 24) × 1e+300", "Method: Above 24mm (proportional)"],
    ],
  ])("prices %s at %s mm as %s", async (price, width, shown, lines) => {
    const user = renderPage();
    const view = tabView();
    await user.type(field(view, "EXGST 24mm Price ($)"), price);
    await user.type(field(view, "Width (mm)"), width);
    const box = view.getByText("New Price").parentElement!;
    expect(within(box).getByText(shown)).toBeInTheDocument();
    expect([...box.querySelectorAll("p")].map((p) => p.textContent)).toEqual(lines);
    await user.click(within(box).getByTitle("Copy to clipboard"));
    expect(await navigator.clipboard.readText()).toBe(shown.slice(1));
  });

  it("shows details only with both fields filled and highlights the matching tile", async () => {
    const user = renderPage();
    const view = tabView();
    const highlighted = () =>
      [6, 12, 18, 24, 36, 48].filter((w) =>
        view.getByTestId(`quick-reference-${w}`).classList.contains("bg-primary"),
      );
    await user.type(field(view, "EXGST 24mm Price ($)"), "8.43");
    const box = view.getByText("New Price").parentElement!;
    expect(box.querySelectorAll("p")).toHaveLength(0);
    expect(highlighted()).toEqual([]);
    expect(view.getByTestId("quick-reference-36")).toHaveTextContent("$12.64");
    expect(view.getByTestId("quick-reference-18")).toHaveTextContent("$6.4176%");

    const width = field(view, "Width (mm)");
    await user.type(width, "36.0");
    expect(highlighted()).toEqual([36]);
    await user.clear(width);
    await user.type(width, "30");
    expect(highlighted()).toEqual([]);
  });

  it("fills the price from the query while the field is empty, in every panel mounted", async () => {
    openAt("?product=T1250&price=8.43");
    const user = renderPage();
    expect(field(buttonView(), "EXGST 24mm Price ($)").value).toBe("8.43");
    const price = field(tabView(), "EXGST 24mm Price ($)");
    expect(price.value).toBe("8.43");

    await user.clear(price);
    expect(price.value).toBe("8.43");
    await user.tripleClick(price);
    await user.keyboard("9");
    expect(price.value).toBe("9");

    await user.type(field(tabView(), "Width (mm)"), "18");
    await user.click(tabView().getByRole("tab", { name: "Kitset QTY" }));
    await user.click(tabView().getByRole("tab", { name: "Pro-Rata" }));
    expect(field(tabView(), "EXGST 24mm Price ($)").value).toBe("8.43");
    expect(field(tabView(), "Width (mm)").value).toBe("");
  });

  // A number field shows nothing for a text it cannot read as a number, so the field is given
  // the number the tiles read.
  it.each([
    ["%208.43", "8.43", "$8.43"],
    ["8.43%20", "8.43", "$8.43"],
    ["8.43abc", "8.43", "$8.43"],
    ["%2B8.43", "8.43", "$8.43"],
    ["8.430", "8.430", "$8.43"],
    ["abc", "", "$0.00"],
    ["1e400", "", "$0.00"],
    ["1e300", "1e300", "$1e+300"],
  ])("reads the query price %j as the field shows it", (price, shown, at24) => {
    openAt(`?product=T1250&price=${price}`);
    renderPage();
    for (const view of [buttonView(), tabView()]) {
      expect(field(view, "EXGST 24mm Price ($)").value).toBe(shown);
      expect(view.getByTestId("quick-reference-24")).toHaveTextContent(at24);
    }
  });

  it.each(["?price=8.43", "?product=T1250&price=", "?product=&price=8.43"])(
    "leaves the price empty for the query %j",
    (query) => {
      openAt(query);
      renderPage();
      expect(field(tabView(), "EXGST 24mm Price ($)").value).toBe("");
    },
  );

  it("prerenders the loading card in place of both panels", () => {
    openAt("?product=T1250&price=8.43");
    const route = routes.find((r) => r.path === "/pricing-calculator")!;
    const html = renderToString(
      <RouterProvider router={staticRouter(route, PricingCalculatorPage)}>
        <PricingCalculatorPage />
      </RouterProvider>,
    );
    expect(html.match(/Loading\.\.\./g)).toHaveLength(2);
    expect(html.match(/Disclaimer: Pro-rata calculations/g)).toHaveLength(2);
    expect(html).not.toContain("New Price");
  });
});
