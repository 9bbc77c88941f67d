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

// Kerning and shaping make a text up to this much narrower or wider than its characters' widths
// added up; within it the text is measured whole.
const SLACK = 2;

/**
 * Counts a text's lines in a column with the engine's own text measurement, or null where there
 * is none (no canvas off screen). Most texts are well within one line, which the characters'
 * widths, each measured once per font, tell without measuring the text.
 */
export function textLineCounter(): ((column: TextColumn, text: string) => number) | null {
  const context =
    typeof OffscreenCanvas === "undefined" ? null : new OffscreenCanvas(1, 1).getContext("2d");
  if (!context) return null;
  const widths = new Map<string, Map<string, number>>();
  const measure = (text: string) => context.measureText(text).width;
  let drawnIn = "";
  return ({ font, width }, text) => {
    if (drawnIn !== font) context.font = drawnIn = font;
    let advances = widths.get(font);
    if (!advances) widths.set(font, (advances = new Map<string, number>()));
    let sum = 0;
    for (const character of text) {
      let advance = advances.get(character);
      if (advance === undefined) advances.set(character, (advance = measure(character)));
      sum += advance;
      if (sum > width - SLACK) return lineCount(text, width, measure);
    }
    return 1;
  };
}
