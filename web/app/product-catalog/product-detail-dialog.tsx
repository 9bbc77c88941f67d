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

// One cell pair of the body's grid, whose label column is as wide as the longest label.
function DetailRow({ label, value }: { label: string; value: string }) {
  return (
    <>
      <span className="font-medium">{label}</span>
      <span>{value}</span>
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
        <div className="grid grid-cols-[max-content_1fr] items-center gap-4 py-4">
          <DetailRow label="Category:" value={details.category} />
          <DetailRow label="Applications:" value={details.applications} />
          {price !== undefined && <DetailRow label="24mm Price:" value={formatMoney(price)} />}
          <div className="col-span-2">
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
