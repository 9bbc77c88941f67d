import { act, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";
import { batchSize, DownloadButtons } from "./download-buttons";

afterEach(() => vi.useRealTimers());

const labels = () => screen.queryAllByRole("button").map((button) => button.textContent);
const files = (count: number) => Array.from({ length: count }, (_, i) => `file ${i}`);

describe("DownloadButtons", () => {
  it("adds the buttons of many files a batch a task, in order, and starts again for new files", async () => {
    vi.useFakeTimers();
    const onDownload = vi.fn();
    const chunks = files(batchSize * 2 + 5);
    const { rerender } = render(<DownloadButtons chunks={chunks} onDownload={onDownload} />);
    expect(labels()).toHaveLength(batchSize);
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(labels()).toHaveLength(batchSize * 2);
    await act(() => vi.runAllTimersAsync());
    expect(labels()).toEqual(chunks.map((_, i) => `Download File ${i + 1}`));

    vi.useRealTimers();
    await userEvent.click(screen.getByRole("button", { name: `Download File ${chunks.length}` }));
    expect(onDownload).toHaveBeenCalledWith(chunks, chunks.length - 1);

    const next = files(2);
    rerender(<DownloadButtons chunks={next} onDownload={onDownload} />);
    expect(labels()).toEqual(["Download File 1", "Download File 2"]);
  });
});
