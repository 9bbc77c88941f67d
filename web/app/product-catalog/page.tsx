import { Search } from "lucide-react";
import { Fragment, useMemo, useState } from "react";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Input } from "@/components/ui/input";
import { ScrollArea } from "@/components/ui/scroll-area";
import { formatMoney } from "@/lib/money";
import { PackageIcon, PackageIconSymbol } from "./package-icon";
import { ProductDetailDialog } from "./product-detail-dialog";
import { productCodes } from "./product-codes";
import { filterProductCodes, price24mmOf } from "./product-details";

// A compound code may break after its joins ("_" or a blank) where a narrow tile cannot hold it.
function CodeLabel({ code }: { code: string }) {
  const parts = code.split("_");
  return (
    <span className="whitespace-normal font-medium">
      {parts.map((part, index) => (
        <Fragment key={index}>
          {index > 0 && (
            <>
              _<wbr />
            </>
          )}
          {part}
        </Fragment>
      ))}
    </span>
  );
}

export default function ProductCatalogPage() {
  const [query, setQuery] = useState("");
  const [selected, setSelected] = useState<string | null>(null);
  const filtered = useMemo(() => filterProductCodes(productCodes, query), [query]);

  return (
    <div className="container mx-auto py-4 sm:py-6">
      <PackageIconSymbol />
      <Card className="mb-6">
        <CardHeader>
          <CardTitle className="text-xl sm:text-2xl">Product Catalog</CardTitle>
          <CardDescription>Browse and search our complete product lineup</CardDescription>
          <div className="relative !mt-4">
            <Search className="absolute left-3 top-1/2 h-4 w-4 -translate-y-1/2 text-muted-foreground" />
            <Input
              placeholder="Search products..."
              className="pl-9"
              value={query}
              onChange={(event) => setQuery(event.target.value)}
            />
          </div>
        </CardHeader>
      </Card>
      <Card>
        <CardContent className="p-6">
          <ScrollArea className="h-[60vh]">
            <div className="grid grid-cols-2 gap-4 sm:grid-cols-3 md:grid-cols-4 lg:grid-cols-5">
              {filtered.map((code) => {
                const price = price24mmOf(code);
                return (
                  <button
                    key={code}
                    data-slot="button"
                    className="product-tile"
                    onClick={() => setSelected(code)}
                  >
                    <PackageIcon className="mb-2 text-primary" />
                    <CodeLabel code={code} />
                    {price !== undefined && (
                      <span className="mt-1 text-xs text-muted-foreground">
                        24mm: {formatMoney(price)}
                      </span>
                    )}
                  </button>
                );
              })}
            </div>
          </ScrollArea>
          {filtered.length === 0 && (
            <p className="text-center text-muted-foreground">No products found</p>
          )}
        </CardContent>
      </Card>
      {selected !== null && (
        <ProductDetailDialog
          key={selected}
          productId={selected}
          onClose={() => setSelected(null)}
        />
      )}
    </div>
  );
}
