import { declaresEntities } from "./declared-entities";
import { decodeText } from "./decode-text";
import { processRows, type RunOptions, type RunResult } from "./process-rows";
import { parseSpreadsheet } from "./spreadsheet";

export type RunProgress = { phase: "parsing" } | { phase: "rows"; done: number; total: number };

export type FileRun = { ok: true; result: RunResult } | { ok: false; problem: string };

const largeFile = 1 << 20;

// Parsing blocks the thread, so let the page paint its status first. A hidden window gets no
// frames, so the wait is bounded.
function paint(): Promise<void> {
  return new Promise((resolve) => {
    if (typeof requestAnimationFrame === "function") {
      requestAnimationFrame(() => setTimeout(resolve, 0));
    }
    setTimeout(resolve, 100);
  });
}

export async function processFile(
  file: Blob,
  options: RunOptions,
  onProgress?: (progress: RunProgress) => void,
): Promise<FileRun> {
  let bytes: Uint8Array;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch {
    return { ok: false, problem: "The file could not be read." };
  }
  return processBytes(bytes, options, onProgress);
}

export async function processBytes(
  bytes: Uint8Array,
  options: RunOptions,
  onProgress?: (progress: RunProgress) => void,
): Promise<FileRun> {
  const text = decodeText(bytes);
  if (declaresEntities(text)) {
    return { ok: false, problem: "The file declares entities, which are not read." };
  }
  if (onProgress && bytes.length > largeFile) {
    onProgress({ phase: "parsing" });
    await paint();
  }
  const parsed = parseSpreadsheet(text);
  if (!parsed.ok) return parsed;
  const result = await processRows(
    parsed.sheet,
    options,
    onProgress && ((done, total) => onProgress({ phase: "rows", done, total })),
  );
  return { ok: true, result };
}
