// Drives the real executable in a virtual X display through WebKitWebDriver.
//
//   import { test } from "node:test";
//   import { openApp, By } from "./harness.mjs";
//
//   test("the home page shows", async (t) => {
//     const app = await openApp(t);          // display, driver, app; all torn down after t
//     await app.driver.findElement(By.css("h1"));
//   });
//
// Every app gets a profile of its own (XDG_DATA_HOME, HOME, XDG_CONFIG_HOME, downloads), so no
// test sees another's local storage. CTest passes the executable as QUORVALE_BINARY.

import { spawn, spawnSync } from "node:child_process";
import { once } from "node:events";
import { existsSync } from "node:fs";
import { chmod, mkdir, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import {
  TOOLS_PASSWORD_FILE_ENV,
  toolsPasswordSetting,
} from "../web/scripts/tools-password-setting.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const webRequire = createRequire(path.join(here, "..", "web", "package.json"));
const webdriver = webRequire("selenium-webdriver");

export const { By, Key, Origin } = webdriver;
export const ORIGIN = "quorvale://localhost";

// The identity comes from the top CMakeLists.txt and the tools password from the build's
// configuration, through the environment CTest and the bench_* targets set. Run by hand, every
// variable missing is named at once.
const fromBuild = ["QUORVALE_IDENTIFIER", "QUORVALE_PRODUCT_NAME", TOOLS_PASSWORD_FILE_ENV];
const unset = fromBuild.filter((name) => !process.env[name]);
if (unset.length > 0) {
  throw new Error(
    `${unset.join(", ")} must be set as CTest sets them: to the identifier and the product ` +
      "name of the top CMakeLists.txt and to the build's tools-password.json (see e2e/README.md)",
  );
}
export const IDENTIFIER = process.env.QUORVALE_IDENTIFIER;
export const WINDOW_TITLE = process.env.QUORVALE_PRODUCT_NAME;
// The tools password the build was configured with, read where the pages' export reads it.
export const TOOLS_PASSWORD = toolsPasswordSetting();
// The title of the page at "/": the real home page's, or the fixture site's when the
// executable was linked with it.
export const HOME_TITLE = process.env.QUORVALE_HOME_TITLE ?? "Corvantis Quorvale";

export function binaryPath() {
  const binary = process.env.QUORVALE_BINARY;
  if (!binary || !existsSync(binary)) {
    throw new Error("QUORVALE_BINARY must name the built executable");
  }
  return binary;
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function waitFor(check, { timeout = 10000, interval = 100, what = "condition" } = {}) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(interval);
  }
}

// The first element `locator` finds, once there is one.
export const waitForElement = (driver, locator, { timeout, what = String(locator) } = {}) =>
  waitFor(async () => (await driver.findElements(locator))[0], { timeout, what });

// Sends `signal` to `pid`. A process may end between any check and the signal, so one that has
// ended already counts as ended: false, not a failure.
export function signalProcess(pid, signal) {
  try {
    process.kill(pid, signal);
    return true;
  } catch (error) {
    if (error.code === "ESRCH") return false;
    throw error;
  }
}

const isAlive = (pid) => signalProcess(pid, 0);

async function stopChild(child, signal = "SIGTERM") {
  if (!child || child.exitCode !== null || child.signalCode !== null) return;
  child.kill(signal);
  const exited = once(child, "exit");
  const timer = sleep(3000).then(() => "late");
  if ((await Promise.race([exited, timer])) === "late") {
    child.kill("SIGKILL");
    await exited;
  }
}

// --- virtual display -----------------------------------------------------------------------

export async function startDisplay() {
  // -displayfd: Xvfb picks a free display number and writes it to fd 3 once it is ready.
  const xvfb = spawn(
    "Xvfb",
    ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
    {
      stdio: ["ignore", "ignore", "pipe", "pipe"],
    },
  );
  // Drained, keeping only the tail: an unread pipe would block the server once it is full.
  let log = "";
  xvfb.stderr.on("data", (chunk) => (log = (log + chunk).slice(-4000)));
  let number = "";
  xvfb.stdio[3].on("data", (chunk) => (number += chunk.toString()));
  try {
    await waitFor(() => number.includes("\n") || xvfb.exitCode !== null, { what: "Xvfb" });
    if (xvfb.exitCode !== null) throw new Error(`Xvfb did not start:\n${log}`);
  } catch (error) {
    await stopChild(xvfb);
    throw error;
  }
  return { display: `:${number.trim()}`, stop: () => stopChild(xvfb) };
}

// --- profile -------------------------------------------------------------------------------

// A fresh home with its own data, config and download folders, and a stand-in mail program
// that records the address it was handed in `mailtoFile`.
export async function makeProfile() {
  const root = await mkdtemp(path.join(os.tmpdir(), "quorvale-e2e-"));
  const profile = {
    root,
    home: path.join(root, "home"),
    dataHome: path.join(root, "data"),
    configHome: path.join(root, "config"),
    cacheHome: path.join(root, "cache"),
    downloads: path.join(root, "home", "Downloads"),
    mailtoFile: path.join(root, "mailto.txt"),
  };
  profile.userDataFolder = path.join(profile.dataHome, IDENTIFIER);
  for (const folder of [profile.home, profile.configHome, profile.cacheHome, profile.downloads]) {
    await mkdir(folder, { recursive: true });
  }
  const applications = path.join(profile.dataHome, "applications");
  await mkdir(applications, { recursive: true });
  const recorder = path.join(root, "record-mailto.sh");
  await writeFile(recorder, `#!/bin/sh\nprintf '%s' "$1" > '${profile.mailtoFile}'\n`);
  await chmod(recorder, 0o755);
  await writeFile(
    path.join(applications, "quorvale-e2e-mail.desktop"),
    `[Desktop Entry]\nType=Application\nName=E2E Mail\nExec=${recorder} %u\n` +
      "MimeType=x-scheme-handler/mailto;\nNoDisplay=true\n",
  );
  await writeFile(
    path.join(profile.configHome, "mimeapps.list"),
    "[Default Applications]\nx-scheme-handler/mailto=quorvale-e2e-mail.desktop\n",
  );
  await writeFile(
    path.join(profile.configHome, "user-dirs.dirs"),
    'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n',
  );
  profile.env = () => ({
    HOME: profile.home,
    XDG_DATA_HOME: profile.dataHome,
    XDG_CONFIG_HOME: profile.configHome,
    XDG_CACHE_HOME: profile.cacheHome,
  });
  // The engine's helper processes may still be writing their caches for a moment.
  profile.remove = () =>
    rm(root, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  return profile;
}

export function baseEnv(extra) {
  const env = { ...process.env, ...extra };
  for (const name of ["QUORVALE_AUTOMATION", "WEBKIT_INSPECTOR_SERVER", "WAYLAND_DISPLAY"]) {
    if (!(name in extra)) delete env[name];
  }
  return env;
}

// --- plain runs (no WebDriver) -------------------------------------------------------------

// A display and a fresh profile for plain runs, both gone after the test `t`.
export async function withDisplayAndProfile(t) {
  const screen = await startDisplay();
  const profile = await makeProfile();
  t.after(async () => {
    await screen.stop();
    await profile.remove();
  });
  return { screen, profile };
}

// Starts the executable directly; resolves with its status and output once it ends.
// `whileRunning(child)` may act on it (for example close its window).
export async function runPlain({ env = {}, args = [], timeout = 30000, whileRunning } = {}) {
  const child = spawn(binaryPath(), args, { env: baseEnv(env), stdio: ["ignore", "pipe", "pipe"] });
  let stdout = "";
  let stderr = "";
  child.stdout.on("data", (chunk) => (stdout += chunk));
  child.stderr.on("data", (chunk) => (stderr += chunk));
  const exited = once(child, "exit");
  const timer = setTimeout(() => child.kill("SIGKILL"), timeout);
  try {
    if (whileRunning) await whileRunning(child);
    const [status, signal] = await exited;
    return { status, signal, stdout, stderr };
  } finally {
    clearTimeout(timer);
    await stopChild(child, "SIGKILL");
  }
}

// The test tool (CTest passes it) that sizes and closes top-level windows on the display and
// types or turns the wheel through the X server, the way real input arrives.
export async function xWindow(display, verb, title = WINDOW_TITLE, ...more) {
  const tool = process.env.QUORVALE_X_WINDOW;
  if (!tool) throw new Error("QUORVALE_X_WINDOW must name the x_window tool");
  const child = spawn(tool, [verb, title, ...more], {
    env: { ...process.env, DISPLAY: display },
    stdio: ["ignore", "pipe", "pipe"],
  });
  let out = "";
  let err = "";
  child.stdout.on("data", (chunk) => (out += chunk));
  child.stderr.on("data", (chunk) => (err += chunk));
  const [status] = await once(child, "exit");
  if (status !== 0) throw new Error(`x_window ${verb} failed with status ${status}: ${err.trim()}`);
  return out.trim();
}

// --- WebDriver-driven app ------------------------------------------------------------------

export async function freePort() {
  const server = net.createServer();
  server.listen(0, "127.0.0.1");
  await once(server, "listening");
  const { port } = server.address();
  server.close();
  await once(server, "close");
  return port;
}

async function startDriverOnce(env) {
  const port = await freePort();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`, "--host=127.0.0.1"], {
    env,
    stdio: ["ignore", "pipe", "pipe"],
  });
  let log = "";
  driver.stdout.on("data", (chunk) => (log += chunk));
  driver.stderr.on("data", (chunk) => (log += chunk));
  const url = `http://127.0.0.1:${port}`;
  try {
    await waitFor(
      async () => {
        if (driver.exitCode !== null) {
          throw new Error(`WebKitWebDriver ended with status ${driver.exitCode}:\n${log}`);
        }
        try {
          return (await fetch(`${url}/status`)).ok;
        } catch {
          return false;
        }
      },
      { what: "WebKitWebDriver" },
    );
  } catch (error) {
    await stopChild(driver);
    throw error;
  }
  return { url, process: driver, log: () => log };
}

// Another process may take the free port before the driver binds it: the driver then says it
// cannot listen, and a new port is tried. Every other way the driver ends fails the start.
const PORT_TAKEN = /^WebKitWebDriver ended [^\n]*\n[^]*Unable to listen for HTTP server/;

export async function startDriver(env) {
  for (let attempt = 1; ; ++attempt) {
    try {
      return await startDriverOnce(env);
    } catch (error) {
      if (attempt === 3 || !PORT_TAKEN.test(error.message)) throw error;
      console.error(`${error.message}\n(its port was taken: trying another)`);
    }
  }
}

export class App {
  constructor(profile, env = {}) {
    this.profile = profile;
    this.env = env;
    this.pidFile = path.join(profile.root, "app.pid");
    this.statusFile = path.join(profile.root, "app.status");
  }

  async start() {
    this.screen ??= await startDisplay();
    if (!this.wrapper) {
      // The wrapper records the app's pid and, when it ends, its exit status.
      const wrapper = path.join(this.profile.root, "quorvale-wrapper.sh");
      await writeFile(
        wrapper,
        [
          "#!/bin/sh",
          `"${binaryPath()}" "$@" &`,
          "child=$!",
          `echo "$child" > '${this.pidFile}'`,
          `trap 'kill -TERM "$child" 2>/dev/null' TERM INT HUP`,
          'wait "$child"; status=$?',
          'while kill -0 "$child" 2>/dev/null; do wait "$child"; status=$?; done',
          `echo "$status" > '${this.statusFile}'`,
          'exit "$status"',
          "",
        ].join("\n"),
      );
      await chmod(wrapper, 0o755);
      this.wrapper = wrapper;
    }
    await this.openSession();
    this.pid = Number(
      await waitFor(() => readFile(this.pidFile, "utf8").catch(() => ""), { what: "app pid" }),
    );
    await this.waitForLoad();
    await this.waitForRouter();
    return this;
  }

  #driverEnv() {
    return baseEnv({
      ...this.profile.env(),
      ...this.env,
      DISPLAY: this.screen.display,
      QUORVALE_AUTOMATION: "1",
    });
  }

  // The driver waits for ever on a browser that ended before its session began, so the session
  // is raced against the app's end. An app that ended so failed to start: that is reported with
  // its status and what it wrote, never tried again.
  async openSession() {
    await this.folderReleased();
    this.server ??= await startDriver(this.#driverEnv());
    await rm(this.pidFile, { force: true });
    await rm(this.statusFile, { force: true });
    // The app writes to the driver's output: what comes from here on is this launch's.
    const launchedAt = this.server.log().length;
    const session = new webdriver.Builder()
      .usingServer(this.server.url)
      .withCapabilities({
        browserName: "quorvale",
        "webkitgtk:browserOptions": { binary: this.wrapper, args: [] },
      })
      .build();
    let settled = false;
    const ended = (async () => {
      while (!settled) {
        const status = await readFile(this.statusFile, "utf8").catch(() => "");
        if (status) return status.trim();
        await sleep(200);
      }
      return null;
    })();
    const outcome = await Promise.race([
      session.then((driver) => ({ driver })),
      ended.then((status) => ({ status })),
    ]);
    settled = true;
    if (outcome.driver) {
      this.driver = outcome.driver;
      return;
    }
    session.catch(() => {});
    const written = this.server.log().slice(launchedAt);
    await stopChild(this.server.process);
    this.server = undefined;
    throw new Error(
      `the app ended with status ${outcome.status} before its session began; ` +
        `its standard error, among the driver's lines since the launch:\n${written}`,
    );
  }

  // Loads `route` as a new document and waits until the router has taken it over.
  async openAt(route) {
    await this.driver.get(`${ORIGIN}${route}`);
    await this.waitForLoad(`${ORIGIN}${route}`);
    await this.waitForRouter();
  }

  // A loaded document is not yet a running one: the router takes over the markup only once the
  // page's script has arrived. Until then a click would be a plain load; under a busy machine
  // that gap is long, so wait for the router to hold the history and the markup to be hydrated.
  // A document without the router's start-up record (the fixture site's) has nothing to wait for.
  async waitForRouter() {
    await waitFor(
      () =>
        this.inPage(() => {
          if (document.getElementById("__quorvale_startup") === null) return true;
          return (
            history.state?.quorvale === true &&
            performance.getEntriesByName("quorvale:hydrated").length > 0
          );
        }),
      { timeout: 60000, what: "the router to take over" },
    );
  }

  get display() {
    return this.screen.display;
  }

  // Waits until the page at `url` (by default the home page) has loaded.
  async waitForLoad(url = `${ORIGIN}/`) {
    await waitFor(
      async () =>
        (await this.driver.getCurrentUrl()) === url &&
        (await this.driver.executeScript("return document.readyState")) === "complete",
      { what: `load of ${url}` },
    );
  }

  // Runs `body` (a function) in the page; returns what its promise resolves to.
  async inPage(body, ...args) {
    return this.driver
      .executeAsyncScript(
        `const done = arguments[arguments.length - 1];
       Promise.resolve((${body.toString()})(...Array.from(arguments).slice(0, -1)))
         .then((value) => done({ value }), (error) => done({ error: String(error) }));`,
        ...args,
      )
      .then((result) => {
        if (result.error) throw new Error(result.error);
        return result.value;
      });
  }

  // The status the app ended with, once it has ended (null when killed by a signal).
  async exitStatus({ timeout = 15000 } = {}) {
    const text = await waitFor(() => readFile(this.statusFile, "utf8").catch(() => ""), {
      timeout,
      what: "the app to end",
    });
    const status = Number(text.trim());
    return status > 128 ? null : status;
  }

  async endSession() {
    if (!this.driver) return;
    const driver = this.driver;
    this.driver = undefined;
    await Promise.race([driver.quit().catch(() => {}), sleep(5000)]);
    if (!this.pid) return;
    signalProcess(this.pid, "SIGTERM");
    await waitFor(() => !isAlive(this.pid), { what: "the app to stop" }).catch(async () => {
      signalProcess(this.pid, "SIGKILL");
      await waitFor(() => !isAlive(this.pid), { what: "the app to die" });
    });
  }

  // An app that is still ending holds the lock on its folder, and the next one on the same
  // profile would be refused as a second instance: wait until the folder is free.
  async folderReleased() {
    const folder = this.profile.userDataFolder;
    await waitFor(
      () => !existsSync(folder) || spawnSync("flock", ["--nonblock", folder, "true"]).status === 0,
      { timeout: 60000, what: "the previous app to let go of its folder" },
    );
  }

  // Closes the window the way the page's own close request does, waits for the app to end
  // and returns its exit status.
  async closeWindow() {
    await this.driver.close();
    const status = await this.exitStatus();
    await this.endSession();
    return status;
  }

  // Ends the app with `signal` (no clean shutdown for SIGKILL).
  async kill(signal) {
    signalProcess(this.pid, signal);
    await waitFor(() => !isAlive(this.pid), { what: "the app to die" });
    await this.endSession();
  }

  // A new session (and app process) on the same profile.
  async restart() {
    await this.endSession();
    return this.start();
  }

  async stop() {
    await this.endSession().catch(() => {});
    await stopChild(this.server?.process);
    await this.screen?.stop();
    await this.profile.remove();
  }
}

// Starts the app under WebDriver with a fresh (or the given) profile and extra environment
// (`env`, for example GDK_SCALE), at "/" or at `route`, once the router runs the page; tears
// everything down after the test `t`, whether it passed or not.
export async function openApp(t, { profile, env, route } = {}) {
  const app = new App(profile ?? (await makeProfile()), env);
  t?.after(() => app.stop());
  try {
    await app.start();
    if (route !== undefined && route !== "/") await app.openAt(route);
  } catch (error) {
    const log = app.server?.log() ?? "";
    if (!t) await app.stop();
    throw new Error(`${error.message}\n${log}`, { cause: error });
  }
  return app;
}

// A marker on the window that only client navigations keep: `sameDocument` is true until a
// full document load replaces the page.
export const markDocument = (app) => app.inPage(() => (window.__sameDocument = true));
export const sameDocument = (app) => app.inPage(() => window.__sameDocument === true);
