// The platform's fixed-point text decides on the double's exact binary value, so an amount held
// just below a half cent (12.645 from 8.43 / 24 * 36) rounds down where scaling by 100 and
// rounding would round it up. From 1e21 up it writes exponent text ("1e+21"), as here.

/** "$" and the amount to two decimals: formatMoney(12.645) === "$12.64". */
export function formatMoney(amount: number): string {
  return `$${amount.toFixed(2)}`;
}
