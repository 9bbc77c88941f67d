import { measure } from "./measure";

(globalThis as { xmlBench?: typeof measure }).xmlBench = measure;
