// Local storage lives in the user-data folder below $XDG_DATA_HOME and survives restarts.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtemp, readFile, readdir, rm, stat, statfs, writeFile } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";

import { IDENTIFIER, makeProfile, openApp, sleep, waitFor } from "./harness.mjs";
import { addSupplier, namesShown, unlockSuppliers } from "./suppliers-page.mjs";

async function filesBelow(folder) {
  const entries = await readdir(folder, { recursive: true, withFileTypes: true });
  return entries
    .filter((entry) => entry.isFile())
    .map((entry) => path.join(entry.parentPath ?? entry.path, entry.name));
}

const write = (app, value) =>
  app.inPage((text) => localStorage.setItem("e2e-record", JSON.stringify({ text })), value);
const read = (app) => app.inPage(() => localStorage.getItem("e2e-record"));

test("local storage is there again after the window is closed and the app started again", async (t) => {
  const app = await openApp(t);
  await write(app, "kept across a clean restart");
  assert.equal(await app.closeWindow(), 0);

  const stored = (await filesBelow(app.profile.userDataFolder)).filter((file) =>
    /\/localstorage\/quorvale_localhost_\d+\.localstorage$/.test(file),
  );
  assert.ok(stored.length > 0, "the storage lies below the user-data folder");

  await app.start();
  assert.equal(await read(app), JSON.stringify({ text: "kept across a clean restart" }));
});

test("local storage written a second before the app is killed survives", async (t) => {
  const app = await openApp(t);
  await write(app, "kept across SIGKILL");
  await sleep(1000);
  await app.kill("SIGKILL");

  await app.start();
  assert.equal(await read(app), JSON.stringify({ text: "kept across SIGKILL" }));
});

test("a missing user-data folder is created with its missing parents, private to the user", async (t) => {
  const profile = await makeProfile();
  profile.dataHome = path.join(profile.root, "not", "yet", "there");
  profile.userDataFolder = path.join(profile.dataHome, IDENTIFIER);

  const app = await openApp(t, { profile });
  const folder = await stat(profile.userDataFolder);
  assert.ok(folder.isDirectory());
  assert.equal(folder.mode & 0o777, 0o700);
  await write(app, "in the new folder");
  assert.equal(await read(app), JSON.stringify({ text: "in the new folder" }));
});

// --- a nearly full disk ---------------------------------------------------------------------

// A small file system of its own, or null when this machine refuses the mount (it takes root,
// or CAP_SYS_ADMIN in a container); the test then says it was skipped and why.
async function smallDisk(t, size) {
  const folder = await mkdtemp(path.join(os.tmpdir(), "quorvale-e2e-disk-"));
  const mounted = spawnSync("mount", ["-t", "tmpfs", "-o", `size=${size}`, "tmpfs", folder], {
    encoding: "utf8",
  });
  if (mounted.status !== 0) {
    await rm(folder, { recursive: true, force: true });
    const why = (mounted.stderr || mounted.error?.message || `status ${mounted.status}`)
      .trim()
      .split("\n")[0];
    t.skip(`a small file system cannot be mounted here: ${why}`);
    return null;
  }
  // Lazily, so an engine process still ending cannot keep it mounted.
  t.after(async () => {
    spawnSync("umount", ["--lazy", folder]);
    await rm(folder, { recursive: true, force: true });
  });
  return folder;
}

// Whether the storage's files on disk hold `text`, in either encoding the engine may use.
async function onDisk(folder, text) {
  const files = (await filesBelow(folder)).filter((file) => file.includes("/localstorage/"));
  const contents = await Promise.all(
    files.map((file) => readFile(file).catch(() => Buffer.alloc(0))),
  );
  return contents.some(
    (bytes) => bytes.includes(Buffer.from(text, "utf16le")) || bytes.includes(Buffer.from(text)),
  );
}

const REFUSED = "Error: The change was not saved: the storage refused it.";
const ADDED = "Supplier Added: The new supplier has been successfully added.";

test("a nearly full disk refuses writes as not saved, and once space returns writes are kept", async (t) => {
  const disk = await smallDisk(t, "48m");
  if (!disk) return;
  const profile = await makeProfile();
  profile.dataHome = disk;
  profile.userDataFolder = path.join(disk, IDENTIFIER);
  const app = await openApp(t, { profile, route: "/suppliers" });
  await unlockSuppliers(app);
  assert.equal(await addSupplier(app, "Before Full"), ADDED);
  await waitFor(() => onDisk(profile.userDataFolder, "Before Full"), { what: "the write to land" });

  // Filled to the last byte, as another program would, with the dialog filled in and its button
  // pressed at once; without the refusal the add would show as saved and be gone after a
  // restart.
  const filler = path.join(disk, "filler");
  const fillDisk = async () => {
    const { bavail, bsize } = await statfs(disk);
    await writeFile(filler, Buffer.alloc(bavail * bsize)).catch((error) => {
      if (error.code !== "ENOSPC") throw error; // the engine took a little meanwhile: full anyway
    });
  };
  assert.equal(await addSupplier(app, "While Full", { beforeSubmit: fillDisk }), REFUSED);
  assert.deepEqual(await namesShown(app, ["Before Full", "While Full"]), ["Before Full"]);

  // A page loaded while the disk is full is refused from its first write.
  await app.openAt("/suppliers");
  await unlockSuppliers(app);
  assert.equal(await addSupplier(app, "After Reload"), REFUSED);

  assert.equal(await addSupplier(app, "After Freeing", { beforeSubmit: () => rm(filler) }), ADDED);

  await app.restart();
  await app.openAt("/suppliers");
  await unlockSuppliers(app);
  const names = ["Before Full", "While Full", "After Reload", "After Freeing"];
  assert.deepEqual(await namesShown(app, names), ["Before Full", "After Freeing"]);
  assert.equal(await onDisk(profile.userDataFolder, "While Full"), false);
});
