export declare const TOOLS_PASSWORD_FILE_ENV: "QUORVALE_TOOLS_PASSWORD_FILE";
export declare const DEFAULT_TOOLS_PASSWORD_FILE: URL;
export declare const DEFAULT_TOOLS_PASSWORD: string;
export declare function toolsPasswordSetting(env?: NodeJS.ProcessEnv): string;
