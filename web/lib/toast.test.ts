import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

// Each test gets a fresh store, so ids start again from "1".
async function freshStore() {
  vi.resetModules();
  const mod = await import("@/lib/toast");
  const hook = renderHook(() => mod.useToastStore());
  const raise = (props: Parameters<typeof mod.toast>[0]) => {
    let handle!: ReturnType<typeof mod.toast>;
    act(() => {
      handle = mod.toast(props);
    });
    return handle;
  };
  return { mod, hook, raise, toasts: () => hook.result.current.toasts };
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe("toast store", () => {
  it("keeps only the newest toast and numbers ids from 1", async () => {
    const { raise, toasts } = await freshStore();
    const ids = [
      raise({ title: "First" }).id,
      raise({ title: "Second" }).id,
      raise({ title: "Third", variant: "destructive" }).id,
    ];
    expect(ids).toEqual(["1", "2", "3"]);
    expect(toasts()).toHaveLength(1);
    expect(toasts()[0]).toMatchObject({
      id: "3",
      title: "Third",
      variant: "destructive",
      open: true,
    });
  });

  it("keeps a dismissed record closed for 1,000,000 ms, then removes it", async () => {
    const { raise, toasts } = await freshStore();
    const handle = raise({ title: "Saved", description: "Done." });
    act(() => handle.dismiss());
    expect(toasts()).toMatchObject([{ id: handle.id, open: false }]);

    act(() => vi.advanceTimersByTime(999_999));
    expect(toasts()).toHaveLength(1);
    act(() => vi.advanceTimersByTime(1));
    expect(toasts()).toEqual([]);
  });

  it("schedules one removal per id however often it is dismissed", async () => {
    const { raise, hook } = await freshStore();
    const handle = raise({ title: "Once" });
    act(() => hook.result.current.dismiss(handle.id));
    const timers = vi.getTimerCount();
    act(() => hook.result.current.dismiss(handle.id));
    act(() => hook.result.current.dismiss());
    expect(vi.getTimerCount()).toBe(timers);
  });

  it("closes every toast when dismissed without an id", async () => {
    const { raise, hook, toasts } = await freshStore();
    raise({ title: "A" });
    act(() => hook.result.current.dismiss());
    expect(toasts().every((t) => t.open === false)).toBe(true);
  });

  it("drops a replaced record at once and its old timer leaves the new toast alone", async () => {
    const { raise, toasts } = await freshStore();
    const first = raise({ title: "Old" });
    act(() => first.dismiss());
    act(() => vi.advanceTimersByTime(500_000));
    raise({ title: "New" });
    expect(toasts().map((t) => t.title)).toEqual(["New"]);
    act(() => vi.advanceTimersByTime(500_000));
    expect(toasts().map((t) => t.title)).toEqual(["New"]);
  });

  it("updates the record on screen and ignores updates after removal", async () => {
    const { raise, toasts } = await freshStore();
    const handle = raise({ title: "Before" });
    act(() => handle.update({ title: "After" }));
    expect(toasts()[0]).toMatchObject({ id: handle.id, title: "After" });

    act(() => handle.dismiss());
    act(() => vi.advanceTimersByTime(1_000_000));
    act(() => handle.update({ title: "Ghost" }));
    expect(toasts()).toEqual([]);
  });

  it("dismisses through the record's onOpenChange(false) only", async () => {
    const { raise, toasts } = await freshStore();
    raise({ title: "Hi" });
    act(() => toasts()[0].onOpenChange?.(true));
    expect(toasts()[0].open).toBe(true);
    act(() => toasts()[0].onOpenChange?.(false));
    expect(toasts()[0].open).toBe(false);
  });
});
