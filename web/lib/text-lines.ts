/** A column's text as it is laid out: the font it is drawn in and the width its lines take. */
export type TextColumn = { font: string; width: number };

/**
 * How many lines `text` takes at `width` px, breaking as the tables do: at spaces, and within a
 * word only where the word alone is wider than the line (overflow-wrap: break-word). `measure`
 * gives a text's width on one line, the sum of its parts' widths.
 */
export function lineCount(text: string, width: number, measure: (text: string) => number) {
  const space = measure(" ");
  let lines = 1;
  // How much of the current line is taken; null while it holds nothing.
  let taken: number | null = null;
  for (const word of text.split(/\s+/)) {
    if (!word) continue;
    const wide = measure(word);
    if (taken !== null && taken + space + wide <= width) {
      taken += space + wide;
      continue;
    }
    if (taken !== null) lines++;
    taken = wide;
    if (wide <= width) continue;
    taken = 0;
    for (const character of word) {
      const next = measure(character);
      if (taken > 0 && taken + next > width) {
        lines++;
        taken = next;
      } else {
        taken += next;
      }
    }
  }
  return lines;
}

/**
 * Counts a text's lines in a column with the engine's own text measurement, or null where there
 * is none (no canvas off screen). A text is taken to be as wide as its characters' widths added
 * up, each measured once per font: measuring whole texts costs some microseconds each, too much
 * for every record of a long list, and kerning moves a line's end by less than a pixel.
 */
export function textLineCounter(): ((column: TextColumn, text: string) => number) | null {
  const context =
    typeof OffscreenCanvas === "undefined" ? null : new OffscreenCanvas(1, 1).getContext("2d");
  if (!context) return null;
  const fonts = new Map<string, (part: string) => number>();
  const widthsIn = (font: string) => {
    // Latin-1 by its code, what lies beyond by its characters.
    const latin = new Float64Array(256).fill(-1);
    const other = new Map<string, number>();
    const advance = (character: string) => {
      context.font = font;
      return context.measureText(character).width;
    };
    return (part: string) => {
      let sum = 0;
      for (let i = 0; i < part.length; i++) {
        const code = part.charCodeAt(i);
        if (code < 256) {
          if (latin[code] < 0) latin[code] = advance(part[i]);
          sum += latin[code];
          continue;
        }
        const character = String.fromCodePoint(part.codePointAt(i)!);
        i += character.length - 1;
        let width = other.get(character);
        if (width === undefined) other.set(character, (width = advance(character)));
        sum += width;
      }
      return sum;
    };
  };
  return ({ font, width }, text) => {
    let measure = fonts.get(font);
    if (!measure) fonts.set(font, (measure = widthsIn(font)));
    return measure(text) <= width ? 1 : lineCount(text, width, measure);
  };
}
