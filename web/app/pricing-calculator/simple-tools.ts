import { readNumberField as n } from "@/lib/number-field";

export interface KitsetInput {
  rollSize: string;
  logSize: string;
}

export interface PricePerM2Input {
  price48mm: string;
  rollLength: string;
}

export interface LogYieldInput {
  requestedWidth: string;
  logWidth: string;
  logsAvailable: string;
}

export interface RollsPerCartonInput {
  boxHeight: string;
  rollWidth: string;
  rollsPerLayer: string;
}

// Fixing and reading back drops trailing zeros: 0.0500 -> 0.05.
const fixed = (value: number, digits: number) => Number(value.toFixed(digits));

export function calculateKitsetQty({ rollSize, logSize }: KitsetInput): number {
  return fixed(n(rollSize) / n(logSize, "divisor"), 4);
}

export function calculatePricePerM2({ price48mm, rollLength }: PricePerM2Input): number {
  return fixed((n(price48mm) / n(rollLength, "divisor")) * 1000, 2);
}

// Only the quotient is floored; a fractional multiplier scales the whole count.
export function calculateLogYield(input: LogYieldInput): number {
  const perLog = Math.floor(n(input.logWidth) / n(input.requestedWidth, "divisor"));
  return perLog * n(input.logsAvailable, "multiplier");
}

export function calculateRollsPerCarton(input: RollsPerCartonInput): number {
  const perLayer = Math.floor(n(input.boxHeight) / n(input.rollWidth, "divisor"));
  return perLayer * n(input.rollsPerLayer, "multiplier");
}
