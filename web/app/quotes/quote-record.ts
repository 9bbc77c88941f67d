export type Quote = {
  id: number;
  supplierName: string;
  productName: string;
  price: number;
  date: string;
};

export type QuoteForm = { supplierName: string; productName: string; price: string };

export const QUOTES_KEY = "quotes";

export const emptyQuoteForm: QuoteForm = { supplierName: "", productName: "", price: "" };

/** A quote of another shape (a price that is not a number) stays stored but is not shown. */
export function isQuote(value: unknown): value is Quote {
  if (typeof value !== "object" || value === null || Array.isArray(value)) return false;
  const quote = value as Record<string, unknown>;
  return (
    typeof quote.id === "number" &&
    typeof quote.supplierName === "string" &&
    typeof quote.productName === "string" &&
    typeof quote.price === "number" &&
    typeof quote.date === "string"
  );
}

/**
 * The quote for a filled form at `now` (milliseconds), or null when a value is missing. Only the
 * empty text counts as missing: a product name of blanks and the price 0 pass.
 */
export function buildQuote(form: QuoteForm, now: number): Quote | null {
  if (form.supplierName === "" || form.productName === "" || form.price === "") return null;
  const price = Number.parseFloat(form.price);
  if (!Number.isFinite(price)) return null;
  return {
    id: now,
    supplierName: form.supplierName,
    productName: form.productName,
    price,
    // The UTC calendar date, not the local one.
    date: new Date(now).toISOString().slice(0, 10),
  };
}
