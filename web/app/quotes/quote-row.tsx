import * as React from "react";

import { RecordRow, type RecordRowPlace } from "@/components/record-table";
import { TableCell } from "@/components/ui/table";
import { formatMoney } from "@/lib/money";

import type { Quote } from "./quote-record";

// Memoised: adding a quote, or typing in the form, re-renders no other row.
export const QuoteRow = React.memo(function QuoteRow({
  quote,
  index,
  measure,
}: { quote: Quote } & RecordRowPlace) {
  return (
    <RecordRow index={index} measure={measure}>
      <TableCell>{quote.supplierName}</TableCell>
      <TableCell>{quote.productName}</TableCell>
      <TableCell>{formatMoney(quote.price)}</TableCell>
      <TableCell>{quote.date}</TableCell>
    </RecordRow>
  );
});
