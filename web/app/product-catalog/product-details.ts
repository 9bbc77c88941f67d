import { productPrices24mm } from "./product-codes";

export const productCategories = [
  "Adhesives",
  "Sealants",
  "Tapes",
  "Coatings",
  "Specialty Products",
] as const;

export const productIndustries = [
  "Industrial",
  "Automotive",
  "Aerospace",
  "Electronics",
  "Construction",
] as const;

export const productFeatures = [
  "Excellent adhesion to various substrates",
  "High temperature resistance",
  "Quick curing time",
  "Resistant to chemicals and weathering",
] as const;

export interface ProductDetails {
  id: string;
  name: string;
  category: string;
  description: string;
  features: readonly string[];
  applications: string;
  price24mm?: number;
}

/** The code's 24 mm price, or undefined for an unpriced code. */
export function price24mmOf(code: string): number | undefined {
  return Object.hasOwn(productPrices24mm, code) ? productPrices24mm[code] : undefined;
}

/** Codes whose lower-cased text holds the lower-cased query; the query is not trimmed. */
export function filterProductCodes(codes: readonly string[], query: string): string[] {
  const needle = query.toLowerCase();
  return codes.filter((code) => code.toLowerCase().includes(needle));
}

/** The details shown for a code; every call draws its four words anew. */
export function buildProductDetails(
  code: string,
  random: () => number = Math.random,
): ProductDetails {
  const pick = <T>(words: readonly T[]) => words[Math.floor(random() * words.length)];
  // The draws are independent and in this order: category, description's category,
  // description's industry, applications.
  const category = pick(productCategories);
  const describedCategory = pick(productCategories).toLowerCase();
  const describedIndustry = pick(productIndustries).toLowerCase();
  const applications = pick(productIndustries);
  const price24mm = price24mmOf(code);
  return {
    id: code,
    name: code,
    category,
    description: `High-performance ${describedCategory} solution for ${describedIndustry} applications.`,
    features: productFeatures,
    applications,
    ...(price24mm !== undefined && { price24mm }),
  };
}

/** The pricing calculator's address with the code and price joined in as they are. */
export function proRataAddress(code: string, price24mm: number): string {
  return `/pricing-calculator?product=${code}&price=${String(price24mm)}`;
}
