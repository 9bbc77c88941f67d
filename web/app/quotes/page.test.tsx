import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { bodyHeight, layOutRecordRows, renderedRowIndexes } from "@/test/record-table-layout";
import { spyOnToast } from "@/test/toast-spy";

import QuotesPage from "./page";

vi.mock("virtual:tools-password", async () =>
  (await import("@/test/password-fixture")).pinnedToolsPassword("Quill719!"),
);

const toastSpy = spyOnToast();
const suppliers = [
  { id: 1, name: "Acme", contact: "Ann", email: "", phone: "" },
  { id: 2, name: "Acme", contact: "Al", email: "", phone: "" },
  { id: 3, name: "Bolt", contact: "Bob", email: "", phone: "" },
];
const oldQuote = {
  id: 10,
  supplierName: "Gone",
  productName: "Glue",
  price: 1.005,
  date: "2023-01-02",
};
const fillAll = {
  title: "Error",
  description: "Please fill in all fields",
  variant: "destructive",
};

const stored = () => localStorage.getItem("quotes");
const lastToast = () => toastSpy.mock.lastCall?.[0];
const historyRows = () =>
  screen
    .getAllByRole("row")
    .slice(1)
    .map((row) => Array.from(row.querySelectorAll("td"), (cell) => cell.textContent));

async function openPage(values: { quotes?: string; suppliers?: unknown[] } = {}) {
  if (values.quotes !== undefined) localStorage.setItem("quotes", values.quotes);
  if (values.suppliers) localStorage.setItem("suppliers", JSON.stringify(values.suppliers));
  const user = userEvent.setup();
  render(<QuotesPage />);
  expect(screen.queryByText("Quote History")).toBeNull();
  await user.type(screen.getByPlaceholderText("Enter password"), "Quill719!{Enter}");
  await screen.findByText("Quote History");
  const product = screen.getByPlaceholderText("Product Name");
  const price = screen.getByPlaceholderText("Price");
  const choose = async (index: number) => {
    await user.click(screen.getByRole("combobox", { name: "Supplier" }));
    await user.click(screen.getAllByRole("option")[index]);
  };
  return { user, product, price, choose };
}

beforeEach(() => {
  localStorage.clear();
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => vi.restoreAllMocks());

describe("QuotesPage", () => {
  it("offers nothing without stored suppliers and refuses the quote", async () => {
    const { user } = await openPage();
    await user.click(screen.getByRole("combobox"));
    expect(screen.queryAllByRole("option")).toEqual([]);
    await user.keyboard("{Escape}");
    await user.click(screen.getByRole("button", { name: "Add Quote" }));
    expect(lastToast()).toEqual(fillAll);
    expect(stored()).toBeNull();
    expect(screen.getByRole("link", { name: "Manage Suppliers" })).toHaveAttribute(
      "href",
      "/suppliers",
    );
  });

  it("appends a quote on Enter, in stored key order, and empties the form", async () => {
    const now = Date.UTC(2024, 2, 9, 22, 30);
    const { user, product, price, choose } = await openPage({
      quotes: JSON.stringify([oldQuote]),
      suppliers,
    });
    await user.click(screen.getByRole("combobox"));
    expect(screen.getAllByRole("option").map((option) => option.textContent)).toEqual([
      "Acme",
      "Acme",
      "Bolt",
    ]);
    await user.keyboard("{Escape}");
    await choose(1);
    await user.type(product, "Tape");
    await user.type(price, "12.5");
    vi.spyOn(Date, "now").mockReturnValue(now);
    await user.type(price, "{Enter}");

    expect(stored()).toBe(
      `[${JSON.stringify(oldQuote)},{"id":${now},"supplierName":"Acme","productName":"Tape","price":12.5,"date":"2024-03-09"}]`,
    );
    expect(historyRows()).toEqual([
      ["Gone", "Glue", "$1.00", "2023-01-02"],
      ["Acme", "Tape", "$12.50", "2024-03-09"],
    ]);
    expect(lastToast()).toEqual({
      title: "Quote Added",
      description: "The new quote has been successfully added.",
    });
    expect(screen.getByRole("combobox")).toHaveTextContent("Select Supplier");
    expect(product).toHaveValue("");
    expect(price).toHaveValue(null);
  });

  it.each([0, 1])(
    "shows a name two suppliers share once, whichever is chosen (item %i)",
    async (index) => {
      const { choose } = await openPage({ suppliers });
      await choose(index);
      expect(screen.getByRole("combobox", { name: "Supplier" }).textContent).toBe("Acme");
    },
  );

  it("accepts the price 0 and keeps the form after a refused add", async () => {
    const { user, product, price, choose } = await openPage({ suppliers });
    await choose(2);
    await user.type(price, "0");
    await user.click(screen.getByRole("button", { name: "Add Quote" }));
    expect(lastToast()).toEqual(fillAll);
    expect(screen.getByRole("combobox")).toHaveTextContent("Bolt");
    expect(price).toHaveValue(0);

    await user.type(product, "Rope{Enter}");
    expect(historyRows()).toEqual([["Bolt", "Rope", "$0.00", expect.any(String)]]);
  });

  it.each(["not json", "{}", "null"])(
    "keeps unreadable %j aside and starts empty",
    async (text) => {
      await openPage({ quotes: text });
      expect(historyRows()).toEqual([]);
      expect(toastSpy).toHaveBeenCalledWith(expect.objectContaining({ variant: "destructive" }));
      const backups = Object.keys(localStorage).filter((key) => key.startsWith("quotes.backup-"));
      expect(backups.map((key) => localStorage.getItem(key))).toEqual([text]);
    },
  );

  it("shows every stored quote and supplier when stored records share an id", async () => {
    const twins = [oldQuote, { ...oldQuote, productName: "Tape" }];
    const { user, product, price, choose } = await openPage({
      quotes: JSON.stringify(twins),
      suppliers: [...suppliers, { ...suppliers[2], name: "Cord" }],
    });
    await user.click(screen.getByRole("combobox"));
    expect(screen.getAllByRole("option").map((option) => option.textContent)).toEqual([
      "Acme",
      "Acme",
      "Bolt",
      "Cord",
    ]);
    await user.keyboard("{Escape}");
    await choose(3);
    await user.type(product, "Nut");
    await user.type(price, "2{Enter}");
    expect(historyRows().map((row) => row[1])).toEqual(["Glue", "Tape", "Nut"]);
  });

  it("hides quotes of another shape and suppliers without a name, keeping them stored", async () => {
    const priceless = { id: 11, supplierName: "X", productName: "Y", date: "2023-01-03" };
    const { user, product, price, choose } = await openPage({
      quotes: JSON.stringify([1, oldQuote, priceless]),
      suppliers: [{ id: 4, name: "", contact: "C" }, ...suppliers.slice(2)],
    });
    expect(historyRows()).toEqual([["Gone", "Glue", "$1.00", "2023-01-02"]]);
    expect(toastSpy).not.toHaveBeenCalled();
    await user.click(screen.getByRole("combobox"));
    expect(screen.getAllByRole("option").map((option) => option.textContent)).toEqual(["Bolt"]);
    await user.keyboard("{Escape}");

    await choose(0);
    await user.type(product, "Nut");
    await user.type(price, "2{Enter}");
    const written = JSON.parse(stored()!);
    expect(written.slice(0, 3)).toEqual([1, oldQuote, priceless]);
    expect(written[3]).toMatchObject({ supplierName: "Bolt", productName: "Nut", price: 2 });
  });

  it("shows a refused write as not saved and keeps the form and history", async () => {
    const text = JSON.stringify([oldQuote]);
    const { user, product, price, choose } = await openPage({ quotes: text, suppliers });
    await choose(2);
    await user.type(product, "Rope");
    await user.type(price, "3");
    toastSpy.mockClear();
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("full", "QuotaExceededError");
    });
    await user.click(screen.getByRole("button", { name: "Add Quote" }));

    expect(toastSpy.mock.calls).toEqual([
      [expect.objectContaining({ title: "Error", variant: "destructive" })],
    ]);
    expect(lastToast()?.description).toMatch(/not saved/);
    expect(historyRows()).toEqual([["Gone", "Glue", "$1.00", "2023-01-02"]]);
    expect(screen.getByRole("combobox")).toHaveTextContent("Bolt");
    expect(product).toHaveValue("Rope");
    expect(price).toHaveValue(3);
    expect(stored()).toBe(text);
  });

  it("renders the history's rows in view, and a new quote last of all", async () => {
    const ROW = 53;
    const layout = layOutRecordRows(ROW);
    const history = Array.from({ length: 500 }, (_, i) => ({ ...oldQuote, id: i }));
    const { user, product, price, choose } = await openPage({
      quotes: JSON.stringify(history),
      suppliers,
    });
    const table = screen.getByRole("table");
    expect(table).toHaveAttribute("aria-rowcount", "501");
    expect(renderedRowIndexes(table).length).toBeLessThan(50);
    expect(bodyHeight(table)).toBe(500 * ROW);

    await choose(2);
    await user.type(product, "Rope");
    await user.type(price, "3{Enter}");
    expect(table).toHaveAttribute("aria-rowcount", "502");
    layout.scrollTo(501 * ROW - 768);
    const last = table.querySelector("tbody tr[aria-rowindex='502']")!;
    expect(Array.from(last.querySelectorAll("td"), (cell) => cell.textContent)).toEqual([
      "Bolt",
      "Rope",
      "$3.00",
      expect.any(String),
    ]);
    expect(bodyHeight(table)).toBe(501 * ROW);
  });
});
