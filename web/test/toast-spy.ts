// A spy on `toast` for every test of the calling file. It calls through to the real store, so a
// rendered toaster still shows what was raised, and it starts each test with no calls:
//
//   const toastSpy = spyOnToast();
//   ...
//   expect(toastSpy).toHaveBeenCalledWith({ title: "Error", ... });
import { beforeEach, vi } from "vitest";

import * as toasts from "@/lib/toast";

export function spyOnToast() {
  const spy = vi.fn(toasts.toast);
  // Spied again before each test, so a file that restores its mocks afterwards keeps the spy.
  beforeEach(() => {
    spy.mockClear();
    vi.spyOn(toasts, "toast").mockImplementation(spy);
  });
  return spy;
}
