// The harness itself: a start that fails is told, not hidden, and an app that has ended already
// is not a failure to end it.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { once } from "node:events";
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";

import { App, makeProfile, openApp } from "./harness.mjs";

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

// The pid of a process that has ended, and that the system still reports as running the first
// time it is asked: the app ends between the check and the signal.
async function endedBetweenCheckAndSignal(t) {
  const child = spawn("true");
  await once(child, "exit");
  const kill = process.kill.bind(process);
  let checked = false;
  t.mock.method(process, "kill", (pid, signal) => {
    if (pid === child.pid && signal === 0 && !checked) {
      checked = true;
      return true;
    }
    return kill(pid, signal);
  });
  return child.pid;
}

test("an app that has ended already counts as ended wherever the harness ends it", async (t) => {
  const root = await mkdtemp(path.join(os.tmpdir(), "quorvale-harness-"));
  t.after(() => rm(root, { recursive: true, force: true }));
  const ends = {
    "the session's end (as a restart begins)": (app) => app.endSession(),
    "a kill": (app) => app.kill("SIGKILL"),
  };
  for (const [how, end] of Object.entries(ends)) {
    await t.test(how, async (t) => {
      const app = new App({ root });
      app.driver = { quit: async () => {} };
      app.pid = await endedBetweenCheckAndSignal(t);
      await end(app);
      assert.equal(app.driver, undefined);
    });
  }
});
