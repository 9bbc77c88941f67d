import { fileURLToPath } from "node:url";
import path from "node:path";
import { defineConfig } from "vitest/config";

import { toolsPasswordPlugin } from "./scripts/tools-password-plugin.ts";

const root = path.dirname(fileURLToPath(import.meta.url));
const appDir = path.join(root, "app");

// A page keeps its route in its script's name: app/procedures/ra-forms/page-<hash>.js.
function chunkName(chunk: { facadeModuleId: string | null }): string {
  const id = chunk.facadeModuleId;
  if (id && id.startsWith(appDir + path.sep) && /[\\/]page\.tsx$/.test(id)) {
    const route = path.relative(appDir, path.dirname(id)).split(path.sep).join("/");
    return `_app/static/chunks/app/${route}/page-[hash:6].js`;
  }
  return "_app/static/chunks/[name]-[hash:6].js";
}

function assetName(asset: { names: string[] }): string {
  const name = asset.names[0] ?? "";
  if (name.endsWith(".css")) return "_app/static/css/[hash:6][extname]";
  return "_app/static/media/[name]-[hash:6][extname]";
}

export default defineConfig({
  root,
  base: "/",
  plugins: [toolsPasswordPlugin()],
  resolve: {
    alias: [{ find: "@", replacement: root }],
  },
  // The scripts read the build's manifest; the default out folder is only for a plain `vite build`.
  build: {
    outDir: path.join(root, "out", "client"),
    emptyOutDir: true,
    assetsDir: "_app/static",
    manifest: true,
    assetsInlineLimit: 0,
    cssCodeSplit: false,
    sourcemap: false,
    rolldownOptions: {
      input: path.join(root, "entry-client.tsx"),
      // The libraries' "use client" markers belong to server-component bundlers, not to this build.
      onwarn(warning, warn) {
        if (warning.code !== "MODULE_LEVEL_DIRECTIVE") warn(warning);
      },
      output: {
        entryFileNames: "_app/static/chunks/[name]-[hash:6].js",
        chunkFileNames: chunkName,
        assetFileNames: assetName,
      },
    },
  },
  test: {
    environment: "jsdom",
    setupFiles: ["./test/setup.ts"],
    include: ["**/*.test.{ts,tsx}"],
    exclude: ["node_modules/**", "out/**"],
    alias: [
      // Its CommonJS build, which the test runner would load as it stands, would reach for
      // react-dom/test-utils past the alias below.
      {
        find: /^@testing-library\/react$/,
        replacement: path.join(
          root,
          "node_modules/@testing-library/react/dist/@testing-library/react.esm.js",
        ),
      },
      // The one subpath the compat package under React's names lacks; the testing library imports it.
      { find: /^react-dom\/test-utils$/, replacement: "preact/test-utils" },
    ],
    // The whole suite runs in parallel with the rest of the build; a loaded machine is slow, not wrong.
    testTimeout: 30_000,
    hookTimeout: 30_000,
  },
});
