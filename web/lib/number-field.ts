// Number fields of the calculators are read by their leading number, so "3.5kg" counts as 3.5;
// a field that gives nothing usable falls back to a value that keeps the formula defined.

const leadingNumber = /^\s*([+-]?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][+-]?\d+)?)/;

/** The longest leading decimal number of `text`, or undefined when it starts with none. */
export function readLeadingNumber(text: string): number | undefined {
  const match = leadingNumber.exec(text);
  return match ? Number(match[1]) : undefined;
}

// What a number field can hold; it shows nothing for any other text.
const fieldNumber = /^-?(?:\d+(?:\.\d+)?|\.\d+)(?:[eE][+-]?\d+)?$/;

/** `text` as a number field can show it: itself, else the number it reads as, else nothing. */
export function numberFieldText(text: string): string {
  const shown = fieldNumber.test(text) ? text : String(readLeadingNumber(text) ?? "");
  // A number beyond the double range, such as 1e400, is none to the field either.
  return Number.isFinite(Number(shown)) ? shown : "";
}

/** How a field enters its formula: a divisor must never become 0. */
export type FieldRole = "numerator" | "multiplier" | "divisor";

/** The field's number; no number or zero gives 1 for a divisor and 0 otherwise. */
export function readNumberField(text: string, role: FieldRole = "numerator"): number {
  const value = readLeadingNumber(text);
  if (value === undefined || value === 0) return role === "divisor" ? 1 : 0;
  return value;
}
