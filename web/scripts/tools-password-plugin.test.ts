// @vitest-environment node
import {
  existsSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  statSync,
  writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { describe, expect, it } from "vitest";

import { matchesPassword } from "@/lib/password";
import {
  TOOLS_PASSWORD_MODULE,
  toolsPasswordModuleSource,
  toolsPasswordPlugin,
} from "./tools-password-plugin";
import {
  DEFAULT_TOOLS_PASSWORD,
  TOOLS_PASSWORD_FILE_ENV,
  toolsPasswordSetting,
} from "./tools-password-setting.mjs";

function parseModule(source: string) {
  const field = (name: string) => source.match(new RegExp(`export const ${name} = (.+);`))?.[1];
  return {
    salt: JSON.parse(field("salt")!) as string,
    iterations: Number(field("iterations")),
    digest: JSON.parse(field("digest")!) as string,
  };
}

// The module the plugin gives when the build recorded `password`, or recorded none.
function loadThroughPlugin(password: string | undefined) {
  const saved = process.env[TOOLS_PASSWORD_FILE_ENV];
  const folder = mkdtempSync(join(tmpdir(), "tools-password-"));
  const file = join(folder, "tools-password.json");
  writeFileSync(file, JSON.stringify({ password }));
  if (password === undefined) delete process.env[TOOLS_PASSWORD_FILE_ENV];
  else process.env[TOOLS_PASSWORD_FILE_ENV] = file;
  try {
    const plugin = toolsPasswordPlugin() as unknown as {
      resolveId: (id: string) => string | undefined;
      load: (id: string) => string | undefined;
    };
    const id = plugin.resolveId(TOOLS_PASSWORD_MODULE);
    expect(plugin.resolveId("./elsewhere")).toBeUndefined();
    return plugin.load(id!)!;
  } finally {
    if (saved === undefined) delete process.env[TOOLS_PASSWORD_FILE_ENV];
    else process.env[TOOLS_PASSWORD_FILE_ENV] = saved;
    rmSync(folder, { recursive: true });
  }
}

function filesBelow(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? filesBelow(path) : [path];
  });
}

describe("tools password module", () => {
  it("carries a digest that the page's check accepts, never the password", async () => {
    const source = toolsPasswordModuleSource("Quill719!");
    expect(source).not.toContain("Quill719");
    const config = parseModule(source);
    expect(config.iterations).toBeGreaterThanOrEqual(100_000);
    expect(config.digest).toMatch(/^[0-9a-f]{64}$/);
    expect(await matchesPassword("Quill719!", config)).toBe(true);
    expect(await matchesPassword("quill719!", config)).toBe(false);
    // Same input, same bytes: the build stays reproducible.
    expect(toolsPasswordModuleSource("Quill719!")).toBe(source);
  });

  it("takes the password the build recorded, an empty one too, else the default", () => {
    expect(loadThroughPlugin("Other#123")).toBe(toolsPasswordModuleSource("Other#123"));
    expect(loadThroughPlugin("")).toBe(toolsPasswordModuleSource(""));
    expect(loadThroughPlugin(undefined)).toBe(toolsPasswordModuleSource(DEFAULT_TOOLS_PASSWORD));
  });

  it("is what the pages import in this build", async () => {
    const config = await import("virtual:tools-password");
    expect(await matchesPassword(toolsPasswordSetting(), config)).toBe(true);
  });

  // Checks whatever exports have been built; there may be none yet.
  const repo = resolve(__dirname, "../..");
  const exports = readdirSync(repo)
    .filter((name) => name.startsWith("build"))
    .map((name) => join(repo, name, "web", "out"))
    .filter((dir) => existsSync(dir));

  it.skipIf(exports.length === 0)("appears in no file of the built export", () => {
    const secrets = [...new Set([toolsPasswordSetting(), DEFAULT_TOOLS_PASSWORD])]
      .filter((text) => text !== "")
      .map((text) => Buffer.from(text, "utf8"));
    const leaks = exports.flatMap(filesBelow).filter((file) => {
      const bytes = readFileSync(file);
      return secrets.some((secret) => bytes.includes(secret));
    });
    expect(leaks).toEqual([]);
  });
});
