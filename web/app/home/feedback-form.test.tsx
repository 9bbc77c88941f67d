import { act, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { badgeVariants } from "@/components/ui/badge";
import { spyOnToast } from "@/test/toast-spy";

import { FeedbackForm } from "./feedback-form";

const toastSpy = spyOnToast();
const fetchSpy = vi.fn<typeof fetch>();
const json = (body: unknown, status = 200) =>
  new Response(JSON.stringify(body), { status, headers: { "Content-Type": "application/json" } });
const homePage = "<!DOCTYPE html><html><body>home</body></html>";
// Whatever the engine says when the home page comes back where JSON was expected.
const parseMessage = (() => {
  try {
    JSON.parse(homePage);
    return "parsed";
  } catch (error) {
    return (error as Error).message;
  }
})();
const failed = (description: string) => ({ title: "Error", description, variant: "destructive" });

// Fake timers only where the delayed close is under test: waitFor cannot run on them.
function setup({ fakeTimers = false } = {}) {
  if (fakeTimers) {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    // Testing Library only advances fake timers that it recognises by this global.
    vi.stubGlobal("jest", { advanceTimersByTime: (ms: number) => vi.advanceTimersByTime(ms) });
  }
  const user = userEvent.setup(
    fakeTimers ? { advanceTimers: (ms) => vi.advanceTimersByTime(ms) } : {},
  );
  const view = render(<FeedbackForm />);
  const open = () => user.click(screen.getByRole("button", { name: "Provide Feedback" }));
  const nameField = () => screen.getByLabelText("Name");
  const descriptionField = () => screen.getByLabelText("Description");
  const send = async (name: string, description: string) => {
    await user.clear(nameField());
    await user.type(nameField(), name);
    await user.clear(descriptionField());
    await user.type(descriptionField(), description);
    await user.click(screen.getByRole("button", { name: "Submit Feedback" }));
    await act(async () => {});
  };
  return { user, view, open, nameField, descriptionField, send };
}

beforeEach(() => {
  vi.stubGlobal("fetch", fetchSpy);
  fetchSpy.mockReset();
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe("FeedbackForm", () => {
  it.each([
    ["bug", "destructive"],
    ["enhancement", "default"],
    ["help wanted", "outline"],
    ["documentation", "secondary"],
    ["question", "secondary"],
  ] as const)("confirms issue type %j with the %s badge", async (issueType, variant) => {
    fetchSpy.mockResolvedValue(json({ success: true, issueType, issue: { number: 42 } }));
    const { open, send } = setup();
    await open();
    await send(" Ann ", "It broke");

    expect(fetchSpy).toHaveBeenCalledWith("/api/feedback", {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: '{"name":" Ann ","description":"It broke"}',
    });
    await waitFor(() => expect(toastSpy).toHaveBeenCalledTimes(1));
    expect(toastSpy).toHaveBeenCalledWith({
      title: "Feedback Submitted",
      description: "Thank you for your feedback! Issue #42 has been created.",
    });
    expect(screen.getByText(issueType)).toHaveAttribute("class", badgeVariants({ variant }));
  });

  it.each([
    ["success false", () => json({ success: false, issueType: "bug" }), "Invalid response format"],
    [
      "no issueType",
      () => json({ success: true, issue: { number: 1 } }),
      "Invalid response format",
    ],
    ["500 with error", () => json({ error: "Quota hit" }, 500), "Quota hit"],
    ["500 without error", () => json({}, 500), "Failed to submit feedback"],
    // JSON that is no object reads as one without members.
    ["a JSON null", () => json(null), "Invalid response format"],
    ["500 with a JSON text", () => json("down", 500), "Failed to submit feedback"],
    ["500 with a page", () => new Response(homePage, { status: 500 }), parseMessage],
    ["the home page", () => new Response(homePage), parseMessage],
    ["no answer", () => Promise.reject(new TypeError("Load failed")), "Load failed"],
    [
      "a thrown non-error",
      // eslint-disable-next-line @typescript-eslint/prefer-promise-reject-errors -- the case itself
      () => Promise.reject("odd"),
      "There was a problem submitting your feedback. Please try again.",
    ],
  ])("on %s shows the error toast and keeps the texts", async (_, answer, description) => {
    fetchSpy.mockImplementation(async () => answer());
    const { open, send, nameField, descriptionField } = setup();
    await open();
    await send("Ann", "It broke");

    await waitFor(() => expect(toastSpy).toHaveBeenCalledWith(failed(description)));
    expect(console.error).toHaveBeenCalledWith("Error submitting feedback:", expect.anything());
    expect(nameField()).toHaveValue("Ann");
    expect(descriptionField()).toHaveValue("It broke");
    expect(nameField()).toBeEnabled();
    expect(screen.queryByText("bug")).toBeNull();
  });

  it.each([
    ["no issue", {}],
    ["an issue without a number", { issue: {} }],
    ["a null issue", { issue: null }],
  ])("confirms a success with %s without a number", async (_, extra) => {
    fetchSpy.mockResolvedValue(json({ success: true, issueType: "bug", ...extra }));
    const { open, send } = setup();
    await open();
    await send("Ann", "It broke");
    await waitFor(() =>
      expect(toastSpy).toHaveBeenCalledWith({
        title: "Feedback Submitted",
        description: "Thank you for your feedback!",
      }),
    );
    expect(screen.getByText("bug")).toBeInTheDocument();
  });

  it("sends nothing while a field is empty", async () => {
    const { user, open, nameField } = setup();
    await open();
    await user.type(nameField(), "Ann");
    await user.click(screen.getByRole("button", { name: "Submit Feedback" }));
    expect(fetchSpy).not.toHaveBeenCalled();
  });

  it("disables the form while sending and keeps the texts across a manual close", async () => {
    let answer!: (response: Response) => void;
    fetchSpy.mockReturnValue(new Promise((resolve) => (answer = resolve)));
    const { user, open, send, nameField, descriptionField } = setup();
    await open();
    await send("Ann", "Slow");
    const button = screen.getByRole("button", { name: "Submitting..." });
    expect(button).toBeDisabled();
    expect(button.querySelector(".animate-spin")).not.toBeNull();
    expect(nameField()).toBeDisabled();
    expect(descriptionField()).toBeDisabled();

    await act(async () => answer(new Response(homePage)));
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("dialog")).toBeNull();
    await open();
    expect(nameField()).toHaveValue("Ann");
    expect(descriptionField()).toHaveValue("Slow");
  });

  it("closes and empties 2000 ms after a success", async () => {
    fetchSpy.mockResolvedValue(json({ success: true, issueType: "bug", issue: { number: 7 } }));
    const { open, send, nameField } = setup({ fakeTimers: true });
    await open();
    await send("Ann", "Fine");
    act(() => vi.advanceTimersByTime(1999));
    expect(screen.getByRole("dialog")).toBeVisible();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.queryByRole("dialog")).toBeNull();
    await open();
    expect(nameField()).toHaveValue("");
    expect(screen.queryByText("bug")).toBeNull();
  });

  it("keeps a second submission's text when the first success's close comes due", async () => {
    fetchSpy.mockResolvedValueOnce(json({ success: true, issueType: "bug", issue: { number: 7 } }));
    let fail!: (error: Error) => void;
    fetchSpy.mockReturnValueOnce(new Promise((_, reject) => (fail = reject)));
    const { open, send, nameField } = setup({ fakeTimers: true });
    await open();
    await send("Ann", "First");
    await send("Ann", "Second");
    act(() => vi.advanceTimersByTime(5000));
    expect(screen.getByRole("dialog")).toBeVisible();

    await act(async () => fail(new TypeError("Load failed")));
    expect(toastSpy).toHaveBeenLastCalledWith(failed("Load failed"));
    expect(nameField()).toHaveValue("Ann");
    expect(screen.getByLabelText("Description")).toHaveValue("Second");
  });

  it("reopens empty when closed by hand before the close came due, and leaves new text alone", async () => {
    fetchSpy.mockResolvedValue(json({ success: true, issueType: "bug", issue: { number: 7 } }));
    const { user, open, send, nameField } = setup({ fakeTimers: true });
    await open();
    await send("Ann", "Fine");
    await user.keyboard("{Escape}");
    await open();
    expect(nameField()).toHaveValue("");
    expect(screen.queryByText("bug")).toBeNull();

    await user.type(nameField(), "Bea");
    act(() => vi.advanceTimersByTime(5000));
    expect(screen.getByRole("dialog")).toBeVisible();
    expect(nameField()).toHaveValue("Bea");
  });

  it("drops the pending close on unmount", async () => {
    fetchSpy.mockResolvedValue(json({ success: true, issueType: "bug", issue: { number: 7 } }));
    const { open, send, view } = setup({ fakeTimers: true });
    await open();
    await send("Ann", "Fine");
    expect(vi.getTimerCount()).toBeGreaterThan(0);
    view.unmount();
    // Whatever the dialog and the renderer leave for the next frame runs; the 2000 ms close must
    // be gone.
    act(() => vi.advanceTimersByTime(50));
    expect(vi.getTimerCount()).toBe(0);
  });
});
