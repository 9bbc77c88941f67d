// Money and fixed-decimal texts are decided on the double's exact binary value, so an amount
// held just below a half cent (12.645 from 8.43 / 24 * 36) rounds down, as fixed-point
// formatting does; scaling by 100 and rounding would round it up.

const bits = new DataView(new ArrayBuffer(8));

/** The exact value of a finite double as mantissa * 2^exponent. */
function exactParts(value: number): { mantissa: bigint; exponent: number } {
  bits.setFloat64(0, value);
  const high = bits.getUint32(0);
  const biased = (high >>> 20) & 0x7ff;
  const fraction = (BigInt(high & 0xfffff) << 32n) | BigInt(bits.getUint32(4));
  if (biased === 0) return { mantissa: fraction, exponent: -1074 };
  return { mantissa: fraction | (1n << 52n), exponent: biased - 1075 };
}

/**
 * `value` rounded half away from zero to `digits` decimals, trailing zeros kept. A negative
 * value keeps its sign even when it rounds to zero, and non-finite values read as themselves.
 */
export function toFixedExact(value: number, digits: number): string {
  if (!Number.isFinite(value)) return String(value);
  const sign = value < 0 ? "-" : "";
  const { mantissa, exponent } = exactParts(Math.abs(value));
  const scaled = mantissa * 10n ** BigInt(digits);
  let units: bigint;
  if (exponent >= 0) {
    units = scaled << BigInt(exponent);
  } else {
    const divisor = 1n << BigInt(-exponent);
    units = scaled / divisor;
    if (2n * (scaled % divisor) >= divisor) units += 1n;
  }
  const text = units.toString().padStart(digits + 1, "0");
  if (digits === 0) return sign + text;
  return `${sign}${text.slice(0, -digits)}.${text.slice(-digits)}`;
}

/** "$" and the amount to two decimals: formatMoney(12.645) === "$12.64". */
export function formatMoney(amount: number): string {
  return `$${toFixedExact(amount, 2)}`;
}
