import { fireEvent, render, screen } from "@testing-library/react";
import { createRef } from "react";
import { describe, expect, it, vi } from "vitest";

import { Button } from "@/components/ui/button";

describe("Button", () => {
  it("is the primary button by default, with the caller's classes winning", () => {
    render(<Button className="h-6">Go</Button>);
    const button = screen.getByRole("button", { name: "Go" });
    expect(button).toHaveClass("bg-primary", "text-primary-foreground", "px-4", "h-6");
    expect(button).not.toHaveClass("h-10");
  });

  it("renders its child through the slot, merging classes, style, ref and handlers", () => {
    const order: string[] = [];
    const ref = createRef<HTMLElement>();
    render(
      <Button
        asChild
        variant="outline"
        ref={ref as React.Ref<HTMLButtonElement>}
        style={{ color: "red" }}
        onClick={() => order.push("button")}
      >
        <a
          href="/quotes"
          className="ml-2"
          style={{ margin: "1px" }}
          onClick={() => order.push("child")}
        >
          Quotes
        </a>
      </Button>,
    );
    const link = screen.getByRole("link", { name: "Quotes" });
    expect(screen.queryByRole("button")).not.toBeInTheDocument();
    expect(link).toHaveAttribute("href", "/quotes");
    expect(link).toHaveClass("border-input", "bg-background", "ml-2");
    expect(link).toHaveStyle({ color: "rgb(255, 0, 0)", margin: "1px" });
    expect(ref.current).toBe(link);
    fireEvent.click(link);
    expect(order).toEqual(["child", "button"]);
  });

  it("submits its form unless given type button", () => {
    const onSubmit = vi.fn((event: React.FormEvent) => event.preventDefault());
    render(
      <form onSubmit={onSubmit}>
        <Button type="button">Plain</Button>
        <Button>Send</Button>
      </form>,
    );
    fireEvent.click(screen.getByRole("button", { name: "Plain" }));
    expect(onSubmit).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole("button", { name: "Send" }));
    expect(onSubmit).toHaveBeenCalledTimes(1);
  });
});
