import { afterEach, describe, expect, it } from "vitest";
import { storedZip, zipChunks } from "./zip";

type ZipEntry = {
  name: string;
  method: number;
  time: number;
  date: number;
  flags: number;
  text: string;
};

// Reads the local headers and the end record straight from the bytes.
function readZip(bytes: Uint8Array) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const entries: ZipEntry[] = [];
  let at = 0;
  while (view.getUint32(at, true) === 0x04034b50) {
    const flags = view.getUint16(at + 6, true);
    const size = view.getUint32(at + 18, true);
    const nameLength = view.getUint16(at + 26, true);
    const extraLength = view.getUint16(at + 28, true);
    const nameStart = at + 30;
    const dataStart = nameStart + nameLength + extraLength;
    entries.push({
      name: new TextDecoder().decode(bytes.subarray(nameStart, nameStart + nameLength)),
      method: view.getUint16(at + 8, true),
      time: view.getUint16(at + 10, true),
      date: view.getUint16(at + 12, true),
      flags,
      text: new TextDecoder().decode(bytes.subarray(dataStart, dataStart + size)),
    });
    at = dataStart + size;
  }
  const end = bytes.length - 22;
  return {
    entries,
    endSignature: view.getUint32(end, true),
    entryCount: view.getUint16(end + 10, true),
    commentLength: view.getUint16(end + 20, true),
  };
}

const bytesOf = async (blob: Blob) => new Uint8Array(await blob.arrayBuffer());

const dosTime = (hours: number, minutes: number, seconds: number) =>
  (hours << 11) | (minutes << 5) | (seconds >> 1);
const dosDate = (year: number, month: number, day: number) =>
  ((year - 1980) << 9) | (month << 5) | day;

describe("zipChunks", () => {
  const zoneAtStart = process.env.TZ;
  afterEach(() => {
    process.env.TZ = zoneAtStart;
  });

  // The dates are UTC whatever the machine's zone, on either side of a change of its offset.
  it.each([
    ["UTC", Date.UTC(2025, 11, 31, 23, 59, 59, 500), dosDate(2025, 12, 31), dosTime(23, 59, 58)],
    [
      "Pacific/Auckland",
      Date.UTC(2025, 11, 31, 23, 59, 59),
      dosDate(2025, 12, 31),
      dosTime(23, 59, 58),
    ],
    ["America/New_York", Date.UTC(2026, 0, 1, 2, 0, 1), dosDate(2026, 1, 1), dosTime(2, 0, 0)],
    // 01:30 UTC is 03:30 summer time; 01:30 local is still winter time in Berlin that night.
    ["Europe/Berlin", Date.UTC(2025, 2, 30, 1, 30, 0), dosDate(2025, 3, 30), dosTime(1, 30, 0)],
  ])(
    "stores each chunk uncompressed, named in order, dated in UTC (%s)",
    async (zone, at, date, time) => {
      process.env.TZ = zone;
      const blob = await zipChunks(['Business Name,Email\n"Zoë","z@x"\n', "second"], new Date(at));
      expect(blob.type).toBe("application/zip");
      const zip = readZip(await bytesOf(blob));
      expect(zip.entries).toEqual([
        {
          name: "processed_data_1.csv",
          method: 0,
          time,
          date,
          flags: 0,
          text: 'Business Name,Email\n"Zoë","z@x"\n',
        },
        {
          name: "processed_data_2.csv",
          method: 0,
          time,
          date,
          flags: 0,
          text: "second",
        },
      ]);
      expect(zip).toMatchObject({
        endSignature: 0x06054b50,
        entryCount: 2,
        commentLength: 0,
      });
    },
  );

  it("makes an archive without entries from no chunks", async () => {
    const zip = readZip(await bytesOf(await zipChunks([], new Date(0))));
    expect(zip).toEqual({
      entries: [],
      endSignature: 0x06054b50,
      entryCount: 0,
      commentLength: 0,
    });
  });
});

describe("storedZip", () => {
  // Other readers check the checksum and find the entries through the central directory.
  it("writes each entry's CRC-32 and a central directory where the end record points", () => {
    const bytes = storedZip([["a.csv", new TextEncoder().encode("123456789")]], new Date());
    const view = new DataView(bytes.buffer);
    expect(view.getUint32(14, true)).toBe(0xcbf43926);
    const end = bytes.length - 22;
    const central = view.getUint32(end + 16, true);
    expect(view.getUint32(central, true)).toBe(0x02014b50);
    expect(view.getUint32(central + 16, true)).toBe(0xcbf43926);
    expect(view.getUint32(central + 42, true)).toBe(0);
    expect(view.getUint32(end + 12, true)).toBe(end - central);
  });
});
