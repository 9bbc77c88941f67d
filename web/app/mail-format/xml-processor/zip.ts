import { strToU8, zipSync, type Zippable } from "fflate";

export const zipName = "all_processed_data.zip";

export const chunkFileName = (index: number) => "processed_data_" + (index + 1) + ".csv";

// The writer takes DOS times from local-time getters, and the archive's are UTC: the moment
// whose local clock reads what the UTC clock read at `at`.
function localClockReadingUtc(at: Date): Date {
  const shifted = new Date(at.getTime() + at.getTimezoneOffset() * 60_000);
  // Across a change of the zone's offset the shifted moment has the other one.
  return new Date(at.getTime() + shifted.getTimezoneOffset() * 60_000);
}

// Entries are stored uncompressed, dated when the archive was asked for (DOS time is UTC here).
export function zipChunks(chunks: readonly string[], addedAt: Date): Promise<Blob> {
  const mtime = localClockReadingUtc(addedAt);
  const files: Zippable = {};
  chunks.forEach((chunk, i) => {
    files[chunkFileName(i)] = [strToU8(chunk), { level: 0, mtime }];
  });
  return Promise.resolve(new Blob([zipSync(files)], { type: "application/zip" }));
}
