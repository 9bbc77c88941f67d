// With the tools password configured empty, the empty submission is the right one.
import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, it, vi } from "vitest";

import { PasswordLock } from "@/components/password-lock";
import { spyOnToast } from "@/test/toast-spy";

vi.mock("virtual:tools-password", async () =>
  (await import("@/test/password-fixture")).pinnedToolsPassword(""),
);

const toastSpy = spyOnToast();

it("unlocks on an empty submission and refuses any text", async () => {
  const onUnlock = vi.fn();
  const user = userEvent.setup();
  render(<PasswordLock onUnlock={onUnlock} />);
  await user.click(screen.getByRole("button", { name: "Unlock" }));
  await waitFor(() => expect(onUnlock).toHaveBeenCalledTimes(1));
  await user.type(screen.getByPlaceholderText("Enter password"), " {Enter}");
  await waitFor(() => expect(toastSpy).toHaveBeenCalledTimes(1));
  expect(onUnlock).toHaveBeenCalledTimes(1);
});
