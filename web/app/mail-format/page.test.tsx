import { act, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { toast } from "@/lib/toast";
import MailFormatPage from "./page";

vi.mock("@/lib/toast", () => ({ toast: vi.fn() }));

const copied = {
  title: "Copied to Clipboard",
  description: "The formatted address has been copied to your clipboard.",
};

function setup() {
  const user = userEvent.setup();
  let settle!: { resolve: () => void; reject: (error: Error) => void };
  const writeText = vi.fn(
    () => new Promise<void>((resolve, reject) => (settle = { resolve, reject })),
  );
  Object.defineProperty(navigator, "clipboard", {
    value: { writeText },
    configurable: true,
  });
  render(<MailFormatPage />);
  const copy = () => user.click(screen.getByRole("button", { name: "Copy to Clipboard" }));
  return { user, writeText, copy, settle: () => settle };
}

beforeEach(() => vi.mocked(toast).mockClear());

describe("MailFormatPage", () => {
  it("formats the address as it is typed", async () => {
    const { user } = setup();
    const box = screen.getByRole("textbox", { name: "Formatted Address" });
    expect(box).toHaveValue("");
    for (const [label, text] of [
      ["Name", "Ann Lee"],
      ["Company (Optional)", "  "],
      ["Street Address 1", "1 Main St"],
      ["City", "Springfield"],
      ["ZIP/Postal Code", "62701"],
      ["Country", "USA"],
    ]) {
      await user.type(screen.getByLabelText(label), text);
    }
    expect(box).toHaveValue("Ann Lee\n  \n1 Main St\nSpringfield,  62701\nUSA");
    expect(screen.getByLabelText("State/Province")).toHaveAttribute("name", "state");
  });

  it("says it copied only once the clipboard has taken the text", async () => {
    const { user, writeText, copy, settle } = setup();
    await user.type(screen.getByLabelText("Name"), "Ann");
    await copy();
    expect(writeText).toHaveBeenCalledWith("Ann");
    expect(toast).not.toHaveBeenCalled();
    await act(async () => settle().resolve());
    expect(toast).toHaveBeenCalledWith(copied);
  });

  it("reports a refused clipboard write", async () => {
    const { copy, settle } = setup();
    await copy();
    await act(async () => settle().reject(new Error("denied")));
    expect(toast).toHaveBeenCalledTimes(1);
    expect(toast).toHaveBeenCalledWith(expect.objectContaining({ variant: "destructive" }));
  });
});
