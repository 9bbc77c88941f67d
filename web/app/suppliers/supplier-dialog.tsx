import * as React from "react";

import { Button } from "@/components/ui/button";
import {
  Dialog,
  DialogContent,
  DialogFooter,
  DialogHeader,
  DialogTitle,
} from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";

import type { SupplierForm } from "./supplier-record";

const fields: { name: keyof SupplierForm; label: string; type: "text" | "email" }[] = [
  { name: "name", label: "Company Name *", type: "text" },
  { name: "contact", label: "Contact Person *", type: "text" },
  { name: "email", label: "Email", type: "email" },
  { name: "phone", label: "Phone", type: "text" },
];

export type SupplierDialogProps = {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  editing: boolean;
  form: SupplierForm;
  onFieldChange: (name: keyof SupplierForm, value: string) => void;
  onSubmit: () => Promise<void>;
};

export function SupplierDialog({
  open,
  onOpenChange,
  editing,
  form,
  onFieldChange,
  onSubmit,
}: SupplierDialogProps) {
  // The web view checks the e-mail field before this runs.
  const handleSubmit = (event: React.FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    void onSubmit();
  };

  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent aria-describedby={undefined}>
        <DialogHeader>
          <DialogTitle>{editing ? "Edit Supplier" : "Add New Supplier"}</DialogTitle>
        </DialogHeader>
        <form onSubmit={handleSubmit} className="space-y-4">
          {fields.map((field) => (
            <div key={field.name} className="space-y-2">
              <Label htmlFor={field.name}>{field.label}</Label>
              <Input
                id={field.name}
                name={field.name}
                type={field.type}
                value={form[field.name]}
                onChange={(event) => onFieldChange(field.name, event.target.value)}
              />
            </div>
          ))}
          <DialogFooter>
            <Button type="button" variant="outline" onClick={() => onOpenChange(false)}>
              Cancel
            </Button>
            <Button type="submit">{editing ? "Update Supplier" : "Add Supplier"}</Button>
          </DialogFooter>
        </form>
      </DialogContent>
    </Dialog>
  );
}
