import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";

import { RouterProvider, type RouterHandle, type RouterState } from "@/lib/router";
import { spyOnToast } from "@/test/toast-spy";

import HomePage from "./page";
import { toolLinks } from "./tool-links";

vi.mock("virtual:tools-password", async () =>
  (await import("@/test/password-fixture")).pinnedToolsPassword("Quill719!"),
);

const toastSpy = spyOnToast();

function fakeRouter() {
  const state = { href: "http://localhost/", search: "" } as RouterState;
  const router: RouterHandle = {
    server: false,
    getState: () => state,
    subscribe: () => () => {},
    navigate: vi.fn(async () => {}),
    prefetch: () => {},
    committed: () => {},
  };
  return router;
}

function setup() {
  const router = fakeRouter();
  const user = userEvent.setup();
  render(
    <RouterProvider router={router}>
      <HomePage />
    </RouterProvider>,
  );
  const tile = (title: string) => screen.getByRole("link", { name: title });
  const tileTitles = () => screen.queryAllByRole("link").map((link) => link.textContent);
  return { router, user, tile, tileTitles };
}

describe("HomePage", () => {
  it("shows the eight tools in order, all but the calculator locked", () => {
    const { tile, tileTitles } = setup();
    expect(screen.getByRole("heading", { level: 1 })).toHaveTextContent(
      "Welcome to Corvantis Quorvale",
    );
    expect(tileTitles()).toEqual(toolLinks.map((tool) => tool.title));
    const unlocked = toolLinks.filter((tool) => !tile(tool.title).querySelector(".lucide-lock"));
    expect(unlocked.map((tool) => tool.title)).toEqual(["Pricing Calculator"]);
    expect(tile("Pricing Calculator")).toHaveAttribute("href", "/pricing-calculator");
    expect(tile("Quotes")).toHaveAttribute("href", "#");
  });

  it("filters as typed and names the search text when nothing matches", async () => {
    const { user, tileTitles } = setup();
    const search = screen.getByPlaceholderText("Search the wiki...");
    await user.type(search, "pro");
    expect(tileTitles()).toEqual(["Procedure Manuals", "Product Catalog"]);
    await user.clear(search);
    await user.type(search, "XYZ");
    expect(tileTitles()).toEqual([]);
    expect(
      screen.getByText('No results found for "XYZ". Try a different search term.'),
    ).toBeInTheDocument();
  });

  it("opens the calculator at once, without a dialog", async () => {
    const { router, user, tile } = setup();
    await user.click(tile("Pricing Calculator"));
    expect(router.navigate).toHaveBeenCalledWith("/pricing-calculator", "push");
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("asks for the password on a locked tile and goes there only after the right one", async () => {
    const { router, user, tile } = setup();
    const before = window.location.href;
    await user.click(tile("Quotes"));
    const dialog = screen.getByRole("dialog", { name: "Enter Password for Quotes" });
    expect(window.location.href).toBe(before);
    expect(router.navigate).not.toHaveBeenCalled();

    const field = within(dialog).getByPlaceholderText("Enter password");
    await user.type(field, "wrong{Enter}");
    await waitFor(() =>
      expect(toastSpy).toHaveBeenCalledWith(
        expect.objectContaining({ title: "Incorrect Password" }),
      ),
    );
    expect(screen.getByRole("dialog")).toBe(dialog);
    expect(field).toHaveValue("wrong");

    await user.clear(field);
    await user.type(field, "Quill719!{Enter}");
    await waitFor(() => expect(router.navigate).toHaveBeenCalledWith("/quotes", "push"));
    expect(router.navigate).toHaveBeenCalledTimes(1);
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
  });

  it("forgets the dialog on close and keeps the search text", async () => {
    const { router, user, tile } = setup();
    await user.type(screen.getByPlaceholderText("Search the wiki..."), "r");
    await user.click(tile("Suppliers"));
    await user.type(screen.getByPlaceholderText("Enter password"), "Quill");
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(screen.getByPlaceholderText("Search the wiki...")).toHaveValue("r");

    await user.click(tile("Mail Format"));
    expect(screen.getByRole("dialog", { name: "Enter Password for Mail Format" })).toBeVisible();
    expect(screen.getByPlaceholderText("Enter password")).toHaveValue("");
    expect(router.navigate).not.toHaveBeenCalled();
  });
});
