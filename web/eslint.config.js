// Lints the front end with type information and the plain scripts (here, in e2e/ and bench/)
// without it. Run from the repository's root: eslint --config web/eslint.config.js .
import path from "node:path";
import js from "@eslint/js";
import reactHooks from "eslint-plugin-react-hooks";
import { defineConfig, globalIgnores } from "eslint/config";
import globals from "globals";
import tseslint from "typescript-eslint";

const web = import.meta.dirname;
const root = path.resolve(web, "..");

export default defineConfig([
  globalIgnores(["**/node_modules/", "build*/", "web/out/", "tests/fixture-site/site/"]),
  {
    basePath: root,
    files: ["web/**/*.{ts,tsx,mts}"],
    extends: [js.configs.recommended, tseslint.configs.recommendedTypeChecked],
    languageOptions: {
      parserOptions: { projectService: true, tsconfigRootDir: web },
      globals: globals.browser,
    },
    rules: {
      "@typescript-eslint/no-unused-vars": ["error", { argsIgnorePattern: "^_" }],
      // React's act runs a callback that returns no promise at once; only its result is a thenable.
      "@typescript-eslint/no-floating-promises": [
        "error",
        { allowForKnownSafeCalls: [{ from: "package", name: "act", package: "react" }] },
      ],
    },
  },
  {
    basePath: root,
    files: ["web/**/*.tsx", "web/**/use-*.ts"],
    extends: [reactHooks.configs.flat.recommended],
    rules: {
      // The commit-time effect takes a dependency list as the layout effect does; a wrong list fails.
      "react-hooks/exhaustive-deps": ["error", { additionalHooks: "^useCommitEffect$" }],
    },
  },
  {
    basePath: root,
    files: ["web/**/*.test.{ts,tsx}", "web/test/**"],
    rules: {
      // expect(object.method) reads a mock's record and never calls the method.
      "@typescript-eslint/unbound-method": "off",
      // act(async () => ...) flushes the work its callback starts, awaited inside or not.
      "@typescript-eslint/require-await": "off",
      // Tests read stored JSON back untyped and let the assertions check its shape.
      "@typescript-eslint/no-unsafe-argument": "off",
      "@typescript-eslint/no-unsafe-assignment": "off",
      "@typescript-eslint/no-unsafe-call": "off",
      "@typescript-eslint/no-unsafe-member-access": "off",
      "@typescript-eslint/no-unsafe-return": "off",
    },
  },
  {
    basePath: root,
    files: ["**/*.{js,mjs}"],
    extends: [js.configs.recommended, tseslint.configs.disableTypeChecked],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
]);
