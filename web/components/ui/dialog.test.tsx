import * as React from "react";
import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";

import { Dialog, DialogContent, DialogTitle } from "@/components/ui/dialog";

function Opener({ removeOnOpen = false }: { removeOnOpen?: boolean }) {
  const [open, setOpen] = React.useState(false);
  return (
    <>
      {!(removeOnOpen && open) && <button onClick={() => setOpen(true)}>Open</button>}
      <button>Elsewhere</button>
      <Dialog open={open} onOpenChange={setOpen}>
        <DialogContent aria-describedby={undefined}>
          <DialogTitle>Title</DialogTitle>
          <button onClick={() => setOpen(false)}>Done</button>
        </DialogContent>
      </Dialog>
    </>
  );
}

describe("DialogContent", () => {
  it.each([
    ["Escape", (user: ReturnType<typeof userEvent.setup>) => user.keyboard("{Escape}")],
    ["its close control", (user) => user.click(screen.getByRole("button", { name: "Close" }))],
    ["the page's own button", (user) => user.click(screen.getByRole("button", { name: "Done" }))],
    [
      "a press on the overlay",
      (user) => user.click(document.querySelector("[data-slot=dialog-overlay]")!),
    ],
  ])("gives focus back to the control that opened it after %s", async (_, close) => {
    const user = userEvent.setup();
    render(<Opener />);
    const opener = screen.getByRole("button", { name: "Open" });
    await user.click(opener);
    await screen.findByRole("dialog");
    expect(opener).not.toHaveFocus();
    await close(user);
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    await waitFor(() => expect(opener).toHaveFocus());
  });

  it("leaves focus alone when the opener has left the page", async () => {
    const user = userEvent.setup();
    render(<Opener removeOnOpen />);
    await user.click(screen.getByRole("button", { name: "Open" }));
    await screen.findByRole("dialog");
    await user.keyboard("{Escape}");
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(screen.getByRole("button", { name: "Elsewhere" })).not.toHaveFocus();
  });

  it.each([
    ["the right button", "[MouseRight]", false],
    ["the middle button", "[MouseMiddle]", false],
    ["Control and the primary button", "[MouseLeft]", true],
  ])(
    "stays open, focus in the panel, after a press of %s on the overlay",
    async (_, keys, ctrl) => {
      const user = userEvent.setup();
      render(<Opener />);
      await user.click(screen.getByRole("button", { name: "Open" }));
      const done = await screen.findByRole("button", { name: "Done" });
      done.focus();
      const overlay = document.querySelector("[data-slot=dialog-overlay]")!;
      if (ctrl) await user.keyboard("{Control>}");
      await user.pointer({ keys, target: overlay });
      if (ctrl) await user.keyboard("{/Control}");
      expect(screen.getByRole("dialog")).toBeInTheDocument();
      expect(done).toHaveFocus();
    },
  );
});
