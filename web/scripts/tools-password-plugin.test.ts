// @vitest-environment node
import { existsSync, readdirSync, readFileSync, statSync } from "node:fs";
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
  TOOLS_PASSWORD_ENV,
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

function loadThroughPlugin(env: string | undefined) {
  const saved = process.env[TOOLS_PASSWORD_ENV];
  if (env === undefined) delete process.env[TOOLS_PASSWORD_ENV];
  else process.env[TOOLS_PASSWORD_ENV] = env;
  try {
    const plugin = toolsPasswordPlugin() as unknown as {
      resolveId: (id: string) => string | undefined;
      load: (id: string) => string | undefined;
    };
    const id = plugin.resolveId(TOOLS_PASSWORD_MODULE);
    expect(plugin.resolveId("./elsewhere")).toBeUndefined();
    return plugin.load(id!)!;
  } finally {
    if (saved === undefined) delete process.env[TOOLS_PASSWORD_ENV];
    else process.env[TOOLS_PASSWORD_ENV] = saved;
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

  it("takes the password from the environment, empty meaning the default", () => {
    expect(loadThroughPlugin("Other#123")).toBe(toolsPasswordModuleSource("Other#123"));
    expect(loadThroughPlugin("")).toBe(toolsPasswordModuleSource(DEFAULT_TOOLS_PASSWORD));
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
    const secrets = [...new Set([toolsPasswordSetting(), DEFAULT_TOOLS_PASSWORD])].map((text) =>
      Buffer.from(text, "utf8"),
    );
    const leaks = exports.flatMap(filesBelow).filter((file) => {
      const bytes = readFileSync(file);
      return secrets.some((secret) => bytes.includes(secret));
    });
    expect(leaks).toEqual([]);
  });
});
