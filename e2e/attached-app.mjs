// An app the test starts itself and drives through WebDriver sessions that attach to it, so a
// session can end while the app goes on: the driver drops its session when the page's process
// dies, and `reattach()` opens a new one on the same window.
//
//   const app = await openAttachedApp(t, { route: "/suppliers" });
//   for (const pid of pageProcesses(app.pid)) signalProcess(pid, "SIGKILL");
//   await app.reattach();
//   app.stderr();                      // what the app has written so far

import { spawn } from "node:child_process";
import { once } from "node:events";
import { readFileSync, readdirSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";

import {
  App,
  ORIGIN,
  baseEnv,
  binaryPath,
  freePort,
  makeProfile,
  startDisplay,
  startDriver,
  waitFor,
} from "./harness.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const webdriver = createRequire(path.join(here, "..", "web", "package.json"))("selenium-webdriver");

// The engine's page processes below `pid`, at any depth (a sandbox may stand between).
export function pageProcesses(pid) {
  const parents = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    let stat;
    try {
      stat = readFileSync(`/proc/${name}/stat`, "utf8");
    } catch {
      continue; // ended meanwhile
    }
    // "pid (comm) state ppid ...": the name may itself hold spaces or brackets.
    const close = stat.lastIndexOf(")");
    const comm = stat.slice(stat.indexOf("(") + 1, close);
    const ppid = Number(stat.slice(close + 2).split(" ")[1]);
    parents.set(Number(name), { comm, ppid });
  }
  const found = [];
  const visit = (parent) => {
    for (const [child, { comm, ppid }] of parents) {
      if (ppid !== parent) continue;
      // The kernel keeps 15 characters of "WebKitWebProcess".
      if (comm === "WebKitWebProces") found.push(child);
      visit(child);
    }
  };
  visit(pid);
  return found;
}

class AttachedApp extends App {
  async start() {
    this.screen ??= await startDisplay();
    await this.folderReleased();
    this.inspector = `127.0.0.1:${await freePort()}`;
    const env = baseEnv({
      ...this.profile.env(),
      ...this.env,
      DISPLAY: this.screen.display,
      QUORVALE_AUTOMATION: "1",
      WEBKIT_INSPECTOR_SERVER: this.inspector,
    });
    this.child = spawn(binaryPath(), [], { env, stdio: ["ignore", "ignore", "pipe"] });
    let written = "";
    this.child.stderr.on("data", (chunk) => (written += chunk));
    this.stderr = () => written;
    this.pid = this.child.pid;
    this.server ??= await startDriver(env);
    await this.reattach();
    return this;
  }

  // A new session on the running app. The app takes one session at a time, and an old one the
  // driver has not yet found dropped still counts: it is ended first.
  async reattach() {
    await this.driver?.quit().catch(() => {});
    const capabilities = {
      browserName: "quorvale",
      "webkitgtk:browserOptions": { targetAddress: this.inspector },
    };
    // Refused until the app listens. A session request to an app that has ended is never
    // answered, so the app's end is raced against it.
    const ended = once(this.child, "exit").then(() => {
      throw new Error(`the app ended:\n${this.stderr()}`);
    });
    ended.catch(() => {});
    this.driver = await waitFor(
      () =>
        Promise.race([
          new webdriver.Builder()
            .usingServer(this.server.url)
            .withCapabilities(capabilities)
            .build()
            .catch(() => null),
          ended,
        ]),
      { timeout: 60000, interval: 250, what: "a session on the running app" },
    );
  }

  // The address the window shows once its document has loaded.
  async loadedUrl() {
    return waitFor(
      async () => {
        const url = await this.driver.getCurrentUrl();
        const state = await this.driver.executeScript("return document.readyState");
        return url.startsWith(ORIGIN) && state === "complete" && url;
      },
      { timeout: 30000, what: "a loaded page" },
    );
  }

  async endSession() {
    await super.endSession();
    if (this.child && this.child.exitCode === null && this.child.signalCode === null) {
      this.child.kill("SIGKILL");
      await once(this.child, "exit");
    }
  }
}

// Like openApp, at "/" or `route`, torn down after the test `t`.
export async function openAttachedApp(t, { route } = {}) {
  const app = new AttachedApp(await makeProfile());
  t.after(() => app.stop());
  await app.start();
  await app.waitForLoad();
  if (route !== undefined && route !== "/") await app.openAt(route);
  else await app.waitForRouter();
  return app;
}
