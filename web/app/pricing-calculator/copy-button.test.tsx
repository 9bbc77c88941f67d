import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";
import { CopyButton } from "./copy-button";

afterEach(() => {
  Reflect.deleteProperty(document, "execCommand");
});

describe("CopyButton without the async clipboard", () => {
  it("copies the bare value through a selected stand-in and gives the focus back", async () => {
    const user = userEvent.setup();
    Object.defineProperty(navigator, "clipboard", { value: undefined, configurable: true });
    const selected: string[] = [];
    const execCommand = vi.fn((command: string) => {
      const holder = document.activeElement as HTMLTextAreaElement;
      selected.push(holder.value.slice(holder.selectionStart, holder.selectionEnd));
      return command === "copy";
    });
    Object.defineProperty(document, "execCommand", { value: execCommand, configurable: true });

    render(<CopyButton value={() => "170.4"} />);
    const button = screen.getByTitle("Copy to clipboard");
    await user.click(button);

    expect(execCommand).toHaveBeenCalledExactlyOnceWith("copy");
    expect(selected).toEqual(["170.4"]);
    expect(document.querySelector("textarea")).toBeNull();
    expect(button).toHaveFocus();
  });
});
