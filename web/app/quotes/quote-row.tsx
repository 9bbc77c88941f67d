import * as React from "react";

import { TableCell, TableRow } from "@/components/ui/table";
import { formatMoney } from "@/lib/money";

import type { Quote } from "./quote-record";

// Memoised: adding a quote, or typing in the form, re-renders no other row.
export const QuoteRow = React.memo(function QuoteRow({ quote }: { quote: Quote }) {
  return (
    <TableRow>
      <TableCell>{quote.supplierName}</TableCell>
      <TableCell>{quote.productName}</TableCell>
      <TableCell>{formatMoney(quote.price)}</TableCell>
      <TableCell>{quote.date}</TableCell>
    </TableRow>
  );
});
