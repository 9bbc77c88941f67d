import { unzipSync } from "fflate";
import { crc32 as zlibCrc32 } from "node:zlib";
import { afterEach, describe, expect, it } from "vitest";
import { crc32 } from "./crc32";
import { storedZip, zipChunks } from "./zip";

const pad = (n: number) => String(n).padStart(2, "0");

// The archive as another reader finds it through its central directory. That reader turns the
// DOS date and time fields into a date in the machine's zone, so its local fields are theirs.
function readZip(bytes: Uint8Array) {
  const entries: { name: string; compression: number; dated: string }[] = [];
  const files = unzipSync(bytes, {
    filter: ({ name, compression, mtime }) => {
      const d = new Date(mtime);
      const dated = `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())} ${pad(d.getHours())}:${pad(d.getMinutes())}:${pad(d.getSeconds())}`;
      entries.push({ name, compression, dated });
      return true;
    },
  });
  const texts = Object.values(files).map((data) => new TextDecoder().decode(data));
  return { entries, texts };
}

const bytesOf = async (blob: Blob) => new Uint8Array(await blob.arrayBuffer());

describe("zipChunks", () => {
  const zoneAtStart = process.env.TZ;
  afterEach(() => {
    process.env.TZ = zoneAtStart;
  });

  // The dates are UTC whatever the machine's zone, on either side of a change of its offset.
  it.each([
    ["UTC", Date.UTC(2025, 11, 31, 23, 59, 59, 500), "2025-12-31 23:59:58"],
    ["Pacific/Auckland", Date.UTC(2025, 11, 31, 23, 59, 59), "2025-12-31 23:59:58"],
    ["America/New_York", Date.UTC(2026, 0, 1, 2, 0, 1), "2026-01-01 02:00:00"],
    // 01:30 UTC is 03:30 summer time; 01:30 local is still winter time in Berlin that night.
    ["Europe/Berlin", Date.UTC(2025, 2, 30, 1, 30, 0), "2025-03-30 01:30:00"],
  ])(
    "stores each chunk uncompressed, named in order, dated in UTC (%s)",
    async (zone, at, dated) => {
      process.env.TZ = zone;
      const chunks = ['Business Name,Email\n"Zoë","z@x"\n', "second"];
      const blob = zipChunks(chunks, new Date(at));
      expect(blob.type).toBe("application/zip");
      const zip = readZip(await bytesOf(blob));
      expect(zip.entries).toEqual([
        { name: "processed_data_1.csv", compression: 0, dated },
        { name: "processed_data_2.csv", compression: 0, dated },
      ]);
      expect(zip.texts).toEqual(chunks);
    },
  );

  it("makes an archive of the end record alone from no chunks", async () => {
    const bytes = await bytesOf(zipChunks([], new Date(0)));
    expect(bytes).toHaveLength(22);
    expect(readZip(bytes)).toEqual({ entries: [], texts: [] });
  });
});

describe("storedZip", () => {
  const at = new Date(Date.UTC(2026, 0, 1));

  it("refuses more files than the end record can count", () => {
    const files = Array.from({ length: 65_536 }, (): [string, Uint8Array] => [
      "a",
      new Uint8Array(),
    ]);
    expect(() => storedZip(files, at)).toThrow(
      "A ZIP archive holds at most 65,535 files; this one would hold 65,536.",
    );
    expect(readZip(storedZip(files.slice(1), at)).entries).toHaveLength(65_535);
  });

  it("refuses an archive its 32-bit sizes and offsets cannot reach, before reading a byte", () => {
    // Lengths alone: 4 GiB is never allocated.
    const half = new Uint8Array();
    Object.defineProperty(half, "length", { value: 2 ** 31 });
    expect(() =>
      storedZip(
        [
          ["a", half],
          ["b", half],
        ],
        at,
      ),
    ).toThrow("A ZIP archive holds at most 4 GiB; these files would take 4,294,967,474 bytes.");
  });
});

describe("crc32", () => {
  it.each([[""], ["123456789"], ['Business Name,Email\n"Zoë","z@x"\n']])(
    "agrees with zlib's on %j",
    (text) => {
      const bytes = new TextEncoder().encode(text);
      expect(crc32(bytes)).toBe(zlibCrc32(bytes));
    },
  );
});
