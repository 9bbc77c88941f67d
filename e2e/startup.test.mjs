// The executable started directly, without WebDriver: its exit statuses and fatal messages.
import assert from "node:assert/strict";
import { writeFile } from "node:fs/promises";
import path from "node:path";
import { test } from "node:test";

import { IDENTIFIER, makeProfile, runPlain, withDisplayAndProfile, xWindow } from "./harness.mjs";

test("without a display it ends with 101 and one clear reason", async (t) => {
  const profile = await makeProfile();
  t.after(() => profile.remove());
  const { status, stderr } = await runPlain({ env: { ...profile.env(), DISPLAY: "" } });
  assert.equal(status, 101);
  assert.match(
    stderr,
    /^thread 'main' failed at src\/host\/[\w.]+:\d+:\d+:\nFailed to setup app: cannot open a display/,
  );
  assert.match(stderr, /QUORVALE_BACKTRACE=1/);
});

test("a user-data folder that cannot be created fails the set-up before any window", async (t) => {
  const { screen, profile } = await withDisplayAndProfile(t);
  const blocker = path.join(profile.root, "not-a-folder");
  await writeFile(blocker, "a file where the data folder's parent should be");
  const { status, stderr } = await runPlain({
    env: { ...profile.env(), DISPLAY: screen.display, XDG_DATA_HOME: blocker },
  });
  assert.equal(status, 101);
  const failure = `Failed to setup app: cannot create the folder ${blocker}/${IDENTIFIER}:`;
  assert.ok(stderr.includes(`${failure} Not a directory`), stderr);
});

test("closing the window ends the process with status 0, arguments changing nothing", async (t) => {
  const { screen, profile } = await withDisplayAndProfile(t);
  const { status, stderr } = await runPlain({
    env: { ...profile.env(), DISPLAY: screen.display },
    args: ["--help", "index.html"],
    whileRunning: () => xWindow(screen.display, "close"),
  });
  assert.equal(stderr, "");
  assert.equal(status, 0);
});
