import * as React from "react";

import { Button } from "@/components/ui/button";
import { cn } from "@/lib/utils";
import { downloadColumns } from "./download-columns";

// Rows in rows make tens of thousands of files, and their buttons all at once hold the page for
// seconds: they come a batch a task, each batch a grid of its own that is not rendered again. A
// batch fills whole rows at one to four columns, so the grids read as one.
export const batchSize = 600;

type BatchProps = {
  fileCount: number;
  start: number;
  columns: string;
  onDownload: (index: number) => void;
};

const ButtonBatch = React.memo(function ButtonBatch({
  fileCount,
  start,
  columns,
  onDownload,
}: BatchProps) {
  const end = Math.min(start + batchSize, fileCount);
  const buttons = [];
  for (let index = start; index < end; index++) {
    buttons.push(
      <Button key={index} onClick={() => onDownload(index)}>
        Download File {index + 1}
      </Button>,
    );
  }
  return <div className={cn("grid gap-2", columns)}>{buttons}</div>;
});

export function DownloadButtons({
  chunks,
  onDownload,
}: {
  chunks: readonly string[];
  onDownload: (chunks: readonly string[], index: number) => void;
}) {
  const [shown, setShown] = React.useState({ chunks, count: batchSize });
  const count = shown.chunks === chunks ? shown.count : batchSize;
  React.useEffect(() => {
    if (count >= chunks.length) return;
    const timer = setTimeout(() => setShown({ chunks, count: count + batchSize }), 0);
    return () => clearTimeout(timer);
  }, [chunks, count]);
  const download = React.useCallback(
    (index: number) => onDownload(chunks, index),
    [chunks, onDownload],
  );

  const columns = downloadColumns(chunks.length);
  const batches = [];
  for (let start = 0; start < Math.min(count, chunks.length); start += batchSize) {
    batches.push(
      <ButtonBatch
        key={start}
        fileCount={chunks.length}
        start={start}
        columns={columns}
        onDownload={download}
      />,
    );
  }
  return <div className="space-y-2">{batches}</div>;
}
