import { crc32 } from "./crc32";

export const zipName = "all_processed_data.zip";

export const chunkFileName = (index: number) => "processed_data_" + (index + 1) + ".csv";

const LOCAL_HEADER = 30;
const CENTRAL_HEADER = 46;
const END_RECORD = 22;

// DOS date and time, read from the UTC clock: two-second steps, years 1980 to 2107.
function dosDateTime(at: Date): number {
  const year = at.getUTCFullYear() - 1980;
  if (year < 0 || year > 127) throw new RangeError("a ZIP date lies between 1980 and 2107");
  return (
    ((year << 25) |
      ((at.getUTCMonth() + 1) << 21) |
      (at.getUTCDate() << 16) |
      (at.getUTCHours() << 11) |
      (at.getUTCMinutes() << 5) |
      (at.getUTCSeconds() >> 1)) >>>
    0
  );
}

type Entry = { name: Uint8Array; data: Uint8Array; crc: number; offset: number };

// The fields a local and a central header share, from "version needed" to the extra length.
function writeCommon(view: DataView, at: number, entry: Entry, stamp: number) {
  view.setUint16(at, 20, true);
  view.setUint16(at + 2, 0, true); // flags
  view.setUint16(at + 4, 0, true); // stored
  view.setUint32(at + 6, stamp, true);
  view.setUint32(at + 10, entry.crc, true);
  view.setUint32(at + 14, entry.data.length, true);
  view.setUint32(at + 18, entry.data.length, true);
  view.setUint16(at + 22, entry.name.length, true);
  view.setUint16(at + 24, 0, true);
}

// Without the ZIP64 extension the end record counts entries in 16 bits and every size and
// offset is 32 bits wide.
const MAX_ENTRIES = 0xffff;
const MAX_BYTES = 0xffffffff;

/** A ZIP archive of the files, in order, stored uncompressed, each dated `at`. */
export function storedZip(
  files: readonly [string, Uint8Array][],
  at: Date,
): Uint8Array<ArrayBuffer> {
  if (files.length > MAX_ENTRIES) {
    throw new RangeError(
      `A ZIP archive holds at most ${MAX_ENTRIES.toLocaleString()} files; this one would hold ${files.length.toLocaleString()}.`,
    );
  }
  const encoder = new TextEncoder();
  const names = files.map(([name]) => encoder.encode(name));
  const size = files.reduce(
    (total, [, data], i) =>
      total + LOCAL_HEADER + CENTRAL_HEADER + 2 * names[i].length + data.length,
    END_RECORD,
  );
  if (size > MAX_BYTES) {
    throw new RangeError(
      `A ZIP archive holds at most 4 GiB; these files would take ${size.toLocaleString()} bytes.`,
    );
  }
  const stamp = files.length > 0 ? dosDateTime(at) : 0;
  let offset = 0;
  const entries = files.map(([, data], i): Entry => {
    const entry = { name: names[i], data, crc: crc32(data), offset };
    offset += LOCAL_HEADER + entry.name.length + data.length;
    return entry;
  });
  const centralStart = offset;
  const out = new Uint8Array(size);
  const view = new DataView(out.buffer);
  for (const entry of entries) {
    view.setUint32(entry.offset, 0x04034b50, true);
    writeCommon(view, entry.offset + 4, entry, stamp);
    out.set(entry.name, entry.offset + LOCAL_HEADER);
    out.set(entry.data, entry.offset + LOCAL_HEADER + entry.name.length);
  }
  let cursor = centralStart;
  for (const entry of entries) {
    view.setUint32(cursor, 0x02014b50, true);
    view.setUint16(cursor + 4, 20, true); // made by
    writeCommon(view, cursor + 6, entry, stamp);
    view.setUint32(cursor + 42, entry.offset, true);
    out.set(entry.name, cursor + CENTRAL_HEADER);
    cursor += CENTRAL_HEADER + entry.name.length;
  }
  view.setUint32(cursor, 0x06054b50, true);
  view.setUint16(cursor + 8, entries.length, true);
  view.setUint16(cursor + 10, entries.length, true);
  view.setUint32(cursor + 12, cursor - centralStart, true);
  view.setUint32(cursor + 16, centralStart, true);
  return out;
}

// Entries are stored uncompressed, dated when the archive was asked for.
export function zipChunks(chunks: readonly string[], addedAt: Date): Blob {
  const encoder = new TextEncoder();
  const files = chunks.map((chunk, i): [string, Uint8Array] => [
    chunkFileName(i),
    encoder.encode(chunk),
  ]);
  return new Blob([storedZip(files, addedAt)], { type: "application/zip" });
}
