import * as React from "react";
import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";

import { PasswordLock } from "@/components/password-lock";
import { spyOnToast } from "@/test/toast-spy";

vi.mock("virtual:tools-password", async () =>
  (await import("@/test/password-fixture")).pinnedToolsPassword("Quill719!"),
);

const toastSpy = spyOnToast();
const wrongToast = {
  title: "Incorrect Password",
  description: "Please try again.",
  variant: "destructive",
};

function setup() {
  const onUnlock = vi.fn();
  const user = userEvent.setup();
  render(<PasswordLock onUnlock={onUnlock} />);
  const field = screen.getByPlaceholderText("Enter password");
  const submit = async (text: string) => {
    await user.clear(field);
    await user.type(field, `${text}{Enter}`);
  };
  return { onUnlock, user, field, submit };
}

function GuardedPage({ withField }: { withField: boolean }) {
  const [open, setOpen] = React.useState(false);
  return (
    <main>
      {open ? (
        <>
          <div data-slot="card-title">Guarded</div>
          {withField && <input aria-label="First field" />}
        </>
      ) : (
        <PasswordLock onUnlock={() => setOpen(true)} />
      )}
    </main>
  );
}

describe("PasswordLock", () => {
  it.each([
    ["its first field", true, () => screen.getByLabelText("First field")],
    ["its heading without a field", false, () => screen.getByText("Guarded")],
  ])("gives way to the page's start: %s", async (_, withField, target) => {
    const user = userEvent.setup();
    render(<GuardedPage withField={withField} />);
    await user.type(screen.getByPlaceholderText("Enter password"), "Quill719!{Enter}");
    await screen.findByText("Guarded");
    await waitFor(() => expect(target()).toHaveFocus());
  });

  it("masks the field and unlocks on the exact password", async () => {
    const { onUnlock, field, submit } = setup();
    expect(field).toHaveAttribute("type", "password");
    await submit("Quill719!");
    await waitFor(() => expect(onUnlock).toHaveBeenCalledTimes(1));
    expect(toastSpy).not.toHaveBeenCalled();
    expect(field).toHaveValue("Quill719!");
  });

  it.each(["quill719!", "Quill719! ", " Quill719!", ""])(
    "refuses %j with the destructive toast and keeps the text",
    async (text) => {
      const { onUnlock, user, field } = setup();
      if (text) await user.type(field, text);
      await user.click(screen.getByRole("button", { name: "Unlock" }));
      await waitFor(() => expect(toastSpy).toHaveBeenCalledWith(wrongToast));
      expect(onUnlock).not.toHaveBeenCalled();
      expect(field).toHaveValue(text);
    },
  );

  it("still unlocks after ten wrong tries, and again on every right one", async () => {
    const { onUnlock, submit } = setup();
    for (let i = 0; i < 10; i++) {
      await submit(`wrong${i}`);
      await waitFor(() => expect(toastSpy).toHaveBeenCalledTimes(i + 1));
    }
    await submit("Quill719!");
    await waitFor(() => expect(onUnlock).toHaveBeenCalledTimes(1));
    await submit("Quill719!");
    await waitFor(() => expect(onUnlock).toHaveBeenCalledTimes(2));
    expect(toastSpy).toHaveBeenCalledTimes(10);
  });

  it("keeps the page where it is on submission", async () => {
    const { submit } = setup();
    const seen: boolean[] = [];
    const listener = (event: Event) => seen.push(event.defaultPrevented);
    document.addEventListener("submit", listener);
    await submit("nope");
    document.removeEventListener("submit", listener);
    expect(seen).toEqual([true]);
  });
});
