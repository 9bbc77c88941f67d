import JSZip from "jszip";

export const zipName = "all_processed_data.zip";

export const chunkFileName = (index: number) => "processed_data_" + (index + 1) + ".csv";

// Entries are stored uncompressed, dated when the archive was asked for (DOS time is UTC here).
export async function zipChunks(chunks: readonly string[], addedAt: Date): Promise<Blob> {
  const zip = new JSZip();
  chunks.forEach((chunk, i) => zip.file(chunkFileName(i), chunk, { date: addedAt }));
  const bytes = await zip.generateAsync({
    type: "uint8array",
    compression: "STORE",
  });
  return new Blob([bytes as Uint8Array<ArrayBuffer>], {
    type: "application/zip",
  });
}
