import * as React from "react";
import { Plus } from "lucide-react";

import { PasswordLock } from "@/components/password-lock";
import { RecordTable, type RecordColumn } from "@/components/record-table";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardHeader, CardTitle } from "@/components/ui/card";
import { occurrenceKeys } from "@/lib/occurrence-keys";
import { toast } from "@/lib/toast";
import { useStoredList } from "@/lib/use-stored-list";

import { SupplierDialog } from "./supplier-dialog";
import { SupplierRow } from "./supplier-row";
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

// The header fixes the widths for every row, rendered or not: the e-mail, the longest text as a
// rule, gets the most room, so that at the window's default width an address seldom breaks.
const columns: RecordColumn[] = [
  { label: "Company Name", className: "w-[20%]" },
  { label: "Contact Person", className: "w-[19%]" },
  { label: "Email", className: "w-[28%]" },
  { label: "Phone" },
  { label: "Actions", className: "w-[120px]" },
];

// A row of text beside two small buttons.
const ROW_HEIGHT = 69;

export default function SuppliersPage() {
  const [unlocked, setUnlocked] = React.useState(false);
  const { records: suppliers, update } = useStoredList<SupplierRecord>(
    SUPPLIERS_KEY,
    isSupplierRecord,
  );
  const [dialogOpen, setDialogOpen] = React.useState(false);
  const [editTarget, setEditTarget] = React.useState<SupplierRecord | null>(null);
  const [form, setForm] = React.useState<SupplierForm>(emptySupplierForm);
  const rowKeys = React.useMemo(() => occurrenceKeys(suppliers), [suppliers]);
  const rowTexts = React.useCallback(
    (index: number) => {
      const { name, contact, email, phone } = suppliers[index];
      return [name, contact, email, phone];
    },
    [suppliers],
  );
  // After a delete, focus moves to the Delete of the row now at this place (-1: "Add Supplier").
  const tableBody = React.useRef<HTMLTableSectionElement>(null);
  const addButton = React.useRef<HTMLButtonElement>(null);
  const focusAfterDelete = React.useRef<number | null>(null);

  React.useEffect(() => {
    const place = focusAfterDelete.current;
    if (place === null) return;
    focusAfterDelete.current = null;
    const row =
      place < 0 ? null : tableBody.current?.querySelector(`tr[aria-rowindex="${place + 2}"]`);
    const target = row?.querySelector<HTMLElement>("[data-action=delete]") ?? addButton.current;
    target?.focus();
  }, [suppliers]);

  const endEdit = () => {
    setEditTarget(null);
    setForm(emptySupplierForm);
  };

  const handleOpenChange = (open: boolean) => {
    setDialogOpen(open);
    // An unsaved edit is dropped so "Add Supplier" opens empty; an unsaved add keeps its text.
    if (!open && editTarget) endEdit();
  };

  const startEdit = React.useCallback((record: SupplierRecord) => {
    setEditTarget(record);
    setForm(supplierForm(record));
    setDialogOpen(true);
  }, []);

  const handleDelete = React.useCallback(
    async (id: number) => {
      // The next row takes the deleted one's place; without one, the previous row's is last.
      // Set as the list is written, before the page shows the shorter list.
      const remove = (records: SupplierRecord[]) => {
        const next = records.filter((record) => record.id !== id);
        focusAfterDelete.current = Math.min(
          records.findIndex((record) => record.id === id),
          next.length - 1,
        );
        return next;
      };
      if (!(await update(remove))) {
        focusAfterDelete.current = null;
        return;
      }
      toast({
        title: "Supplier Deleted",
        description: "The supplier has been successfully removed.",
      });
    },
    [update],
  );

  const handleSubmit = async () => {
    if (form.name === "" || form.contact === "") {
      toast({
        title: "Error",
        description: "Name and contact person are required",
        variant: "destructive",
      });
      return;
    }
    if (editTarget) {
      const edit = (records: SupplierRecord[]) =>
        records.map((record) =>
          record.id === editTarget.id ? editedSupplier(record, form) : record,
        );
      if (!(await update(edit))) return;
      toast({
        title: "Supplier Updated",
        description: "The supplier has been successfully updated.",
      });
    } else {
      const added = newSupplier(form, Date.now());
      if (!(await update((records) => [...records, added]))) return;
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
          <Button ref={addButton} onClick={() => setDialogOpen(true)}>
            <Plus className="h-4 w-4" />
            Add Supplier
          </Button>
        </CardHeader>
        <CardContent>
          <RecordTable
            columns={columns}
            rowKeys={rowKeys}
            rowHeight={ROW_HEIGHT}
            rowTexts={rowTexts}
            bodyRef={tableBody}
            renderRow={({ index, measure }) => (
              <SupplierRow
                record={suppliers[index]}
                index={index}
                measure={measure}
                onEdit={startEdit}
                onDelete={handleDelete}
              />
            )}
          />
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
