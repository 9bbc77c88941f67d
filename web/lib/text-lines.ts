/** A column's text as it is laid out: the font it is drawn in and the width its lines take. */
export type TextColumn = { font: string; width: number };

/**
 * How many lines `text` takes at `width` px, breaking as the tables do: at spaces, and within a
 * word only where the word alone is wider than the line (overflow-wrap: break-word). `measure`
 * gives a text's width on one line.
 */
export function lineCount(text: string, width: number, measure: (text: string) => number) {
  let lines = 1;
  let line = "";
  for (const word of text.split(/\s+/).filter(Boolean)) {
    const joined = line ? `${line} ${word}` : word;
    if (measure(joined) <= width) {
      line = joined;
      continue;
    }
    if (line) lines++;
    line = "";
    for (const character of word) {
      const longer = line + character;
      if (line && measure(longer) > width) {
        lines++;
        line = character;
      } else {
        line = longer;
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
  const widths = new Map<string, Map<string, number>>();
  return ({ font, width }, text) => {
    let advances = widths.get(font);
    if (!advances) widths.set(font, (advances = new Map<string, number>()));
    const known = advances;
    const measure = (part: string) => {
      let sum = 0;
      for (const character of part) {
        let advance = known.get(character);
        if (advance === undefined) {
          context.font = font;
          known.set(character, (advance = context.measureText(character).width));
        }
        sum += advance;
      }
      return sum;
    };
    return measure(text) <= width ? 1 : lineCount(text, width, measure);
  };
}
