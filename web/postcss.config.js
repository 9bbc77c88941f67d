import { fileURLToPath } from "node:url";

// Name the config explicitly: the build may run with another working directory.
export default {
  plugins: {
    tailwindcss: { config: fileURLToPath(new URL("./tailwind.config.ts", import.meta.url)) },
    autoprefixer: {},
  },
};
