import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import ProceduresPage from "./page";

const search = () => screen.getByPlaceholderText("Search procedures...");
const item = () => screen.queryByRole("button", { name: "Return Authority (RA) Forms" });

describe("ProceduresPage", () => {
  it("opens the one entry with its link and date, and closes it again", async () => {
    const user = userEvent.setup();
    render(<ProceduresPage />);
    expect(screen.getByText("Administrative")).toBeInTheDocument();
    expect(item()).toHaveAttribute("aria-expanded", "false");

    await user.click(item()!);
    expect(screen.getByText("Procedure for handling customer return requests")).toBeVisible();
    expect(screen.getByRole("link", { name: "View detailed procedure" })).toHaveAttribute(
      "href",
      "/procedures/ra-forms",
    );
    const date = new Date(2024, 0, 9).toLocaleDateString();
    expect(screen.getByText(`Last updated: ${date}`)).toBeInTheDocument();

    await user.click(item()!);
    expect(item()).toHaveAttribute("aria-expanded", "false");
    expect(screen.queryByText("View detailed procedure")).toBeNull();
  });

  it("drops the category when nothing in it matches, and brings it back closed", async () => {
    const user = userEvent.setup();
    render(<ProceduresPage />);
    await user.click(item()!);
    await user.type(search(), "administrative");
    expect(item()).toBeNull();
    expect(screen.queryByText("Administrative")).toBeNull();

    await user.clear(search());
    expect(item()).toHaveAttribute("aria-expanded", "false");
  });
});
