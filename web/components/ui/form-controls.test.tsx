import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";

import { Label } from "@/components/ui/label";
import {
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
} from "@/components/ui/select";
import { Switch } from "@/components/ui/switch";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/ui/tabs";

describe("form controls", () => {
  it("toggles a Switch through the Label that names it", async () => {
    const onCheckedChange = vi.fn();
    render(
      <>
        <Switch id="only-new" defaultChecked onCheckedChange={onCheckedChange} />
        <Label htmlFor="only-new">Only process new emails</Label>
      </>,
    );
    const toggle = screen.getByRole("switch", { name: "Only process new emails" });
    expect(toggle).toHaveAttribute("data-state", "checked");
    await userEvent.click(screen.getByText("Only process new emails"));
    expect(toggle).toHaveAttribute("data-state", "unchecked");
    expect(onCheckedChange).toHaveBeenCalledWith(false);
  });

  it("keeps only the active tab's panel in the document", async () => {
    render(
      <Tabs defaultValue="timer">
        <TabsList>
          <TabsTrigger value="timer">Timer</TabsTrigger>
          <TabsTrigger value="history">History</TabsTrigger>
        </TabsList>
        <TabsContent value="timer">Clock</TabsContent>
        <TabsContent value="history">Past runs</TabsContent>
      </Tabs>,
    );
    expect(screen.getByText("Clock")).toBeInTheDocument();
    expect(screen.queryByText("Past runs")).not.toBeInTheDocument();
    await userEvent.click(screen.getByRole("tab", { name: "History" }));
    expect(screen.queryByText("Clock")).not.toBeInTheDocument();
    expect(screen.getByText("Past runs")).toBeInTheDocument();
  });

  it("shows the Select placeholder while the value is empty", () => {
    render(
      <Select value="" onValueChange={() => {}}>
        <SelectTrigger>
          <SelectValue placeholder="Select a supplier" />
        </SelectTrigger>
        <SelectContent>
          <SelectItem value="1">Acme</SelectItem>
        </SelectContent>
      </Select>,
    );
    expect(screen.getByRole("combobox")).toHaveTextContent("Select a supplier");
  });
});
