import type { CSSProperties } from "react";

export const NOT_FOUND_TITLE = "404: This page could not be found.";

// The system font list: the view must read the same whatever the style sheet does.
export const systemFontColumn: CSSProperties = {
  fontFamily:
    'system-ui, "Segoe UI", Roboto, Helvetica, Arial, sans-serif, "Apple Color Emoji", "Segoe UI Emoji"',
  height: "100vh",
  textAlign: "center",
  display: "flex",
  flexDirection: "column",
  alignItems: "center",
  justifyContent: "center",
};

const colours =
  "body{color:#000;background:#fff;margin:0}" +
  ".not-found-heading{border-right:1px solid rgba(0,0,0,.3)}" +
  "@media (prefers-color-scheme:dark){body{color:#fff;background:#000}" +
  ".not-found-heading{border-right:1px solid rgba(255,255,255,.3)}}";

export function NotFound() {
  return (
    <>
      <div style={systemFontColumn}>
        <div>
          <style dangerouslySetInnerHTML={{ __html: colours }} />
          <h1
            className="not-found-heading"
            style={{
              display: "inline-block",
              margin: "0 20px 0 0",
              padding: "0 23px 0 0",
              fontSize: 24,
              fontWeight: 500,
              verticalAlign: "top",
              lineHeight: "49px",
            }}
          >
            404
          </h1>
          <div style={{ display: "inline-block" }}>
            <h2 style={{ fontSize: 14, fontWeight: 400, lineHeight: "49px", margin: 0 }}>
              This page could not be found.
            </h2>
          </div>
        </div>
      </div>
    </>
  );
}
