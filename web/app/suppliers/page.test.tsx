import { act, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, onTestFinished, vi } from "vitest";

import { standInHost } from "@/test/host-stand-in";
import { bodyHeight, layOutRecordRows, renderedRowIndexes } from "@/test/record-table-layout";
import { spyOnToast } from "@/test/toast-spy";

import SuppliersPage from "./page";

vi.mock("virtual:tools-password", async () =>
  (await import("@/test/password-fixture")).pinnedToolsPassword("Quill719!"),
);

const toastSpy = spyOnToast();
const acme = { id: 1700000000001, name: "Acme", contact: "Ann", email: "", phone: "" };
const bolt = { id: 1700000000002, name: "Bolt", contact: "Bob", email: "b@bolt", phone: "555" };

const stored = () => localStorage.getItem("suppliers");
const lastToast = () => toastSpy.mock.lastCall?.[0];
const bodyRows = () => screen.getAllByRole("row", { hidden: true }).slice(1);
// Read past the dialog, which hides the page from the accessibility tree while open.
const rowTexts = () =>
  bodyRows().map((row) =>
    Array.from(row.querySelectorAll("td"))
      .slice(0, 4)
      .map((cell) => cell.textContent),
  );

async function openPage(storedText?: string) {
  if (storedText !== undefined) localStorage.setItem("suppliers", storedText);
  const user = userEvent.setup();
  render(<SuppliersPage />);
  expect(screen.queryByRole("table")).toBeNull();
  await user.type(screen.getByPlaceholderText("Enter password"), "Quill719!{Enter}");
  await screen.findByRole("table");
  return user;
}

async function fill(user: ReturnType<typeof userEvent.setup>, values: Record<string, string>) {
  for (const [label, value] of Object.entries(values)) {
    const field = screen.getByLabelText(label);
    await user.clear(field);
    if (value) await user.type(field, value);
  }
}

beforeEach(() => {
  localStorage.clear();
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => vi.restoreAllMocks());

describe("SuppliersPage", () => {
  it("starts locked and shows the head row alone when nothing is stored", async () => {
    await openPage();
    expect(screen.getAllByRole("row")).toHaveLength(1);
    expect(stored()).toBeNull();
  });

  it("appends added records with their keys in order, a blank name passing", async () => {
    const user = await openPage(JSON.stringify([acme]));
    vi.spyOn(Date, "now").mockReturnValue(1700000000555);
    await user.click(screen.getByRole("button", { name: "Add Supplier" }));
    expect(screen.getByRole("dialog", { name: "Add New Supplier" })).toBeVisible();
    await fill(user, { "Company Name *": " ", "Contact Person *": "Cy", Phone: "021 555" });
    await user.click(
      within(screen.getByRole("dialog")).getByRole("button", { name: "Add Supplier" }),
    );

    expect(stored()).toBe(
      `[${JSON.stringify(acme)},{"id":1700000000555,"name":" ","contact":"Cy","email":"","phone":"021 555"}]`,
    );
    expect(lastToast()).toEqual({
      title: "Supplier Added",
      description: "The new supplier has been successfully added.",
    });
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(rowTexts()).toEqual([
      ["Acme", "Ann", "", ""],
      [" ", "Cy", "", "021 555"],
    ]);
  });

  it("edits in place, keeping the id, and submits on Enter in Phone", async () => {
    const user = await openPage(JSON.stringify([acme, bolt]));
    await user.click(within(bodyRows()[0]).getByRole("button", { name: "Edit" }));
    expect(screen.getByRole("dialog", { name: "Edit Supplier" })).toBeVisible();
    expect(screen.getByLabelText("Company Name *")).toHaveValue("Acme");
    await fill(user, { "Contact Person *": "Ada" });
    await user.type(screen.getByLabelText("Phone"), "9{Enter}");

    expect(JSON.parse(stored()!)).toEqual([{ ...acme, contact: "Ada", phone: "9" }, bolt]);
    expect(lastToast()?.title).toBe("Supplier Updated");
    expect(rowTexts()[0]).toEqual(["Acme", "Ada", "", "9"]);
  });

  it("never saves on Cancel; an edit is dropped, an add keeps its text", async () => {
    const text = JSON.stringify([acme]);
    const user = await openPage(text);
    await user.click(screen.getByRole("button", { name: "Edit" }));
    await fill(user, { "Company Name *": "Changed" });
    await user.click(screen.getByRole("button", { name: "Cancel" }));
    expect(stored()).toBe(text);
    expect(rowTexts()).toEqual([["Acme", "Ann", "", ""]]);

    await user.click(screen.getByRole("button", { name: "Add Supplier" }));
    expect(screen.getByRole("dialog", { name: "Add New Supplier" })).toBeVisible();
    expect(screen.getByLabelText("Company Name *")).toHaveValue("");
    await fill(user, { "Company Name *": "Dyn", "Contact Person *": "Di" });
    await user.click(screen.getByRole("button", { name: "Cancel" }));
    await user.click(screen.getByRole("button", { name: "Add Supplier" }));
    expect(screen.getByLabelText("Company Name *")).toHaveValue("Dyn");
    expect(stored()).toBe(text);
    expect(toastSpy).not.toHaveBeenCalled();
  });

  it.each([
    ["a missing contact", { "Company Name *": "Acme" }, true],
    [
      "a malformed e-mail",
      { "Company Name *": "Acme", "Contact Person *": "Ann", Email: "ann@" },
      false,
    ],
  ])("refuses %s and keeps the dialog filled", async (_, values, toasts) => {
    const user = await openPage();
    await user.click(screen.getByRole("button", { name: "Add Supplier" }));
    await fill(user, values);
    await user.click(
      within(screen.getByRole("dialog")).getByRole("button", { name: "Add Supplier" }),
    );
    expect(toastSpy).toHaveBeenCalledTimes(toasts ? 1 : 0);
    if (toasts) {
      expect(lastToast()).toEqual({
        title: "Error",
        description: "Name and contact person are required",
        variant: "destructive",
      });
    }
    expect(screen.getByLabelText("Company Name *")).toHaveValue("Acme");
    expect(stored()).toBeNull();
  });

  it("deletes by id at once, storing [] after the last one", async () => {
    const twin = { ...acme, id: 1700000000003, contact: "Al" };
    const user = await openPage(JSON.stringify([acme, twin]));
    await user.click(within(bodyRows()[1]).getByRole("button", { name: "Delete" }));
    expect(JSON.parse(stored()!)).toEqual([acme]);
    await user.click(screen.getByRole("button", { name: "Delete" }));
    expect(stored()).toBe("[]");
    expect(lastToast()).toEqual({
      title: "Supplier Deleted",
      description: "The supplier has been successfully removed.",
    });
    expect(screen.getAllByRole("row")).toHaveLength(1);
  });

  it("shows exactly the stored list when stored records share an id", async () => {
    const record = (id: number, name: string) => ({ id, name, contact: "C", email: "", phone: "" });
    const user = await openPage(
      JSON.stringify([record(1, "Alder"), record(1, "Birch"), record(2, "Cedar")]),
    );
    expect(rowTexts().map((row) => row[0])).toEqual(["Alder", "Birch", "Cedar"]);
    await user.click(within(bodyRows()[0]).getByRole("button", { name: "Delete" }));
    expect(JSON.parse(stored()!)).toEqual([record(2, "Cedar")]);
    expect(rowTexts().map((row) => row[0])).toEqual(["Cedar"]);

    vi.spyOn(Date, "now").mockReturnValue(3);
    await user.click(screen.getByRole("button", { name: "Add Supplier" }));
    await fill(user, { "Company Name *": "Dogwood", "Contact Person *": "D" });
    await user.click(
      within(screen.getByRole("dialog")).getByRole("button", { name: "Add Supplier" }),
    );
    expect(rowTexts().map((row) => row[0])).toEqual(["Cedar", "Dogwood"]);
  });

  it("moves focus to the next row's Delete, else the previous row's, else Add Supplier", async () => {
    const cole = { ...acme, id: 1700000000004, name: "Cole" };
    const user = await openPage(JSON.stringify([acme, bolt, cole]));
    const deleteOf = (row: number) =>
      within(bodyRows()[row]).getByRole("button", { name: "Delete" });
    // Each delete waits for the host's answer before it writes.
    await user.click(deleteOf(0));
    await waitFor(() => expect(deleteOf(0)).toHaveFocus());
    expect(rowTexts().map((row) => row[0])).toEqual(["Bolt", "Cole"]);
    await user.click(deleteOf(1));
    await waitFor(() => expect(deleteOf(0)).toHaveFocus());
    await user.click(deleteOf(0));
    await waitFor(() => expect(screen.getByRole("button", { name: "Add Supplier" })).toHaveFocus());
  });

  it("gives focus back to the row's Edit after the dialog closes", async () => {
    const user = await openPage(JSON.stringify([acme, bolt]));
    const edit = within(bodyRows()[1]).getByRole("button", { name: "Edit" });
    await user.click(edit);
    await user.keyboard("{Escape}");
    await waitFor(() => expect(edit).toHaveFocus());
  });

  it.each(["not json", "{}", "null"])(
    "keeps unreadable %j aside and starts empty",
    async (text) => {
      await openPage(text);
      expect(screen.getAllByRole("row")).toHaveLength(1);
      expect(toastSpy).toHaveBeenCalledWith(expect.objectContaining({ variant: "destructive" }));
      const backups = Object.keys(localStorage).filter((key) =>
        key.startsWith("suppliers.backup-"),
      );
      expect(backups.map((key) => localStorage.getItem(key))).toEqual([text]);
    },
  );

  it("hides records of another shape but writes them back in their places", async () => {
    const nameless = { id: 5, contact: "Nobody" };
    const user = await openPage(JSON.stringify([7, acme, nameless, bolt]));
    expect(rowTexts().map((row) => row[0])).toEqual(["Acme", "Bolt"]);
    expect(toastSpy).not.toHaveBeenCalled();
    await user.click(within(bodyRows()[1]).getByRole("button", { name: "Delete" }));
    expect(JSON.parse(stored()!)).toEqual([7, acme, nameless]);
    await user.click(screen.getByRole("button", { name: "Edit" }));
    await fill(user, { "Company Name *": "Acme Ltd" });
    await user.click(screen.getByRole("button", { name: "Update Supplier" }));
    expect(JSON.parse(stored()!)).toEqual([7, { ...acme, name: "Acme Ltd" }, nameless]);
  });

  // The web view's own refusal, and the host's word that the disk is full.
  describe.each<[string, () => void]>([
    [
      "the storage",
      () => {
        vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
          throw new DOMException("full", "QuotaExceededError");
        });
      },
    ],
    ["the host", () => onTestFinished(standInHost({ room: false }).restore)],
  ])("when %s refuses the write", (_, refuseWrites) => {
    const refuse = () => {
      toastSpy.mockClear();
      refuseWrites();
    };
    const notSaved = expect.objectContaining({ title: "Error", variant: "destructive" });

    it.each([
      ["add", ["Add Supplier", "Add Supplier"]],
      ["edit", ["Edit", "Update Supplier"]],
    ])("keeps the %s dialog filled and the list as it was", async (_, [open, submit]) => {
      const text = JSON.stringify([acme]);
      const user = await openPage(text);
      await user.click(screen.getByRole("button", { name: open }));
      await fill(user, { "Company Name *": "Zed", "Contact Person *": "Zoe" });
      refuse();
      await user.click(within(screen.getByRole("dialog")).getByRole("button", { name: submit }));
      expect(toastSpy.mock.calls).toEqual([[notSaved]]);
      expect(lastToast()?.description).toMatch(/not saved/);
      expect(screen.getByLabelText("Company Name *")).toHaveValue("Zed");
      expect(rowTexts()).toEqual([["Acme", "Ann", "", ""]]);
      expect(stored()).toBe(text);
    });

    it("keeps a deleted record", async () => {
      const user = await openPage(JSON.stringify([acme]));
      refuse();
      await user.click(screen.getByRole("button", { name: "Delete" }));
      expect(toastSpy.mock.calls).toEqual([[notSaved]]);
      expect(rowTexts()).toEqual([["Acme", "Ann", "", ""]]);
    });
  });

  describe("with more records than the window holds", () => {
    const ROW = 69;
    const many = Array.from({ length: 300 }, (_, i) => ({
      id: 1700000001000 + i,
      name: `Supplier ${i}`,
      contact: `Contact ${i}`,
      email: "",
      phone: "",
    }));
    const rowAt = (index: number) =>
      document.querySelector<HTMLTableRowElement>(`tbody tr[aria-rowindex="${index + 2}"]`);
    const buttonOf = (index: number, name: string) =>
      within(rowAt(index)!).getByRole("button", { name });

    async function openMany() {
      const layout = layOutRecordRows(ROW);
      const user = await openPage(JSON.stringify(many));
      return { user, layout, table: screen.getByRole("table") };
    }

    it("renders the rows in view, counted and placed for assistive technology", async () => {
      const { layout, table } = await openMany();
      expect(table).toHaveAttribute("aria-rowcount", "301");
      expect(screen.getAllByRole("row")[0]).toHaveAttribute("aria-rowindex", "1");
      // The window's rows and some to spare, and the last row, for Shift+Tab into the table.
      const atTop = renderedRowIndexes(table);
      expect(atTop.length).toBeLessThan(40);
      expect(atTop.slice(0, 12)).toEqual(Array.from({ length: 12 }, (_, i) => i + 2));
      expect(atTop.at(-1)).toBe(301);
      expect(bodyHeight(table)).toBe(300 * ROW);
      expect(rowAt(0)!.cells[0]).toHaveTextContent("Supplier 0");

      layout.scrollTo(300 * ROW - 768);
      const atEnd = renderedRowIndexes(table);
      expect(atEnd.slice(-12)).toEqual(Array.from({ length: 12 }, (_, i) => 290 + i));
      expect(atEnd[0]).toBe(2);
      expect(bodyHeight(table)).toBe(300 * ROW);
      expect(rowAt(299)!.cells[0]).toHaveTextContent("Supplier 299");
    });

    it("keeps a focused row that scrolls away, and Tab goes on in stored order", async () => {
      const { user, layout, table } = await openMany();
      act(() => buttonOf(0, "Delete").focus());
      layout.scrollTo(150 * ROW);
      expect(renderedRowIndexes(table)).toContain(150 + 2);
      expect(buttonOf(0, "Delete")).toHaveFocus();
      await user.tab();
      expect(buttonOf(1, "Edit")).toHaveFocus();
      await user.keyboard("{Shift>}{Tab}{/Shift}");
      expect(buttonOf(0, "Delete")).toHaveFocus();

      // The row after the last one in view is there by the time Tab is pressed.
      const shown = renderedRowIndexes(table).map((place) => place - 2);
      const lastInView = shown.findLast((index, i) => shown[i - 1] === index - 1)!;
      expect(rowAt(lastInView + 1)).toBeNull();
      act(() => buttonOf(lastInView, "Delete").focus());
      await user.tab();
      expect(buttonOf(lastInView + 1, "Edit")).toHaveFocus();
      expect(bodyHeight(table)).toBe(300 * ROW);
    });

    it("moves focus after a delete to the row that took its place", async () => {
      const { user, layout } = await openMany();
      layout.scrollTo(150 * ROW);
      await user.click(buttonOf(151, "Delete"));
      await waitFor(() => expect(buttonOf(151, "Delete")).toHaveFocus());
      expect(JSON.parse(stored()!)).toHaveLength(299);
      expect(screen.getByRole("table")).toHaveAttribute("aria-rowcount", "300");
      expect(rowAt(151)!.cells[0]).toHaveTextContent("Supplier 152");
    });
  });
});
