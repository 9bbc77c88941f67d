import { useState } from "react";
import { Clock, Pause, Play, RotateCcw } from "lucide-react";

import { Button } from "@/components/ui/button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/ui/tabs";
import { formatElapsed } from "./stopwatch";
import { useStopwatch } from "./use-stopwatch";

const sampleHistory = [
  { title: "Task Description", duration: "00:45:30", time: "Today, 2:30 PM" },
  { title: "Another Task", duration: "01:30:00", time: "Today, 10:15 AM" },
];

export default function TimeTrackingPage() {
  const stopwatch = useStopwatch();
  const [description, setDescription] = useState("");

  const reset = () => {
    stopwatch.reset();
    setDescription("");
  };

  return (
    <div className="container mx-auto py-6">
      <Card>
        <CardHeader>
          <CardTitle>Time Tracking</CardTitle>
          <CardDescription>Track time spent on tasks and projects</CardDescription>
        </CardHeader>
        <CardContent>
          <Tabs defaultValue="timer" className="w-full">
            <TabsList className="grid w-full grid-cols-2">
              <TabsTrigger value="timer">Timer</TabsTrigger>
              <TabsTrigger value="history">History</TabsTrigger>
            </TabsList>
            <TabsContent value="timer" className="mt-4 space-y-4">
              <div className="text-center font-mono text-6xl tabular-nums">
                {formatElapsed(stopwatch.elapsedSeconds)}
              </div>
              <div className="flex justify-center gap-2">
                <Button
                  variant={stopwatch.isRunning ? "destructive" : "default"}
                  onClick={stopwatch.toggle}
                  className="w-32"
                >
                  {stopwatch.isRunning ? (
                    <>
                      <Pause className="h-4 w-4" />
                      Pause
                    </>
                  ) : (
                    <>
                      <Play className="h-4 w-4" />
                      Start
                    </>
                  )}
                </Button>
                <Button variant="outline" onClick={reset} className="w-32">
                  <RotateCcw className="h-4 w-4" />
                  Reset
                </Button>
              </div>
              <div className="space-y-2">
                <Label htmlFor="description">Description</Label>
                <Input
                  id="description"
                  placeholder="What are you working on?"
                  value={description}
                  onChange={(e) => setDescription(e.target.value)}
                />
              </div>
            </TabsContent>
            <TabsContent value="history" className="mt-4 space-y-4">
              {sampleHistory.map((row) => (
                <div key={row.title} className="rounded-lg border p-4">
                  <div className="flex items-center gap-4">
                    <Clock className="h-5 w-5 text-muted-foreground" />
                    <div className="flex-1">
                      <p className="text-sm font-medium leading-none">{row.title}</p>
                      <p className="mt-1 text-sm text-muted-foreground">{row.duration}</p>
                    </div>
                    <div className="text-sm text-muted-foreground">{row.time}</div>
                  </div>
                </div>
              ))}
            </TabsContent>
          </Tabs>
        </CardContent>
      </Card>
    </div>
  );
}
