import { act, fireEvent, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";

import { Header } from "@/app/layout/header";

vi.mock("@/lib/router", () => ({
  Link: ({ href, ...props }: React.ComponentProps<"a"> & { href: string }) => (
    <a href={href} {...props} />
  ),
}));

afterEach(() => vi.useRealTimers());

async function openChangelog() {
  const user = userEvent.setup();
  render(<Header />);
  const trigger = screen.getByRole("button", { name: "View changelog" });
  await user.click(trigger);
  // The tooltip also keeps a hidden copy of its content for assistive technology. A plain
  // click: jsdom has no geometry for the pointer's path from trigger to bubble.
  const [fullChangelog] = await screen.findAllByRole("button", { name: "View Full Changelog" });
  fireEvent.click(fullChangelog);
  return { user, trigger, dialog: await screen.findByRole("dialog", { name: "Changelog" }) };
}

describe("Header", () => {
  it("shows the logo link home, the version and a closed, transparent trigger", () => {
    render(<Header />);
    expect(screen.getByRole("link")).toHaveAttribute("href", "/");
    expect(screen.getByRole("img", { name: "Corvantis Quorvale" })).toBeInTheDocument();
    expect(screen.getByText("v1.2.0")).toBeInTheDocument();
    const trigger = screen.getByRole("button", { name: "View changelog" });
    expect(trigger).toHaveStyle({ backgroundColor: "rgba(0, 0, 0, 0)" });
    expect(screen.queryByText("New in v1.2.0:")).not.toBeInTheDocument();
  });

  it("opens the tooltip on click at once and keeps it open on a second click", async () => {
    const user = userEvent.setup();
    render(<Header />);
    const trigger = screen.getByRole("button", { name: "View changelog" });
    await user.click(trigger);
    expect(trigger).toHaveAttribute("data-state", "instant-open");
    expect(trigger.getAttribute("style")).toContain("hsl(var(--primary))");
    await user.click(trigger);
    expect(trigger.getAttribute("data-state")).toMatch(/open/);
  });

  it("opens the tooltip on hover only after the 700 ms delay", async () => {
    vi.useFakeTimers();
    render(<Header />);
    const trigger = screen.getByRole("button", { name: "View changelog" });
    fireEvent.pointerMove(trigger, { pointerType: "mouse" });
    act(() => vi.advanceTimersByTime(699));
    expect(trigger).toHaveAttribute("data-state", "closed");
    act(() => vi.advanceTimersByTime(1));
    expect(trigger).toHaveAttribute("data-state", "delayed-open");
  });

  it("leaves the tooltip open when the changelog opens over it", async () => {
    const { trigger } = await openChangelog();
    expect(trigger).toHaveAttribute("data-state", "instant-open");
  });

  describe("by keyboard", () => {
    async function tabIntoBubble() {
      const user = userEvent.setup();
      render(
        <>
          <Header />
          <button type="button">after</button>
        </>,
      );
      const trigger = screen.getByRole("button", { name: "View changelog" });
      await user.tab(); // the logo's link
      await user.tab();
      expect(trigger).toHaveFocus();
      expect(trigger).toHaveAttribute("data-state", "instant-open");
      await user.tab();
      return { user, trigger };
    }

    it("moves from the trigger into the bubble and opens the changelog", async () => {
      const { user, trigger } = await tabIntoBubble();
      expect(document.activeElement).toHaveTextContent("View Full Changelog");
      expect(trigger).toHaveAttribute("data-state", "instant-open");
      await user.keyboard("{Enter}");
      expect(await screen.findByRole("dialog", { name: "Changelog" })).toBeInTheDocument();
      expect(trigger).toHaveAttribute("data-state", "instant-open");
    });

    it("keeps the bubble open going back to the trigger", async () => {
      const { user, trigger } = await tabIntoBubble();
      await user.tab({ shift: true });
      expect(trigger).toHaveFocus();
      expect(trigger).toHaveAttribute("data-state", "instant-open");
    });

    it("closes once focus leaves trigger and bubble", async () => {
      const { user, trigger } = await tabIntoBubble();
      await user.tab();
      expect(screen.getByRole("button", { name: "after" })).toHaveFocus();
      expect(trigger).toHaveAttribute("data-state", "closed");
    });

    it("closes on Escape in the bubble and gives the focus back to the trigger", async () => {
      const { user, trigger } = await tabIntoBubble();
      await user.keyboard("{Escape}");
      expect(trigger).toHaveAttribute("data-state", "closed");
      expect(trigger).toHaveFocus();
    });
  });

  it("lists every release in order in the changelog dialog", async () => {
    const { dialog } = await openChangelog();
    const headings = within(dialog).getAllByRole("heading", { level: 3 });
    expect(headings.map((h) => h.textContent)).toEqual([
      "Version 1.2.0 (2024-01-15)",
      "Version 1.1.0 (2024-01-14)",
      "Version 1.0.0 (2024-01-01)",
    ]);
    expect(headings.map((h) => h.nextElementSibling?.querySelectorAll("li").length)).toEqual([
      5, 7, 3,
    ]);
  });

  it.each([
    [
      "Close",
      async (user: ReturnType<typeof userEvent.setup>, dialog: HTMLElement) => {
        const [close] = within(dialog).getAllByRole("button", { name: "Close" });
        await user.click(close);
      },
    ],
    [
      "the corner control",
      async (user: ReturnType<typeof userEvent.setup>, dialog: HTMLElement) => {
        await user.click(dialog.querySelector<HTMLElement>('[data-slot="dialog-close"]')!);
      },
    ],
    ["Escape", async (user: ReturnType<typeof userEvent.setup>) => user.keyboard("{Escape}")],
    [
      "a press on the overlay",
      async (user: ReturnType<typeof userEvent.setup>) => {
        await user.click(document.querySelector<HTMLElement>('[data-slot="dialog-overlay"]')!);
      },
    ],
  ])("closes the changelog through %s", async (_, close) => {
    const { user, dialog } = await openChangelog();
    await close(user, dialog);
    expect(screen.queryByRole("dialog")).not.toBeInTheDocument();
  });
});
