// Local storage lives in the user-data folder below $XDG_DATA_HOME and survives restarts.
import assert from "node:assert/strict";
import { readdir, stat } from "node:fs/promises";
import path from "node:path";
import { test } from "node:test";

import { IDENTIFIER, makeProfile, openApp, sleep } from "./harness.mjs";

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
