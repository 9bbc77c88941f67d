import * as React from "react";

import type { ToastActionElement, ToastProps } from "@/components/ui/toast";

export const MAX_VISIBLE_TOASTS = 1;
// A dismissed toast stays in the store this long (about 16 minutes) unless replaced first.
export const TOAST_REMOVAL_DELAY_MS = 1_000_000;

export type ToastRecord = Omit<ToastProps, "title"> & {
  id: string;
  title?: React.ReactNode;
  description?: React.ReactNode;
  action?: ToastActionElement;
};

export type ToastInput = Omit<ToastRecord, "id" | "open" | "onOpenChange">;

export type ToastAction =
  | { type: "ADD_TOAST"; toast: ToastRecord }
  | { type: "UPDATE_TOAST"; toast: Partial<ToastRecord> & { id: string } }
  | { type: "DISMISS_TOAST"; toastId?: string }
  | { type: "REMOVE_TOAST"; toastId?: string };

export type ToastState = { toasts: ToastRecord[] };

let count = 0;
const removalTimers = new Map<string, ReturnType<typeof setTimeout>>();
const listeners = new Set<(state: ToastState) => void>();
const initialState: ToastState = { toasts: [] };
let state: ToastState = initialState;

function nextId(): string {
  count = (count + 1) % Number.MAX_SAFE_INTEGER;
  return count.toString();
}

function scheduleRemoval(toastId: string) {
  if (removalTimers.has(toastId)) return;
  const timer = setTimeout(() => {
    removalTimers.delete(toastId);
    dispatch({ type: "REMOVE_TOAST", toastId });
  }, TOAST_REMOVAL_DELAY_MS);
  removalTimers.set(toastId, timer);
}

function reducer(current: ToastState, action: ToastAction): ToastState {
  switch (action.type) {
    case "ADD_TOAST":
      return { toasts: [action.toast, ...current.toasts].slice(0, MAX_VISIBLE_TOASTS) };
    case "UPDATE_TOAST":
      return {
        toasts: current.toasts.map((t) =>
          t.id === action.toast.id ? { ...t, ...action.toast } : t,
        ),
      };
    case "DISMISS_TOAST": {
      const { toastId } = action;
      // Removal is scheduled before the record closes; a second dismissal of an id adds no timer.
      if (toastId !== undefined) scheduleRemoval(toastId);
      else current.toasts.forEach((t) => scheduleRemoval(t.id));
      return {
        toasts: current.toasts.map((t) =>
          toastId === undefined || t.id === toastId ? { ...t, open: false } : t,
        ),
      };
    }
    case "REMOVE_TOAST":
      if (action.toastId === undefined) return { toasts: [] };
      return { toasts: current.toasts.filter((t) => t.id !== action.toastId) };
  }
}

function dispatch(action: ToastAction) {
  state = reducer(state, action);
  listeners.forEach((listener) => listener(state));
}

export function dismiss(toastId?: string) {
  dispatch({ type: "DISMISS_TOAST", toastId });
}

export function toast(props: ToastInput) {
  const id = nextId();
  const update = (next: Partial<ToastInput>) =>
    dispatch({ type: "UPDATE_TOAST", toast: { ...next, id } });
  dispatch({
    type: "ADD_TOAST",
    toast: {
      ...props,
      id,
      open: true,
      onOpenChange: (open: boolean) => {
        if (!open) dismiss(id);
      },
    },
  });
  return { id, dismiss: () => dismiss(id), update };
}

function subscribe(listener: () => void) {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

const getSnapshot = () => state;
// Prerendering always shows the empty store.
const getServerSnapshot = () => initialState;

export function useToastStore() {
  const current = React.useSyncExternalStore(subscribe, getSnapshot, getServerSnapshot);
  return { ...current, toast, dismiss };
}

export const useToast = useToastStore;
