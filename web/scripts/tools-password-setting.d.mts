export declare const TOOLS_PASSWORD_ENV: "QUORVALE_TOOLS_PASSWORD";
export declare const DEFAULT_TOOLS_PASSWORD: string;
export declare function toolsPasswordSetting(env?: NodeJS.ProcessEnv): string;
