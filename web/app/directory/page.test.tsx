import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import { departmentOptions } from "./filter-employees";
import EmployeeDirectoryPage from "./page";

const bodyRows = () => screen.getAllByRole("row").slice(1);
const rowNames = () =>
  bodyRows().map((row) => within(row).getAllByRole("cell")[0].firstChild?.textContent);

describe("EmployeeDirectoryPage", () => {
  it("lists all staff with mail links and a phone line on every row", () => {
    render(<EmployeeDirectoryPage />);
    expect(bodyRows()).toHaveLength(32);
    expect(rowNames().slice(-4)).toEqual([
      "Thaddeus Roskilde",
      "Clementine Aubrey",
      "Morwenna Hale",
      "Anselm Brightwater",
    ]);
    const link = screen.getAllByRole("link", { name: "admin@corvantis.example" })[0];
    expect(link).toHaveAttribute("href", "mailto:admin@corvantis.example");
    expect(screen.getAllByRole("link")).toHaveLength(31);

    const noMail = bodyRows().find((row) => row.textContent?.startsWith("Zebedee Farrant"))!;
    expect(within(noMail).queryByRole("link")).toBeNull();
    expect(within(noMail).getByText("Ext: 214")).toBeInTheDocument();
    const both = bodyRows().find((row) => row.textContent?.startsWith("Bronwen Aldaine"))!;
    expect(within(both).getByText("Ext: 101")).toBeInTheDocument();
    expect(within(both).getByText("0491 570 156")).toBeInTheDocument();
  });

  it("combines the search with the chosen department", async () => {
    const user = userEvent.setup();
    render(<EmployeeDirectoryPage />);
    await user.type(screen.getByPlaceholderText("Search employees..."), "SALES");
    expect(rowNames()).toEqual([
      "Kestrel Amadi",
      "Rowan DeLacey",
      "Xanthe Moorcroft",
      "Clementine Aubrey",
    ]);

    const trigger = screen.getByRole("combobox", { name: "Department" });
    expect(trigger).toHaveTextContent("All Departments");
    await user.click(trigger);
    const options = screen.getAllByRole("option").map((o) => o.textContent);
    expect(options).toEqual(["All Departments", ...departmentOptions]);
    await user.click(screen.getByRole("option", { name: "Brevinta" }));
    expect(trigger).toHaveTextContent("Brevinta");
    expect(rowNames()).toEqual(["Clementine Aubrey"]);

    await user.click(trigger);
    await user.click(screen.getByRole("option", { name: "Finance" }));
    expect(bodyRows()).toHaveLength(0);
    expect(screen.getAllByRole("columnheader").map((h) => h.textContent)).toEqual([
      "Name",
      "Contact",
      "Position",
      "Hours",
    ]);
  });
});
