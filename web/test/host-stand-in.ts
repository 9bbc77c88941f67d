// For tests: the window's host as the pages' storage asks it before each write, answering that
// the disk has room or not, until `restore` takes it away.
//
//   const host = standInHost({ room: false });
//   ...
//   host.restore();
import hostChannel from "@/lib/host-channel.json";

export function standInHost({ room }: { room: boolean }) {
  const asked: string[] = [];
  const invoke = (command: string) => {
    asked.push(command);
    return command === hostChannel.storageHasRoom
      ? Promise.resolve(room)
      : Promise.reject(new Error(`${command} is not available`));
  };
  Reflect.defineProperty(window, hostChannel.internals, {
    value: { invoke },
    configurable: true,
  });
  return {
    asked,
    restore: () => void Reflect.deleteProperty(window, hostChannel.internals),
  };
}
