// Nothing lost without a word: one process per user-data folder, a folder this process cannot
// write in refused (two writers on one profile, or a profile that keeps nothing, would lose the
// user's records), and a download that fails leaves no empty file behind.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { once } from "node:events";
import { existsSync } from "node:fs";
import { chmod, mkdir, readdir, rm, writeFile } from "node:fs/promises";
import http from "node:http";
import path from "node:path";
import { test } from "node:test";

import {
  WINDOW_TITLE,
  binaryPath,
  makeProfile,
  openApp,
  runPlain,
  waitFor,
  withDisplayAndProfile,
  xWindow,
} from "./harness.mjs";

// A private session bus, as a desktop session has one.
async function startSessionBus(t) {
  const daemon = spawn("dbus-daemon", ["--session", "--nofork", "--print-address=1"], {
    stdio: ["ignore", "pipe", "ignore"],
  });
  t.after(() => daemon.kill());
  let address = "";
  daemon.stdout.on("data", (chunk) => (address += chunk));
  await waitFor(() => address.includes("\n") || daemon.exitCode !== null, { what: "dbus-daemon" });
  assert.equal(daemon.exitCode, null, "dbus-daemon started");
  return address.trim();
}

// An address where no bus answers, whatever the environment running the tests has.
const noBus = (profile) => `unix:path=${path.join(profile.root, "no-bus")}`;

// What earlier builds locked, and left, inside the user-data folder.
const OLD_LOCK_FILE = "instance.lock";

test("with a session bus a second launch hands over to the first and ends with 0", async (t) => {
  const { screen, profile } = await withDisplayAndProfile(t);
  const env = {
    ...profile.env(),
    DISPLAY: screen.display,
    DBUS_SESSION_BUS_ADDRESS: await startSessionBus(t),
  };
  const first = await runPlain({
    env,
    timeout: 120000,
    whileRunning: async () => {
      await xWindow(screen.display, "size");
      // Killed, and so without a status, if it were still running after the timeout.
      const second = await runPlain({ env, timeout: 30000 });
      assert.deepEqual([second.status, second.stderr], [0, ""]);
      assert.equal(await xWindow(screen.display, "count"), "1");
      await xWindow(screen.display, "close");
    },
  });
  assert.deepEqual([first.status, first.stderr], [0, ""]);
});

test("without a bus a second process on the folder ends with 101, whatever was removed in it, and the first keeps writing", async (t) => {
  // A profile an earlier build used, with the file it locked.
  const profile = await makeProfile();
  await mkdir(profile.userDataFolder, { recursive: true, mode: 0o700 });
  await writeFile(path.join(profile.userDataFolder, OLD_LOCK_FILE), "");
  const app = await openApp(t, { profile });
  const secondIsRefused = async (when) => {
    const second = await runPlain({
      env: { ...profile.env(), DISPLAY: app.display, DBUS_SESSION_BUS_ADDRESS: noBus(profile) },
    });
    assert.deepEqual(
      [second.status, second.stderr],
      [101, `${WINDOW_TITLE} is already running on the folder ${profile.userDataFolder}\n`],
      when,
    );
    assert.equal(await xWindow(app.display, "count"), "1", when);
  };
  await secondIsRefused("with the old lock file there");
  await rm(path.join(profile.userDataFolder, OLD_LOCK_FILE));
  await secondIsRefused("with the old lock file deleted");

  await app.inPage(() => localStorage.setItem("e2e-after-second", "kept"));
  assert.equal(await app.closeWindow(), 0);
  await app.start();
  assert.equal(await app.inPage(() => localStorage.getItem("e2e-after-second")), "kept");
});

// The suites run as root, for whom every folder is writable, so the app runs as "nobody" here.
async function runAsNobody(env) {
  const child = spawn(
    "setpriv",
    ["--reuid=65534", "--regid=65534", "--clear-groups", "--", binaryPath()],
    { env: { PATH: process.env.PATH, ...env }, stdio: ["ignore", "pipe", "pipe"] },
  );
  let stderr = "";
  child.stderr.on("data", (chunk) => (stderr += chunk));
  const timer = setTimeout(() => child.kill("SIGKILL"), 60000);
  const [status] = await once(child, "exit");
  clearTimeout(timer);
  return { status, stderr };
}

test("a user-data folder this process cannot write in fails the set-up before any window", async (t) => {
  const { screen, profile } = await withDisplayAndProfile(t);
  for (const folder of [profile.root, profile.dataHome, profile.home]) await chmod(folder, 0o755);
  // Left by an earlier run as another user; the second time by an earlier build, with a lock
  // file anyone may open.
  await mkdir(profile.userDataFolder, { mode: 0o755 });
  for (const lockFile of [false, true]) {
    if (lockFile) {
      await writeFile(path.join(profile.userDataFolder, OLD_LOCK_FILE), "");
      await chmod(path.join(profile.userDataFolder, OLD_LOCK_FILE), 0o666);
    }
    const before = await readdir(profile.userDataFolder);
    const { status, stderr } = await runAsNobody({
      ...profile.env(),
      DISPLAY: screen.display,
      DBUS_SESSION_BUS_ADDRESS: noBus(profile),
    });
    assert.equal(status, 101, stderr);
    assert.match(
      stderr,
      new RegExp(
        `^thread 'main' failed at src/host/[\\w.]+:\\d+:\\d+:\\nFailed to setup app: ` +
          `cannot write in the folder ${profile.userDataFolder}: Permission denied\\n`,
      ),
    );
    assert.deepEqual(await readdir(profile.userDataFolder), before);
  }
});

// A download whose connection breaks after the engine has begun writing it.
async function startBrokenDownloadServer(t, name) {
  let requests = 0;
  let breakNow;
  const broken = new Promise((resolve) => (breakNow = resolve));
  const server = http.createServer(async (request, response) => {
    requests += 1;
    response.writeHead(200, {
      "Content-Type": "application/octet-stream",
      "Content-Disposition": `attachment; filename="${name}"`,
      "Content-Length": String(1 << 20),
    });
    response.write(Buffer.alloc(64 * 1024, 0x61));
    await broken;
    request.socket.destroy();
  });
  server.listen(0, "127.0.0.1");
  await once(server, "listening");
  t.after(() => {
    breakNow();
    server.closeAllConnections();
    server.close();
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/${name}`,
    requests: () => requests,
    breakNow,
  };
}

test("a download that fails leaves no file behind and says why on standard error", async (t) => {
  const app = await openApp(t);
  const name = "partial-report.csv";
  const server = await startBrokenDownloadServer(t, name);
  await app.inPage((url) => {
    const link = document.createElement("a");
    link.href = url;
    document.body.append(link);
    link.click();
  }, server.url);
  const reserved = path.join(app.profile.downloads, name);
  await waitFor(() => existsSync(reserved), { timeout: 30000, what: "the reserved file" });
  server.breakNow();
  const line = `the download ${reserved} failed: `;
  await waitFor(() => app.server.log().includes(line), {
    timeout: 30000,
    what: "the failure line",
  });
  assert.deepEqual(await readdir(app.profile.downloads), []);
  assert.match(app.server.log(), new RegExp(`${line.replace(/[.()]/g, "\\$&")}[^\\n]+\\n`));
});
