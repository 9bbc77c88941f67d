const SYMBOL_ID = "product-tile-icon";

// The icon library's package drawing with its stroke, held once by the document and drawn by
// every tile's icon.
export function PackageIconSymbol() {
  return (
    <svg aria-hidden="true" style={{ display: "none" }}>
      <symbol
        id={SYMBOL_ID}
        viewBox="0 0 24 24"
        fill="none"
        stroke="currentColor"
        strokeWidth={2}
        strokeLinecap="round"
        strokeLinejoin="round"
      >
        <path d="M11 21.73a2 2 0 0 0 2 0l7-4A2 2 0 0 0 21 16V8a2 2 0 0 0-1-1.73l-7-4a2 2 0 0 0-2 0l-7 4A2 2 0 0 0 3 8v8a2 2 0 0 0 1 1.73z" />
        <path d="M12 22V12" />
        <polyline points="3.29 7 12 12 20.71 7" />
        <path d="m7.5 4.27 9 5.15" />
      </symbol>
    </svg>
  );
}

/** The library's package icon as a tile shows it: same size and class names, drawn by reference. */
export function PackageIcon({ className }: { className: string }) {
  return (
    <svg
      width="24"
      height="24"
      viewBox="0 0 24 24"
      className={`lucide lucide-package ${className}`}
      aria-hidden="true"
    >
      <use href={`#${SYMBOL_ID}`} />
    </svg>
  );
}
