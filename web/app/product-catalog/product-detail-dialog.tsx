import { useMemo } from "react";
import { Button } from "@/components/ui/button";
import {
  Dialog,
  DialogContent,
  DialogDescription,
  DialogHeader,
  DialogTitle,
} from "@/components/ui/dialog";
import { formatMoney } from "@/lib/money";
import { useNavigate } from "@/lib/router";
import { buildProductDetails, proRataAddress } from "./product-details";

export interface ProductDetailDialogProps {
  productId: string;
  onClose: () => void;
}

// One row of the body's four-column grid: the label in the first column, the value across the
// other three.
function DetailRow({ label, value }: { label: string; value: string }) {
  return (
    <>
      <span className="font-medium">{label}</span>
      <span className="col-span-3">{value}</span>
    </>
  );
}

/** Open while it exists; its random words are drawn once per opening. */
export function ProductDetailDialog({ productId, onClose }: ProductDetailDialogProps) {
  const navigate = useNavigate();
  const details = useMemo(() => buildProductDetails(productId), [productId]);
  const price = details.price24mm;

  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="sm:max-w-[425px]">
        <DialogHeader>
          <DialogTitle>{details.name}</DialogTitle>
          <DialogDescription>{details.description}</DialogDescription>
        </DialogHeader>
        {/* The columns are equal unless a label's longest word needs more than a quarter: that
            column then widens for every row, so no label runs into its value. */}
        <div className="grid grid-cols-[repeat(4,1fr)] items-center gap-4 py-4">
          <DetailRow label="Category:" value={details.category} />
          <DetailRow label="Applications:" value={details.applications} />
          {price !== undefined && <DetailRow label="24mm Price:" value={formatMoney(price)} />}
          <div className="col-span-4">
            <span className="font-medium">Key Features:</span>
            <ul className="mt-2 list-disc pl-5">
              {details.features.map((feature) => (
                <li key={feature}>{feature}</li>
              ))}
            </ul>
          </div>
        </div>
        <div className="flex flex-row items-center justify-between">
          <Button onClick={onClose}>Close</Button>
          {price !== undefined && (
            <Button onClick={() => void navigate(proRataAddress(details.id, price))}>
              Use in Pro-Rata Calculator
            </Button>
          )}
        </div>
      </DialogContent>
    </Dialog>
  );
}
