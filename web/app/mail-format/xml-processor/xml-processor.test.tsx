import { act, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { unzipSync } from "fflate";
import { afterEach, beforeEach, describe, expect, it, onTestFinished, vi } from "vitest";
import { toast } from "@/lib/toast";
import { standInHost } from "@/test/host-stand-in";
import { sheetText, fixtureFile, wideRowText } from "./test-files";
import { XmlProcessor } from "./xml-processor";

vi.mock("@/lib/toast", () => ({ toast: vi.fn() }));

const key = "xmlProcessorHistory";
const stored = () => JSON.parse(localStorage.getItem(key) ?? "null");
const entry = (id: number, emails: string[], extra = {}) => ({
  id: String(id),
  fileName: `run${id}.xml`,
  date: "1/2/2026, 3:04:05 PM",
  data: [],
  processedEmails: emails,
  ...extra,
});

const success = (count: number) => ({
  title: "Success",
  description: `XML file processed successfully. ${count} new unique emails found.`,
});
const failure = (description: string) => ({
  title: "Error",
  description,
  variant: "destructive",
});

let downloads: { name: string; blob: Blob }[];

beforeEach(() => {
  localStorage.clear();
  vi.mocked(toast).mockClear();
  downloads = [];
  const blobs = new Map<string, Blob>();
  URL.createObjectURL = (blob: Blob) => {
    const url = `blob:test/${blobs.size}`;
    blobs.set(url, blob);
    return url;
  };
  URL.revokeObjectURL = vi.fn();
  vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (
    this: HTMLAnchorElement,
  ) {
    downloads.push({ name: this.download, blob: blobs.get(this.href)! });
  });
});

afterEach(() => vi.restoreAllMocks());

function setup(history?: unknown) {
  if (history !== undefined) {
    localStorage.setItem(key, typeof history === "string" ? history : JSON.stringify(history));
  }
  const user = userEvent.setup();
  render(<XmlProcessor />);
  const choose = (file: File) => user.upload(screen.getByLabelText("Upload XML File"), file);
  const processButton = () => screen.getByRole("button", { name: "Process XML" });
  const process = async () => {
    await user.click(processButton());
    await waitFor(() => expect(processButton()).toBeEnabled());
  };
  const openHistory = async () => {
    await user.click(screen.getByRole("button", { name: "Processing History" }));
    return screen.getByRole("region", { name: "Processing History" });
  };
  return { user, choose, process, processButton, openHistory };
}

// A clock that only the archive's work moves: encoding 16 KiB or checking it takes it 1 ms.
let clock = 0;
let clockRuns = false;
const work = (length: number) => {
  if (clockRuns) clock += length / 16384;
};
vi.mock("./crc32", async (original) => {
  const { crc32 } = await original<typeof import("./crc32")>();
  return {
    crc32: (bytes: Uint8Array, before?: number) => {
      work(bytes.length);
      return crc32(bytes, before);
    },
  };
});

function archiveWorkClock() {
  clockRuns = true;
  onTestFinished(() => void (clockRuns = false));
  vi.spyOn(performance, "now").mockImplementation(() => clock);
  const { encode } = TextEncoder.prototype;
  vi.spyOn(TextEncoder.prototype, "encode").mockImplementation(function (this: TextEncoder, text) {
    work((text ?? "").length);
    return encode.call(this, text);
  });
}

// A 10 ms heartbeat on the page's clock: it beats at the first turn of the event loop 10 ms or
// more after its last beat, as a timer does. Gives a function that stops it and returns the
// longest time between two beats.
function heartbeat(): () => number {
  let last = performance.now();
  let longest = 0;
  let timer: ReturnType<typeof setTimeout>;
  const beat = () => {
    const now = performance.now();
    if (now - last >= 10) {
      longest = Math.max(longest, now - last);
      last = now;
    }
    timer = setTimeout(beat, 0);
  };
  timer = setTimeout(beat, 0);
  return () => {
    clearTimeout(timer);
    return Math.max(longest, performance.now() - last);
  };
}

const sheetFile = (name: string, count: number, offset = 0) =>
  new File([sheetText(count, offset)], name, { type: "text/xml" });

describe("XmlProcessor", () => {
  it("asks for a file first", async () => {
    const { user, processButton } = setup();
    await user.click(processButton());
    expect(toast).toHaveBeenCalledWith(failure("Please select a file first."));
    expect(localStorage.getItem(key)).toBeNull();
  });

  it("processes a file, offers its chunks and remembers the run", async () => {
    const { user, choose, process, openHistory } = setup();
    await choose(fixtureFile("sheet.xml"));
    await process();

    expect(screen.getByText("Processed data files: 1")).toBeInTheDocument();
    expect(screen.getByText("Total emails processed: 5")).toBeInTheDocument();
    expect(toast).toHaveBeenLastCalledWith(success(5));
    const text = localStorage.getItem(key)!;
    expect(JSON.stringify(JSON.parse(text))).toBe(text);
    const [first] = stored();
    expect(Object.keys(first)).toEqual(["id", "fileName", "date", "data", "processedEmails"]);
    expect(first).toMatchObject({
      fileName: "sheet.xml",
      processedEmails: expect.arrayContaining(["pies@joe.example"]),
    });

    await user.click(screen.getByRole("button", { name: "Download File 1" }));
    await user.click(screen.getByRole("button", { name: "Download All as ZIP" }));
    await waitFor(() => expect(downloads).toHaveLength(2));
    expect(downloads.map((d) => [d.name, d.blob.type])).toEqual([
      ["processed_data_1.csv", "text/csv"],
      ["all_processed_data.zip", "application/zip"],
    ]);
    expect(await downloads[0].blob.text()).toBe(first.data[0]);

    // The same file again: nothing new, no files, but the run is still remembered.
    await process();
    expect(toast).toHaveBeenLastCalledWith(success(0));
    expect(screen.queryByText(/Processed data files/)).toBeNull();
    const blocks = within(await openHistory()).getAllByText(/^Files: /);
    expect(blocks.map((b) => b.textContent)).toEqual(["Files: 0", "Files: 1"]);
    expect(within(blocks[0].parentElement!).getByText("Unique emails: 5")).toBeInTheDocument();
  });

  it("builds the archive a slice at a time, and one at a time", async () => {
    const { user, choose, process } = setup();
    await choose(new File([wideRowText(600)], "wide.xml", { type: "text/xml" }));
    await process();
    expect(screen.getByText("Processed data files: 12")).toBeInTheDocument();
    const zipButton = screen.getByRole("button", { name: "Download All as ZIP" });

    archiveWorkClock();
    const longestGap = heartbeat();
    await user.click(zipButton);
    await user.click(zipButton);
    await waitFor(() => expect(zipButton).toBeEnabled());
    expect(longestGap()).toBeLessThanOrEqual(100);
    vi.restoreAllMocks();
    expect(downloads.map((d) => d.name)).toEqual(["all_processed_data.zip"]);
    const archive = unzipSync(new Uint8Array(await downloads[0].blob.arrayBuffer()));
    const texts = Object.values(archive).map((bytes) => new TextDecoder().decode(bytes));
    expect(texts).toEqual(stored()[0].data);
  });

  it("says why an archive of more files than ZIP can count is not made", async () => {
    const { user, openHistory } = setup([entry(1, [], { data: Array(65_536).fill("x") })]);
    await user.click(within(await openHistory()).getByRole("button", { name: "Download All" }));
    await waitFor(() =>
      expect(toast).toHaveBeenLastCalledWith(
        failure("A ZIP archive holds at most 65,535 files; this one would hold 65,536."),
      ),
    );
    expect(downloads).toEqual([]);
  });

  it("uses entries per file and the switch as they are when the run starts", async () => {
    const { user, choose, process } = setup([entry(1, ["user0@firm.example"])]);
    const perFile = screen.getByLabelText("Entries per file");
    expect(perFile).toHaveValue(50);
    await user.clear(perFile);
    expect(perFile).toHaveValue(0);
    await user.type(perFile, "2");
    await user.click(screen.getByLabelText("Only process new emails"));
    await choose(sheetFile("five.xml", 5));
    await process();
    expect(screen.getByText("Processed data files: 3")).toBeInTheDocument();
    expect(screen.getByText("Total emails processed: 5")).toBeInTheDocument();
    expect(toast).toHaveBeenLastCalledWith(success(4));

    await choose(fixtureFile("sheet.xml"));
    expect(screen.queryByText(/Processed data files/)).toBeNull();
    await user.click(screen.getByRole("button", { name: "Debug Information" }));
    expect(screen.getByRole("region", { name: "Debug Information" })).toHaveTextContent(/^$/);
  });

  it("forgets the addresses of the entry that the eleventh run pushes out", async () => {
    const ten = Array.from({ length: 10 }, (_, i) => entry(10 - i, [`user${9 - i}@firm.example`]));
    const { choose, process } = setup(ten);
    await choose(sheetFile("new.xml", 1, 100));
    await process();
    expect(stored().map((e: { fileName: string }) => e.fileName)).toEqual([
      "new.xml",
      ...ten.slice(0, 9).map((e) => e.fileName),
    ]);
    await choose(sheetFile("old.xml", 10));
    await process();
    expect(toast).toHaveBeenLastCalledWith(success(1));
  });

  it("keeps entries of the wrong form in place without showing or using them", async () => {
    const good = entry(5, ["user0@firm.example"], { data: ["x"] });
    const bad = ["junk", 7, null, { fileName: "no-date.xml", data: [] }, { ...good, data: "x" }];
    const { choose, process, openHistory } = setup([good, ...bad]);
    const region = await openHistory();
    expect(within(region).getAllByText(/^Files: /)).toHaveLength(1);

    await choose(sheetFile("two.xml", 2));
    await process();
    expect(toast).toHaveBeenLastCalledWith(success(1));
    const after = stored();
    expect(after.slice(1)).toEqual([good, ...bad]);
    expect(after[0].fileName).toBe("two.xml");
  });

  it("starts empty on unreadable stored text, backs it up and replaces it on the next run", async () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const { choose, process } = setup("[{not json");
    await waitFor(() =>
      expect(error).toHaveBeenCalledWith("Error loading history:", expect.anything()),
    );
    const backup = Object.keys(localStorage).find((k) => k.startsWith(key + ".backup-"));
    expect(localStorage.getItem(backup!)).toBe("[{not json");

    await choose(sheetFile("one.xml", 1));
    await process();
    expect(stored().map((e: { fileName: string }) => e.fileName)).toEqual(["one.xml"]);
  });

  it.each([
    ["malformed.xml", "The file is not well-formed XML"],
    ["empty.xml", "The file is empty."],
    ["entities.xml", "The file declares entities, which are not read."],
  ])("reports %s and loses nothing", async (name, problem) => {
    const history = [entry(1, ["a@b.example"])];
    const { choose, process } = setup(history);
    await choose(fixtureFile(name));
    await process();
    expect(toast).toHaveBeenLastCalledWith(failure(expect.stringContaining(problem)));
    expect(stored()).toEqual(history);
  });

  it("says the run was not remembered when wrong-form entries fill every place ahead of it", async () => {
    const junk = Array(10).fill("junk");
    const { choose, process, openHistory } = setup(junk);
    vi.spyOn(console, "error").mockImplementation(() => {});
    await choose(sheetFile("one.xml", 1));
    await process();
    expect(toast).toHaveBeenLastCalledWith(
      failure("The results are ready, but the processing history could not be saved."),
    );
    expect(screen.getByText("Processed data files: 1")).toBeInTheDocument();
    expect(stored()).toEqual(junk);
    expect(within(await openHistory()).queryByText(/^Files: /)).toBeNull();
  });

  it("shows the results but keeps the stored history when the write is refused", async () => {
    const history = [entry(1, ["a@b.example"])];
    const { choose, process, openHistory } = setup(history);
    vi.spyOn(console, "error").mockImplementation(() => {});
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("full", "QuotaExceededError");
    });
    await choose(sheetFile("big.xml", 3));
    await process();
    expect(toast).toHaveBeenLastCalledWith(
      failure("The results are ready, but the processing history could not be saved."),
    );
    expect(screen.getByText("Processed data files: 1")).toBeInTheDocument();
    expect(stored()).toEqual(history);
    expect(within(await openHistory()).getAllByText(/^Files: /)).toHaveLength(1);
  });

  it("runs one file at a time and merges with the history as it is when the run ends", async () => {
    const { user, choose, processButton } = setup([entry(1, ["a@b.example"])]);
    let release!: () => void;
    const slow = sheetFile("slow.xml", 2);
    const bytes = slow.arrayBuffer();
    slow.arrayBuffer = () => new Promise((resolve) => (release = () => resolve(bytes)));
    await choose(slow);
    await user.click(processButton());
    expect(processButton()).toBeDisabled();

    await user.click(screen.getByRole("button", { name: "Clear History" }));
    expect(localStorage.getItem(key)).toBeNull();
    await act(async () => release());
    await waitFor(() => expect(processButton()).toBeEnabled());
    expect(stored().map((e: { fileName: string }) => e.fileName)).toEqual(["slow.xml"]);
  });

  it("clears the history, the results and the debug text", async () => {
    const { user, choose, process, openHistory } = setup([entry(1, ["a@b.example"])]);
    await choose(sheetFile("one.xml", 1));
    await process();
    await user.click(screen.getByRole("button", { name: "Clear History" }));
    expect(localStorage.getItem(key)).toBeNull();
    expect(toast).toHaveBeenLastCalledWith({
      title: "History Cleared",
      description: "Processing history has been cleared.",
    });
    expect(screen.queryByText(/Processed data files/)).toBeNull();
    expect(within(await openHistory()).queryByText(/^Files: /)).toBeNull();
  });

  it("keeps the history, the results and the debug text when the disk is full", async () => {
    const history = [entry(1, ["a@b.example"])];
    const { user, choose, process, openHistory } = setup(history);
    await choose(sheetFile("one.xml", 1));
    await process();
    vi.spyOn(console, "error").mockImplementation(() => {});
    const host = standInHost({ room: false });
    try {
      await user.click(screen.getByRole("button", { name: "Clear History" }));
    } finally {
      host.restore();
    }
    expect(toast).toHaveBeenLastCalledWith(
      failure("The history was not cleared: the storage refused it."),
    );
    expect(stored()).toHaveLength(2);
    expect(screen.getByText("Processed data files: 1")).toBeInTheDocument();
    expect(within(await openHistory()).getAllByText(/^Files: /)).toHaveLength(2);
  });
});
