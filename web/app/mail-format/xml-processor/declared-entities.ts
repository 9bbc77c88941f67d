// Nested entity declarations make the engine's parser expand millions of references on the page
// thread, and spreadsheets never declare any, so such a file is refused before it is parsed.
// The whole prolog is read, up to the first element, on the text the parser is given: comments
// and processing instructions are skipped whole, and so is whatever else the parser may or may
// not tolerate before a DOCTYPE (byte-order marks, white space, stray text); every DOCTYPE is
// looked into with its quoted literals skipped, so a "<!ENTITY" inside a comment or a literal
// refuses nothing. Each character is passed once.

// The index just past `close` from `from`, or the text's length when it never closes.
function past(text: string, close: string, from: number): number {
  const at = text.indexOf(close, from);
  return at < 0 ? text.length : at + close.length;
}

// The index just past a declaration's closing ">", its quoted literals skipped.
function pastDeclaration(text: string, from: number): number {
  let i = from;
  while (i < text.length && text[i] !== ">") {
    const char = text[i];
    i = char === '"' || char === "'" ? past(text, char, i + 1) : i + 1;
  }
  return i + 1;
}

// Just past the internal subset that starts at `from` (just past its "["), or -1 when it declares
// an entity.
function pastSubset(text: string, from: number): number {
  let i = from;
  while (i < text.length && text[i] !== "]") {
    if (text.startsWith("<!ENTITY", i)) return -1;
    if (text.startsWith("<!--", i)) i = past(text, "-->", i + 4);
    else if (text.startsWith("<?", i)) i = past(text, "?>", i + 2);
    else if (text.startsWith("<!", i)) i = pastDeclaration(text, i + 2);
    else i++;
  }
  return i + 1;
}

// Just past the DOCTYPE whose name starts at `from`, or -1 when its internal subset declares an
// entity.
function pastDoctype(text: string, from: number): number {
  let i = from;
  while (i < text.length && text[i] !== ">") {
    const char = text[i];
    if (char === "[") {
      i = pastSubset(text, i + 1);
      if (i < 0) return -1;
    } else {
      i = char === '"' || char === "'" ? past(text, char, i + 1) : i + 1;
    }
  }
  return i + 1;
}

export function declaresEntities(text: string): boolean {
  for (let i = text.indexOf("<"); i >= 0; i = text.indexOf("<", i)) {
    if (text.startsWith("<!--", i)) i = past(text, "-->", i + 4);
    else if (text.startsWith("<?", i)) i = past(text, "?>", i + 2);
    else if (text.startsWith("<!DOCTYPE", i)) {
      i = pastDoctype(text, i + "<!DOCTYPE".length);
      if (i < 0) return true;
    } else if (text[i + 1] !== "!") return false;
    else i += 2;
  }
  return false;
}
