import { Component, type ReactNode } from "react";

import { systemFontColumn } from "./not-found";

export const APPLICATION_ERROR_TEXT =
  "Application error: a client-side exception has occurred (see the browser console for more information).";

/** The bare document that replaces the whole page after a render error (only ever in the web view,
 * where the renderer works inside the document element). */
export function ErrorView() {
  return (
    <>
      <head />
      <body>
        <div style={systemFontColumn}>
          <div>
            <h2 style={{ fontSize: 14, fontWeight: 400, lineHeight: "28px", margin: "0 8px" }}>
              {APPLICATION_ERROR_TEXT}
            </h2>
          </div>
        </div>
      </body>
    </>
  );
}

type Props = { children: ReactNode };

// What it catches goes to the console: the view itself says no more than that something failed.
export class ErrorBoundary extends Component<Props, { failed: boolean }> {
  state = { failed: false };

  static getDerivedStateFromError() {
    return { failed: true };
  }

  componentDidCatch(error: unknown) {
    console.error(error);
  }

  render() {
    return this.state.failed ? <ErrorView /> : this.props.children;
  }
}
