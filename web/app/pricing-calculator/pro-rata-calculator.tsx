import { useEffect, useState } from "react";
import { Card, CardContent } from "@/components/ui/card";
import { numberFieldText, readLeadingNumber, readNumberField } from "@/lib/number-field";
import { useHydrated, useQuery } from "@/lib/router";
import { cn } from "@/lib/utils";
import { NumberInputField } from "./number-input-field";
import { calculateProRata, tablePercentage } from "./pro-rata";
import { ResultBox } from "./result-box";

const quickReferenceWidths = [6, 12, 18, 24, 36, 48];

export function ProRataCalculator() {
  const query = useQuery();
  const [price, setPrice] = useState("");
  const [width, setWidth] = useState("");
  const product = query.get("product");
  // The field and the tiles read the same text, so the handed-over price is one the field shows.
  const queryPrice = numberFieldText(query.get("price") ?? "");

  // Runs again whenever the price is emptied, so the handed-over price comes straight back.
  useEffect(() => {
    // eslint-disable-next-line react-hooks/set-state-in-effect -- the refill is this effect's job
    if (product && queryPrice && price === "") setPrice(queryPrice);
  }, [product, queryPrice, price]);

  const result = calculateProRata(readNumberField(width), price);
  const enteredWidth = readLeadingNumber(width);

  return (
    <Card>
      <CardContent className="space-y-6 p-6">
        <div className="grid grid-cols-1 gap-4 sm:grid-cols-2">
          <NumberInputField
            id="exgst24mmPrice"
            label="EXGST 24mm Price ($)"
            step="0.01"
            placeholder="e.g. 7.68"
            value={price}
            onChange={setPrice}
          />
          <NumberInputField
            id="width"
            label="Width (mm)"
            step="0.125"
            placeholder="e.g. 18"
            value={width}
            onChange={setWidth}
          />
        </div>
        <ResultBox
          label="New Price"
          shown={`$${result.price}`}
          copyText={() => result.price}
          valueClassName="text-3xl font-bold tabular-nums"
        >
          {price !== "" && width !== "" && result.details !== undefined && (
            <div className="mt-2 space-y-1 text-sm text-muted-foreground">
              <p>Calculation: {result.details}</p>
              {result.closestWidth !== undefined && (
                <p>
                  Using closest width: {result.closestWidth}mm ({result.percentage}%)
                </p>
              )}
              <p>
                Method:{" "}
                {result.method === "proportional"
                  ? "Above 24mm (proportional)"
                  : "Below 24mm (percentage based)"}
              </p>
            </div>
          )}
        </ResultBox>
        <div>
          <div className="mb-2 text-sm font-medium">Quick Reference</div>
          <div className="grid grid-cols-3 gap-2 break-words">
            {quickReferenceWidths.map((tileWidth) => (
              <div
                key={tileWidth}
                data-testid={`quick-reference-${tileWidth}`}
                className={cn(
                  "rounded-md p-2 text-center",
                  tileWidth === enteredWidth ? "bg-primary text-primary-foreground" : "bg-muted",
                )}
              >
                <div className="text-sm font-medium">{tileWidth}mm</div>
                <div className="font-bold tabular-nums">
                  ${calculateProRata(tileWidth, price).price}
                </div>
                {/* Muted grey cannot be read on the highlighted tile's orange. */}
                <div
                  className={cn(
                    "text-xs",
                    tileWidth === enteredWidth
                      ? "text-primary-foreground"
                      : "text-muted-foreground",
                  )}
                >
                  {tileWidth < 24 ? `${tablePercentage(tileWidth)}%` : "Proportional"}
                </div>
              </div>
            ))}
          </div>
        </div>
      </CardContent>
    </Card>
  );
}

export function ProRataLoading() {
  return (
    <Card>
      <CardContent className="p-6">
        <div className="flex h-[400px] items-center justify-center">Loading...</div>
      </CardContent>
    </Card>
  );
}

/** The panel as the page places it: the query is only at hand once the scripts run. */
export function ProRataPanel() {
  return useHydrated() ? <ProRataCalculator /> : <ProRataLoading />;
}
