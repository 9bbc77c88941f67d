import * as React from "react";
import { Pencil, Trash2 } from "lucide-react";

import { RecordRow, type RecordRowPlace } from "@/components/record-table";
import { Button } from "@/components/ui/button";
import { TableCell } from "@/components/ui/table";

import type { SupplierRecord } from "./supplier-record";

export type SupplierRowProps = {
  record: SupplierRecord;
  index: number;
  measure: RecordRowPlace["measure"];
  onEdit: (record: SupplierRecord) => void;
  onDelete: (id: number) => Promise<void>;
};

// Memoised: a change to one record, or typing in the dialog, re-renders no other row.
export const SupplierRow = React.memo(function SupplierRow({
  record,
  index,
  measure,
  onEdit,
  onDelete,
}: SupplierRowProps) {
  return (
    <RecordRow index={index} measure={measure}>
      <TableCell className="font-medium">{record.name}</TableCell>
      <TableCell>{record.contact}</TableCell>
      <TableCell>{record.email}</TableCell>
      <TableCell>{record.phone}</TableCell>
      <TableCell>
        <div className="flex space-x-2">
          <Button variant="ghost" size="sm" onClick={() => onEdit(record)}>
            <Pencil className="h-4 w-4" />
            <span className="sr-only">Edit</span>
          </Button>
          <Button
            variant="ghost"
            size="sm"
            data-action="delete"
            onClick={() => void onDelete(record.id)}
          >
            <Trash2 className="h-4 w-4" />
            <span className="sr-only">Delete</span>
          </Button>
        </div>
      </TableCell>
    </RecordRow>
  );
});
