import { readNumberField } from "@/lib/number-field";

/** Width in mm to the percentage of the 24 mm price, as the price list gives it. */
// prettier-ignore
export const widthPercentageTable: ReadonlyArray<readonly [width: number, percent: number]> = [
  [6, 40], [6.5, 41.023], [7, 42.045], [7.5, 43.75],
  [8, 44.243], [8.5, 45.872], [9, 47.5], [9.5, 48.612],
  [10, 49.723], [10.5, 51.25], [11, 51.945], [11.5, 53.473],
  [12, 55], [12.5, 56.693], [13, 58.385], [13.5, 60.25],
  [14, 61.77], [14.5, 63.635], [15, 65.5], [15.5, 67.256],
  [16, 69.012], [16.5, 70.75], [17, 72.524], [17.25, 73.375],
  [17.5, 74.297], [17.625, 74.688], [17.75, 75.36], [18, 76],
  [18.5, 78], [19, 80], [19.5, 82], [20, 84],
  [20.25, 85], [20.5, 86], [20.75, 87], [21, 88],
  [21.5, 90], [22, 92], [22.5, 94], [23, 96],
  [23.25, 97], [23.5, 98], [23.75, 99], [24, 100],
];

const percentOf = new Map(widthPercentageTable);

// The visiting order settles ties: whole widths first (ascending), then fractional ones from
// the largest down, so a whole width beats a fractional one and the larger fraction wins.
const searchOrder = [
  ...widthPercentageTable.filter(([w]) => Number.isInteger(w)).map(([w]) => w),
  ...widthPercentageTable
    .filter(([w]) => !Number.isInteger(w))
    .map(([w]) => w)
    .reverse(),
];

export function tablePercentage(width: number): number | undefined {
  return percentOf.get(width);
}

/** The table width priced for a width below 24 mm; only a strictly nearer width replaces. */
export function findClosestWidth(width: number): number {
  let best = searchOrder[0];
  for (const candidate of searchOrder.slice(1)) {
    if (Math.abs(candidate - width) < Math.abs(best - width)) best = candidate;
  }
  return best;
}

export interface ProRataResult {
  price: string;
  method?: "proportional" | "percentage";
  details?: string;
  percentage?: number;
  closestWidth?: number;
}

/** The price for `width` from the 24 mm price text; an empty price or a zero width gives 0.00. */
export function calculateProRata(width: number, priceText: string): ProRataResult {
  if (width === 0 || priceText === "") return { price: "0.00" };
  const price24 = readNumberField(priceText);
  if (width >= 24) {
    return {
      price: ((price24 / 24) * width).toFixed(2),
      method: "proportional",
      percentage: 100,
      details: `(${price24} ÷ 24) × ${width}`,
    };
  }
  const closest = findClosestWidth(width);
  const percentage = percentOf.get(closest)!;
  return {
    price: ((price24 * percentage) / 100).toFixed(2),
    method: "percentage",
    percentage,
    details: `${price24} × ${percentage}%`,
    ...(closest !== width && { closestWidth: closest }),
  };
}
