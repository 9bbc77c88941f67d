import * as React from "react";
import { Plus } from "lucide-react";

import { PasswordLock } from "@/components/password-lock";
import { RecordTable, type RecordColumn } from "@/components/record-table";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardHeader, CardTitle } from "@/components/ui/card";
import { Input } from "@/components/ui/input";
import {
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
} from "@/components/ui/select";
import { formatMoney } from "@/lib/money";
import { Link } from "@/lib/router";
import { occurrenceKeys } from "@/lib/occurrence-keys";
import { toast } from "@/lib/toast";
import { useStoredList } from "@/lib/use-stored-list";
import {
  SUPPLIERS_KEY,
  isSupplierRecord,
  type SupplierRecord,
} from "@/app/suppliers/supplier-record";

import {
  QUOTES_KEY,
  buildQuote,
  emptyQuoteForm,
  isQuote,
  type Quote,
  type QuoteForm,
} from "./quote-record";
import { QuoteRow } from "./quote-row";

const columns: RecordColumn[] = [
  { label: "Supplier" },
  { label: "Product" },
  { label: "Price" },
  { label: "Date" },
];

// A row of one line of text.
const ROW_HEIGHT = 53;

export default function QuotesPage() {
  const [unlocked, setUnlocked] = React.useState(false);
  // Quotes are read first, then the suppliers on offer.
  const { records: quotes, update } = useStoredList<Quote>(QUOTES_KEY, isQuote);
  const { records: suppliers } = useStoredList<SupplierRecord>(SUPPLIERS_KEY, isSupplierRecord);
  const [form, setForm] = React.useState<QuoteForm>(emptyQuoteForm);
  const quoteKeys = React.useMemo(() => occurrenceKeys(quotes), [quotes]);
  const rowTexts = React.useCallback(
    (index: number) => {
      const { supplierName, productName, price, date } = quotes[index];
      return [supplierName, productName, formatMoney(price), date];
    },
    [quotes],
  );
  const supplierKeys = React.useMemo(() => occurrenceKeys(suppliers), [suppliers]);

  const setField = (name: keyof QuoteForm, value: string) =>
    setForm((current) => ({ ...current, [name]: value }));

  const handleAddQuote = async () => {
    const quote = buildQuote(form, Date.now());
    if (!quote) {
      toast({ title: "Error", description: "Please fill in all fields", variant: "destructive" });
      return;
    }
    if (!(await update((records) => [...records, quote]))) return;
    setForm(emptyQuoteForm);
    toast({ title: "Quote Added", description: "The new quote has been successfully added." });
  };

  const addOnEnter = (event: React.KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Enter") void handleAddQuote();
  };

  if (!unlocked) return <PasswordLock onUnlock={() => setUnlocked(true)} />;

  return (
    <div className="container mx-auto py-6">
      <Card className="mb-6">
        <CardHeader className="flex flex-row items-center justify-between">
          <CardTitle>Add New Quote</CardTitle>
          <Button variant="outline" asChild>
            <Link href="/suppliers">
              <Plus className="h-4 w-4" />
              Manage Suppliers
            </Link>
          </Button>
        </CardHeader>
        <CardContent>
          <div className="grid grid-cols-1 gap-4 sm:grid-cols-3">
            <Select
              value={form.supplierName}
              onValueChange={(value) => setField("supplierName", value)}
            >
              <SelectTrigger aria-label="Supplier">
                {/* Named here: the list would show the text of every item of the chosen value. */}
                <SelectValue placeholder="Select Supplier">{form.supplierName}</SelectValue>
              </SelectTrigger>
              <SelectContent>
                {suppliers.map((supplier, index) => (
                  <SelectItem key={supplierKeys[index]} value={supplier.name}>
                    {supplier.name}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
            <Input
              name="productName"
              placeholder="Product Name"
              value={form.productName}
              onChange={(event) => setField("productName", event.target.value)}
              onKeyDown={addOnEnter}
            />
            <Input
              name="price"
              type="number"
              step="0.01"
              placeholder="Price"
              value={form.price}
              onChange={(event) => setField("price", event.target.value)}
              onKeyDown={addOnEnter}
            />
          </div>
          <Button className="mt-4" onClick={() => void handleAddQuote()}>
            Add Quote
          </Button>
        </CardContent>
      </Card>
      <Card>
        <CardHeader>
          <CardTitle>Quote History</CardTitle>
        </CardHeader>
        <CardContent>
          <RecordTable
            columns={columns}
            rowKeys={quoteKeys}
            rowHeight={ROW_HEIGHT}
            rowTexts={rowTexts}
            renderRow={({ index, measure }) => (
              <QuoteRow quote={quotes[index]} index={index} measure={measure} />
            )}
          />
        </CardContent>
      </Card>
    </div>
  );
}
