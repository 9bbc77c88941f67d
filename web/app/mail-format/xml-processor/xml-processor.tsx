import * as React from "react";

import {
  Accordion,
  AccordionContent,
  AccordionItem,
  AccordionTrigger,
} from "@/components/ui/accordion";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardHeader, CardTitle } from "@/components/ui/card";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Switch } from "@/components/ui/switch";
import { confirmRoomToWrite } from "@/lib/storage";
import { toast } from "@/lib/toast";
import { DownloadButtons } from "./download-buttons";
import { downloadBlob } from "./download";
import {
  addToHistory,
  clearHistory,
  collectKnownEmails,
  loadHistory,
  makeHistoryEntry,
  processedEmails,
  type XmlHistory,
} from "./history";
import { processFile, type RunProgress } from "./process-file";
import { chunkFileName, zipChunks, zipName } from "./zip";

function downloadCsvChunk(chunks: readonly string[], index: number) {
  downloadBlob(new Blob([chunks[index]], { type: "text/csv" }), chunkFileName(index));
}

type Results = { chunks: string[]; rowCount: number };
const noResults: Results = { chunks: [], rowCount: 0 };

const failed = (description: string) =>
  toast({ title: "Error", description, variant: "destructive" });

function progressText(progress: RunProgress): string {
  if (progress.phase === "parsing") return "Reading the file…";
  // Counts as the page writes them; a first locale-formatted number also costs the engine 15 ms.
  return `Processing rows: ${progress.done} of ${progress.total}`;
}

export function XmlProcessor() {
  const [file, setFile] = React.useState<File | null>(null);
  const [entriesPerFile, setEntriesPerFile] = React.useState(50);
  const [onlyNew, setOnlyNew] = React.useState(true);
  const [results, setResults] = React.useState<Results>(noResults);
  const [debug, setDebug] = React.useState("");
  // Nothing is read from storage until the card is mounted.
  const [history, setHistory] = React.useState<XmlHistory | null>(null);
  const [running, setRunning] = React.useState(false);
  const [progress, setProgress] = React.useState<RunProgress | null>(null);
  // A finished run merges with the history as it is then, not as it was when the run began.
  const historyRef = React.useRef(history);
  // eslint-disable-next-line react-hooks/refs -- read only by runs that finish after this render
  historyRef.current = history;
  const runningRef = React.useRef(false);
  // One archive is built at a time; a click meanwhile starts no other.
  const [zipping, setZipping] = React.useState(false);
  const zippingRef = React.useRef(false);

  // eslint-disable-next-line react-hooks/set-state-in-effect -- storage exists only after hydration
  React.useEffect(() => setHistory(loadHistory()), []);

  const chooseFile = (event: React.ChangeEvent<HTMLInputElement>) => {
    setFile(event.target.files?.[0] ?? null);
    setResults(noResults);
    setDebug("");
  };

  const processXml = async () => {
    if (!file) {
      failed("Please select a file first.");
      return;
    }
    if (runningRef.current) return;
    const known = collectKnownEmails(history?.records ?? []);
    const settings = { entriesPerFile, onlyNew, known };
    runningRef.current = true;
    setRunning(true);
    try {
      const outcome = await processFile(file, settings, setProgress);
      if (!outcome.ok) {
        failed(outcome.problem);
        return;
      }
      const { result } = outcome;
      setResults({ chunks: result.chunks, rowCount: result.rowCount });
      setDebug(result.debug);
      const entry = makeHistoryEntry(new Date(), file.name, result.chunks, result.fileEmails);
      let next: XmlHistory;
      try {
        await confirmRoomToWrite();
        next = addToHistory(historyRef.current ?? loadHistory(), entry);
      } catch (error) {
        console.error("Error processing XML:", error);
        failed("The results are ready, but the processing history could not be saved.");
        return;
      }
      setHistory(next);
      toast({
        title: "Success",
        description: `XML file processed successfully. ${result.newCount} new unique emails found.`,
      });
    } catch (error) {
      console.error("Error processing XML:", error);
      failed("Failed to process the XML file. Please check the file format.");
    } finally {
      runningRef.current = false;
      setRunning(false);
      setProgress(null);
    }
  };

  const downloadChunksAsZip = async (chunks: readonly string[]) => {
    if (zippingRef.current) return;
    zippingRef.current = true;
    setZipping(true);
    try {
      downloadBlob(await zipChunks(chunks, new Date()), zipName);
    } catch (error) {
      // The archive's format has no room for so many files or bytes.
      failed(error instanceof Error ? error.message : String(error));
    } finally {
      zippingRef.current = false;
      setZipping(false);
    }
  };

  const clearAll = async () => {
    let cleared: XmlHistory;
    try {
      await confirmRoomToWrite();
      cleared = clearHistory();
    } catch (error) {
      console.error("Error clearing history:", error);
      failed("The history was not cleared: the storage refused it.");
      return;
    }
    setHistory(cleared);
    setResults(noResults);
    setDebug("");
    toast({
      title: "History Cleared",
      description: "Processing history has been cleared.",
    });
  };

  return (
    <Card>
      <CardHeader>
        <div className="flex items-center justify-between">
          <CardTitle>XML Processor</CardTitle>
          <Button variant="outline" size="sm" onClick={() => void clearAll()}>
            Clear History
          </Button>
        </div>
      </CardHeader>
      <CardContent className="space-y-4">
        <div className="space-y-2">
          <Label htmlFor="file-upload">Upload XML File</Label>
          <Input id="file-upload" type="file" accept=".xml" onChange={chooseFile} />
        </div>
        <div className="space-y-2">
          <Label htmlFor="entries-per-file">Entries per file</Label>
          <Input
            id="entries-per-file"
            type="number"
            min={1}
            value={entriesPerFile}
            onChange={(event) => setEntriesPerFile(Number(event.target.value) || 0)}
          />
        </div>
        <div className="flex items-center space-x-2">
          <Switch id="only-new-emails" checked={onlyNew} onCheckedChange={setOnlyNew} />
          <Label htmlFor="only-new-emails">Only process new emails</Label>
        </div>
        <Button onClick={() => void processXml()} disabled={running}>
          Process XML
        </Button>
        {running && progress && (
          <p role="status" className="text-sm text-muted-foreground">
            {progressText(progress)}
          </p>
        )}
        {results.chunks.length > 0 && (
          <div className="space-y-4 [container-type:inline-size]">
            <p>Processed data files: {results.chunks.length}</p>
            <p>Total emails processed: {results.rowCount}</p>
            <DownloadButtons chunks={results.chunks} onDownload={downloadCsvChunk} />
            <Button
              className="w-full"
              disabled={zipping}
              onClick={() => void downloadChunksAsZip(results.chunks)}
            >
              Download All as ZIP
            </Button>
          </div>
        )}
        <Accordion type="single" collapsible className="w-full">
          <AccordionItem value="history">
            <AccordionTrigger>Processing History</AccordionTrigger>
            <AccordionContent>
              {history?.records.map((entry, index) => (
                <div key={String(entry.id) + ":" + index} className="border-b py-2">
                  <p className="font-semibold">{entry.fileName}</p>
                  <p className="text-sm text-muted-foreground">{entry.date}</p>
                  <p>Files: {entry.data.length}</p>
                  <p className="text-sm text-muted-foreground">
                    Unique emails: {processedEmails(entry).size}
                  </p>
                  <Button
                    size="sm"
                    className="mt-2"
                    disabled={zipping}
                    onClick={() => void downloadChunksAsZip(entry.data)}
                  >
                    Download All
                  </Button>
                </div>
              ))}
            </AccordionContent>
          </AccordionItem>
          <AccordionItem value="debug">
            <AccordionTrigger>Debug Information</AccordionTrigger>
            <AccordionContent>
              <pre className="whitespace-pre-wrap break-words font-mono text-xs">{debug}</pre>
            </AccordionContent>
          </AccordionItem>
        </Accordion>
      </CardContent>
    </Card>
  );
}
