import { unzipSync } from "fflate";
import { crc32 as zlibCrc32 } from "node:zlib";
import { afterEach, describe, expect, it } from "vitest";
import { crc32 } from "./crc32";
import type { Slices } from "./time-slices";
import { storedZip, zipChunks, type ZipFile } from "./zip";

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
      const blob = await zipChunks(chunks, new Date(at));
      expect(blob.type).toBe("application/zip");
      const zip = readZip(await bytesOf(blob));
      expect(zip.entries).toEqual([
        { name: "processed_data_1.csv", compression: 0, dated },
        { name: "processed_data_2.csv", compression: 0, dated },
      ]);
      expect(zip.texts).toEqual(chunks);
    },
  );

  // Pausing at every piece: a character cut in two at a piece's end, or a CRC not carried from
  // one piece to the next, would show in the bytes.
  it("makes the same bytes however often it hands the thread back", async () => {
    const piece = 1 << 18;
    const chunks = ["a".repeat(piece - 1) + "😀" + "é".repeat(piece), "short", ""];
    const at = new Date(Date.UTC(2026, 0, 1));
    let pauses = 0;
    const everyPiece: Slices = {
      due: () => true,
      handBack: async () => void pauses++,
    };
    const sliced = await bytesOf(await zipChunks(chunks, at, everyPiece));
    const whole = await bytesOf(
      await zipChunks(chunks, at, { due: () => false, handBack: async () => {} }),
    );
    expect(pauses).toBeGreaterThan(4);
    expect(Buffer.compare(sliced, whole)).toBe(0);
    expect(readZip(sliced).texts).toEqual(chunks);
    const crc = new DataView(sliced.buffer).getUint32(14, true);
    expect(crc).toBe(zlibCrc32(chunks[0]));
  });

  it("makes an archive of the end record alone from no chunks", async () => {
    const bytes = await bytesOf(await zipChunks([], new Date(0)));
    expect(bytes).toHaveLength(22);
    expect(readZip(bytes)).toEqual({ entries: [], texts: [] });
  });
});

describe("storedZip", () => {
  const at = new Date(Date.UTC(2026, 0, 1));

  it("refuses more files than the end record can count", async () => {
    const files = Array.from({ length: 65_536 }, (): ZipFile => ["a", []]);
    expect(() => storedZip(files, at).next()).toThrow(
      "A ZIP archive holds at most 65,535 files; this one would hold 65,536.",
    );
    const counted = await zipChunks(Array<string>(65_535).fill(""), at);
    expect(readZip(await bytesOf(counted)).entries).toHaveLength(65_535);
  });

  it("refuses an archive its 32-bit sizes and offsets cannot reach, before reading a byte", () => {
    // Lengths alone: 4 GiB is never allocated.
    const half = new Uint8Array();
    Object.defineProperty(half, "length", { value: 2 ** 31 });
    expect(() =>
      storedZip(
        [
          ["a", [half]],
          ["b", [half]],
        ],
        at,
      ).next(),
    ).toThrow("A ZIP archive holds at most 4 GiB; these files would take 4,294,967,474 bytes.");
  });
});

describe("crc32", () => {
  it.each([[""], ["123456789"], ['Business Name,Email\n"Zoë","z@x"\n']])(
    "agrees with zlib's on %j, also carried from one piece to the next",
    (text) => {
      const bytes = new TextEncoder().encode(text);
      expect(crc32(bytes)).toBe(zlibCrc32(bytes));
      const cut = bytes.length >> 1;
      expect(crc32(bytes.subarray(cut), crc32(bytes.subarray(0, cut)))).toBe(zlibCrc32(bytes));
    },
  );
});
