import { confirmRoomToWrite } from "@/lib/storage";
import type { StoredList } from "@/lib/stored-list";
import { toast } from "@/lib/toast";

/**
 * Asks the host for room, then writes the list `write` makes, before anything on screen changes;
 * `write` runs after the answer, so it starts from the records as they are then. Returns the
 * written list, or null after telling the user that the change was not saved (disk full, storage
 * full or unavailable).
 */
export async function saveRecords<T>(
  write: () => StoredList<T> | null,
): Promise<StoredList<T> | null> {
  try {
    await confirmRoomToWrite();
    return write();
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
