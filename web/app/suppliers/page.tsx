import * as React from "react";
import { Pencil, Plus, Trash2 } from "lucide-react";

import { PasswordLock } from "@/components/password-lock";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardHeader, CardTitle } from "@/components/ui/card";
import {
  Table,
  TableBody,
  TableCell,
  TableHead,
  TableHeader,
  TableRow,
} from "@/components/ui/table";
import { occurrenceKeys } from "@/lib/occurrence-keys";
import { toast } from "@/lib/toast";
import { useStoredList } from "@/lib/use-stored-list";

import { SupplierDialog } from "./supplier-dialog";
import {
  SUPPLIERS_KEY,
  editedSupplier,
  emptySupplierForm,
  isSupplierRecord,
  newSupplier,
  supplierForm,
  type SupplierForm,
  type SupplierRecord,
} from "./supplier-record";

export default function SuppliersPage() {
  const [unlocked, setUnlocked] = React.useState(false);
  const { records: suppliers, save } = useStoredList<SupplierRecord>(
    SUPPLIERS_KEY,
    isSupplierRecord,
  );
  const [dialogOpen, setDialogOpen] = React.useState(false);
  const [editTarget, setEditTarget] = React.useState<SupplierRecord | null>(null);
  const [form, setForm] = React.useState<SupplierForm>(emptySupplierForm);
  const rowKeys = occurrenceKeys(suppliers);

  const endEdit = () => {
    setEditTarget(null);
    setForm(emptySupplierForm);
  };

  const handleOpenChange = (open: boolean) => {
    setDialogOpen(open);
    // An unsaved edit is dropped so "Add Supplier" opens empty; an unsaved add keeps its text.
    if (!open && editTarget) endEdit();
  };

  const startEdit = (record: SupplierRecord) => {
    setEditTarget(record);
    setForm(supplierForm(record));
    setDialogOpen(true);
  };

  const handleDelete = (id: number) => {
    if (!save(suppliers.filter((record) => record.id !== id))) return;
    toast({
      title: "Supplier Deleted",
      description: "The supplier has been successfully removed.",
    });
  };

  const handleSubmit = () => {
    if (form.name === "" || form.contact === "") {
      toast({
        title: "Error",
        description: "Name and contact person are required",
        variant: "destructive",
      });
      return;
    }
    if (editTarget) {
      const next = suppliers.map((record) =>
        record.id === editTarget.id ? editedSupplier(record, form) : record,
      );
      if (!save(next)) return;
      toast({
        title: "Supplier Updated",
        description: "The supplier has been successfully updated.",
      });
    } else {
      if (!save([...suppliers, newSupplier(form, Date.now())])) return;
      toast({
        title: "Supplier Added",
        description: "The new supplier has been successfully added.",
      });
    }
    setDialogOpen(false);
    endEdit();
  };

  if (!unlocked) return <PasswordLock onUnlock={() => setUnlocked(true)} />;

  return (
    <div className="container mx-auto py-6">
      <Card>
        <CardHeader className="flex flex-row items-center justify-between">
          <CardTitle>Suppliers</CardTitle>
          <Button onClick={() => setDialogOpen(true)}>
            <Plus className="h-4 w-4" />
            Add Supplier
          </Button>
        </CardHeader>
        <CardContent>
          <Table>
            <TableHeader>
              <TableRow>
                <TableHead>Company Name</TableHead>
                <TableHead>Contact Person</TableHead>
                <TableHead>Email</TableHead>
                <TableHead>Phone</TableHead>
                <TableHead className="w-[120px]">Actions</TableHead>
              </TableRow>
            </TableHeader>
            <TableBody>
              {suppliers.map((record, index) => (
                <TableRow key={rowKeys[index]}>
                  <TableCell className="font-medium">{record.name}</TableCell>
                  <TableCell>{record.contact}</TableCell>
                  <TableCell>{record.email}</TableCell>
                  <TableCell>{record.phone}</TableCell>
                  <TableCell>
                    <div className="flex space-x-2">
                      <Button variant="ghost" size="sm" onClick={() => startEdit(record)}>
                        <Pencil className="h-4 w-4" />
                        <span className="sr-only">Edit</span>
                      </Button>
                      <Button variant="ghost" size="sm" onClick={() => handleDelete(record.id)}>
                        <Trash2 className="h-4 w-4" />
                        <span className="sr-only">Delete</span>
                      </Button>
                    </div>
                  </TableCell>
                </TableRow>
              ))}
            </TableBody>
          </Table>
        </CardContent>
      </Card>
      <SupplierDialog
        open={dialogOpen}
        onOpenChange={handleOpenChange}
        editing={editTarget !== null}
        form={form}
        onFieldChange={(name, value) => setForm((current) => ({ ...current, [name]: value }))}
        onSubmit={handleSubmit}
      />
    </div>
  );
}
