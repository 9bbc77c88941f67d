// The harness itself: a start that fails is told, not hidden.
import assert from "node:assert/strict";
import { writeFile } from "node:fs/promises";
import { test } from "node:test";

import { makeProfile, openApp } from "./harness.mjs";

test("an app that ends before its session began fails the start at once, with its status and standard error", async (t) => {
  const profile = await makeProfile();
  await writeFile(profile.userDataFolder, "a file where the user-data folder should be");
  const printed = [];
  t.mock.method(console, "error", (...parts) => printed.push(parts.join(" ")));
  await assert.rejects(openApp(t, { profile }), (error) => {
    assert.match(error.message, /^the app ended with status 101 before its session began/);
    assert.match(error.message, /\nthread 'main' failed at [^\n]+\nFailed to setup app: /);
    return true;
  });
  assert.deepEqual(printed, []);
});
