import { Component, type ReactNode } from "react";

import { systemFontColumn } from "./not-found";

export const APPLICATION_ERROR_TEXT =
  "Application error: a client-side exception has occurred (see the browser console for more information).";

/** The bare document that replaces the whole page after a render error. */
export function ErrorView() {
  return (
    <html id="__quorvale_error">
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
    </html>
  );
}

type Props = { children: ReactNode };

// The root renders log what they catch to the console.
export class ErrorBoundary extends Component<Props, { failed: boolean }> {
  state = { failed: false };

  static getDerivedStateFromError() {
    return { failed: true };
  }

  render() {
    return this.state.failed ? <ErrorView /> : this.props.children;
  }
}
