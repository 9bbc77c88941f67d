import * as React from "react";
import * as TooltipPrimitive from "@radix-ui/react-tooltip";

import { cn } from "@/lib/utils";

export const TooltipProvider = TooltipPrimitive.Provider;

// The bubble may hold a control: focus travels from the trigger into it as the pointer does, and
// the tooltip closes once the focus has left both.
type TooltipParts = {
  setTrigger: (node: HTMLElement | null) => void;
  setBubble: (node: HTMLElement | null) => void;
  holds: (node: EventTarget | null) => boolean;
  /** The trigger lost the focus to `to`; the close the primitive then asks for may be ignored. */
  triggerBlurred: (to: EventTarget | null) => void;
  /** Called as the bubble goes on Escape: its focused control would drop the focus to the page. */
  keepFocus: () => void;
  close: () => void;
};

const TooltipPartsContext = React.createContext<TooltipParts | null>(null);

function useTooltipParts(part: string): TooltipParts {
  const parts = React.useContext(TooltipPartsContext);
  if (!parts) throw new Error(`${part} must be used within Tooltip`);
  return parts;
}

function assignRef<T>(ref: React.Ref<T> | undefined, node: T | null) {
  if (typeof ref === "function") ref(node);
  else if (ref) ref.current = node;
}

export function Tooltip({
  open: openProp,
  defaultOpen = false,
  onOpenChange,
  ...props
}: React.ComponentProps<typeof TooltipPrimitive.Root>) {
  const [uncontrolledOpen, setUncontrolledOpen] = React.useState(defaultOpen);
  const trigger = React.useRef<HTMLElement | null>(null);
  const bubble = React.useRef<HTMLElement | null>(null);
  const focusStaysInside = React.useRef(false);
  const setOpen = React.useCallback(
    (open: boolean) => {
      // A blur cannot be cancelled, so the primitive's close on the trigger's blur is let pass
      // unheard when the focus went into the bubble.
      if (!open && focusStaysInside.current) {
        focusStaysInside.current = false;
        return;
      }
      setUncontrolledOpen(open);
      onOpenChange?.(open);
    },
    [onOpenChange],
  );
  const parts = React.useMemo((): TooltipParts => {
    const holds = (node: EventTarget | null) =>
      node instanceof Node &&
      (trigger.current?.contains(node) === true || bubble.current?.contains(node) === true);
    return {
      setTrigger: (node) => void (trigger.current = node),
      setBubble: (node) => void (bubble.current = node),
      holds,
      triggerBlurred: (to) => void (focusStaysInside.current = holds(to)),
      keepFocus: () => {
        if (bubble.current?.contains(document.activeElement)) trigger.current?.focus();
      },
      close: () => setOpen(false),
    };
  }, [setOpen]);
  return (
    <TooltipPartsContext.Provider value={parts}>
      <TooltipPrimitive.Root
        open={openProp ?? uncontrolledOpen}
        onOpenChange={setOpen}
        {...props}
      />
    </TooltipPartsContext.Provider>
  );
}
Tooltip.displayName = "Tooltip";

export function TooltipTrigger({
  ref,
  onBlur,
  ...props
}: React.ComponentProps<typeof TooltipPrimitive.Trigger>) {
  const parts = useTooltipParts("TooltipTrigger");
  return (
    <TooltipPrimitive.Trigger
      ref={(node: HTMLButtonElement | null) => {
        parts.setTrigger(node);
        assignRef(ref, node);
      }}
      onBlur={(event) => {
        onBlur?.(event);
        parts.triggerBlurred(event.relatedTarget);
      }}
      {...props}
    />
  );
}
TooltipTrigger.displayName = "TooltipTrigger";

// Rendered in place, not portalled: the bubble stays inside its trigger's layout and comes next
// in the focus order.
export function TooltipContent({
  className,
  sideOffset = 4,
  ref,
  onBlur,
  onEscapeKeyDown,
  ...props
}: React.ComponentProps<typeof TooltipPrimitive.Content>) {
  const parts = useTooltipParts("TooltipContent");
  return (
    <TooltipPrimitive.Content
      data-slot="tooltip-content"
      ref={(node: HTMLDivElement | null) => {
        parts.setBubble(node);
        assignRef(ref, node);
      }}
      sideOffset={sideOffset}
      onBlur={(event) => {
        onBlur?.(event);
        if (!parts.holds(event.relatedTarget)) parts.close();
      }}
      onEscapeKeyDown={(event) => {
        onEscapeKeyDown?.(event);
        parts.keepFocus();
      }}
      className={cn(
        "z-50 overflow-hidden rounded-md border bg-popover px-3 py-1.5 text-sm text-popover-foreground shadow-md animate-in fade-in-0 zoom-in-95 data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=closed]:zoom-out-95 data-[side=bottom]:slide-in-from-top-2 data-[side=left]:slide-in-from-right-2 data-[side=right]:slide-in-from-left-2 data-[side=top]:slide-in-from-bottom-2",
        className,
      )}
      {...props}
    />
  );
}
TooltipContent.displayName = "TooltipContent";
