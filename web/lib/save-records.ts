import type { StoredList } from "@/lib/stored-list";
import { toast } from "@/lib/toast";

/**
 * Writes the whole list before anything on screen changes. Returns the written list, or null
 * after telling the user that the change was not saved (storage full or unavailable).
 */
export function saveRecords<T>(list: StoredList<T>, next: readonly T[]): StoredList<T> | null {
  try {
    return list.write(next);
  } catch (error) {
    console.error("Error saving records:", error);
    toast({
      title: "Error",
      description: "The change was not saved: the storage refused it.",
      variant: "destructive",
    });
    return null;
  }
}
