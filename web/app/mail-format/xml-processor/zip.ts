import { crc32 } from "./crc32";
import { neverDue, runInSlices, timeSlices, type Slices } from "./time-slices";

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

type Entry = { name: Uint8Array; size: number; crc: number; offset: number };

// The fields a local and a central header share, from "version needed" to the extra length.
function writeCommon(view: DataView, at: number, entry: Entry, stamp: number) {
  view.setUint16(at, 20, true);
  view.setUint16(at + 2, 0, true); // flags
  view.setUint16(at + 4, 0, true); // stored
  view.setUint32(at + 6, stamp, true);
  view.setUint32(at + 10, entry.crc, true);
  view.setUint32(at + 14, entry.size, true);
  view.setUint32(at + 18, entry.size, true);
  view.setUint16(at + 22, entry.name.length, true);
  view.setUint16(at + 24, 0, true);
}

// Without the ZIP64 extension the end record counts entries in 16 bits and every size and
// offset is 32 bits wide.
const MAX_ENTRIES = 0xffff;
const MAX_BYTES = 0xffffffff;

// Pieces small enough to encode or check in well under a slice.
const PIECE = 1 << 18;

/** A file of the archive: its name and its bytes, in pieces. */
export type ZipFile = readonly [name: string, data: readonly Uint8Array[]];

const sizeOf = (data: ZipFile[1]) => data.reduce((total, piece) => total + piece.length, 0);

/**
 * A ZIP archive of the files, in order, stored uncompressed, each dated `at`. Pauses wherever
 * `due` says, between pieces of at most PIECE bytes.
 */
export function* storedZip(
  files: readonly ZipFile[],
  at: Date,
  due = neverDue,
): Generator<void, Uint8Array<ArrayBuffer>> {
  if (files.length > MAX_ENTRIES) {
    throw new RangeError(
      `A ZIP archive holds at most ${MAX_ENTRIES.toLocaleString()} files; this one would hold ${files.length.toLocaleString()}.`,
    );
  }
  const encoder = new TextEncoder();
  const names = files.map(([name]) => encoder.encode(name));
  const sizes = files.map(([, data]) => sizeOf(data));
  const size = sizes.reduce(
    (total, bytes, i) => total + LOCAL_HEADER + CENTRAL_HEADER + 2 * names[i].length + bytes,
    END_RECORD,
  );
  if (size > MAX_BYTES) {
    throw new RangeError(
      `A ZIP archive holds at most 4 GiB; these files would take ${size.toLocaleString()} bytes.`,
    );
  }
  const stamp = files.length > 0 ? dosDateTime(at) : 0;
  const out = new Uint8Array(size);
  const view = new DataView(out.buffer);
  const entries: Entry[] = [];
  let offset = 0;
  for (const [i, [, data]] of files.entries()) {
    const entry = { name: names[i], size: sizes[i], crc: 0, offset };
    let cursor = offset + LOCAL_HEADER + entry.name.length;
    for (const piece of data) {
      for (let from = 0; from < piece.length; from += PIECE) {
        const part = piece.subarray(from, from + PIECE);
        entry.crc = crc32(part, entry.crc);
        out.set(part, cursor);
        cursor += part.length;
        if (due()) yield;
      }
    }
    view.setUint32(offset, 0x04034b50, true);
    writeCommon(view, offset + 4, entry, stamp);
    out.set(entry.name, offset + LOCAL_HEADER);
    entries.push(entry);
    offset = cursor;
  }
  const centralStart = offset;
  for (const entry of entries) {
    view.setUint32(offset, 0x02014b50, true);
    view.setUint16(offset + 4, 20, true); // made by
    writeCommon(view, offset + 6, entry, stamp);
    view.setUint32(offset + 42, entry.offset, true);
    out.set(entry.name, offset + CENTRAL_HEADER);
    offset += CENTRAL_HEADER + entry.name.length;
  }
  view.setUint32(offset, 0x06054b50, true);
  view.setUint16(offset + 8, entries.length, true);
  view.setUint16(offset + 10, entries.length, true);
  view.setUint32(offset + 12, offset - centralStart, true);
  view.setUint32(offset + 16, centralStart, true);
  return out;
}

// Each chunk's UTF-8 bytes, in pieces cut between characters: the same bytes as in one piece.
function* chunkFiles(chunks: readonly string[], due: () => boolean): Generator<void, ZipFile[]> {
  const encoder = new TextEncoder();
  const files: ZipFile[] = [];
  for (const [i, text] of chunks.entries()) {
    const pieces: Uint8Array[] = [];
    for (let from = 0; from < text.length;) {
      let to = Math.min(from + PIECE, text.length);
      const last = text.charCodeAt(to - 1);
      if (to < text.length && last >= 0xd800 && last < 0xdc00) to--;
      pieces.push(encoder.encode(text.slice(from, to)));
      from = to;
      if (due()) yield;
    }
    files.push([chunkFileName(i), pieces]);
  }
  return files;
}

// One blob of the whole archive copies it in one long task; blobs of its parts are joined
// without a copy.
const BLOB_PART = 1 << 22;

// Entries are stored uncompressed, dated when the archive was asked for. The archive is built a
// slice at a time: tens of megabytes of CSV take the thread for seconds at once.
export function zipChunks(
  chunks: readonly string[],
  addedAt: Date,
  slices: Slices = timeSlices(),
): Promise<Blob> {
  const { due } = slices;
  const build = function* () {
    const bytes = yield* storedZip(yield* chunkFiles(chunks, due), addedAt, due);
    const parts: Blob[] = [];
    for (let from = 0; from < bytes.length; from += BLOB_PART) {
      parts.push(new Blob([bytes.subarray(from, from + BLOB_PART)]));
      if (due()) yield;
    }
    return new Blob(parts, { type: "application/zip" });
  };
  return runInSlices(build(), slices);
}
