// Nested entity declarations make the engine's parser expand millions of references on the page
// thread, and spreadsheets never declare any, so such a file is refused before it is parsed. Only
// the prolog is read: its comments, processing instructions and the DOCTYPE, with its quoted
// literals skipped, so a "<!ENTITY" inside one of them refuses nothing.

const isSpace = (char: string) => char === " " || char === "\t" || char === "\n" || char === "\r";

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

// Whether the internal subset that starts at `from` (just past its "[") declares an entity.
function subsetDeclaresEntity(text: string, from: number): boolean {
  let i = from;
  while (i < text.length && text[i] !== "]") {
    if (text.startsWith("<!ENTITY", i)) return true;
    if (text.startsWith("<!--", i)) i = past(text, "-->", i + 4);
    else if (text.startsWith("<?", i)) i = past(text, "?>", i + 2);
    else if (text.startsWith("<!", i)) i = pastDeclaration(text, i + 2);
    else i++;
  }
  return false;
}

export function declaresEntities(text: string): boolean {
  let i = 0;
  while (i < text.length) {
    if (isSpace(text[i])) i++;
    else if (text.startsWith("<?", i)) i = past(text, "?>", i + 2);
    else if (text.startsWith("<!--", i)) i = past(text, "-->", i + 4);
    else if (text.startsWith("<!DOCTYPE", i)) break;
    else return false;
  }
  for (i += "<!DOCTYPE".length; i < text.length;) {
    const char = text[i];
    if (char === ">") return false;
    if (char === "[") return subsetDeclaresEntity(text, i + 1);
    i = char === '"' || char === "'" ? past(text, char, i + 1) : i + 1;
  }
  return false;
}
