import { fileURLToPath } from "node:url";
import path from "node:path";
import react from "@vitejs/plugin-react";
import { defineConfig } from "vitest/config";

import { toolsPasswordPlugin } from "./scripts/tools-password-plugin.ts";

const root = path.dirname(fileURLToPath(import.meta.url));
const appDir = path.join(root, "app");

// A page keeps its route in its script's name: app/procedures/ra-forms/page-<hash>.js.
function chunkName(chunk: { facadeModuleId: string | null }): string {
  const id = chunk.facadeModuleId;
  if (id && id.startsWith(appDir + path.sep) && /[\\/]page\.tsx$/.test(id)) {
    const route = path.relative(appDir, path.dirname(id)).split(path.sep).join("/");
    return `_app/static/chunks/app/${route}/page-[hash].js`;
  }
  return "_app/static/chunks/[name]-[hash].js";
}

function assetName(asset: { names: string[] }): string {
  const name = asset.names[0] ?? "";
  if (name.endsWith(".css")) return "_app/static/css/[hash][extname]";
  return "_app/static/media/[name]-[hash][extname]";
}

export default defineConfig({
  root,
  base: "/",
  plugins: [react(), toolsPasswordPlugin()],
  resolve: {
    // The renderer is preact/compat under React's names: the same components for a fifth of the
    // client entry's weight, which the store's size needs.
    alias: [
      { find: "@", replacement: root },
      { find: /^react-dom\/client$/, replacement: "preact/compat/client" },
      { find: /^react-dom\/(server|static)$/, replacement: "preact/compat/server" },
      { find: /^react(-dom)?$/, replacement: "preact/compat" },
      { find: /^react\/jsx-(dev-)?runtime$/, replacement: "preact/jsx-runtime" },
    ],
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
      output: {
        entryFileNames: "_app/static/chunks/[name]-[hash].js",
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
    // Bundled like the build, so the libraries too meet the renderer through the aliases above.
    server: { deps: { inline: [/node_modules\/(?!preact)/] } },
    // Their CommonJS builds, which the test runner would pick, reach for React itself.
    alias: [
      {
        find: /^@testing-library\/react$/,
        replacement: path.join(
          root,
          "node_modules/@testing-library/react/dist/@testing-library/react.esm.js",
        ),
      },
      {
        find: /^lucide-react$/,
        replacement: path.join(root, "node_modules/lucide-react/dist/esm/lucide-react.mjs"),
      },
      {
        find: /^(react-remove-scroll|react-remove-scroll-bar|react-style-singleton|use-sidecar|use-callback-ref)$/,
        replacement: path.join(root, "node_modules/$1/dist/es2015/index.js"),
      },
      { find: /^react-dom\/test-utils$/, replacement: "preact/compat/test-utils" },
    ],
    // The whole suite runs in parallel with the rest of the build; a loaded machine is slow, not wrong.
    testTimeout: 30_000,
    hookTimeout: 30_000,
  },
});
