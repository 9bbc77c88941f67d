export type SupplierRecord = {
  id: number;
  name: string;
  contact: string;
  email: string;
  phone: string;
};

export type SupplierForm = Pick<SupplierRecord, "name" | "contact" | "email" | "phone">;

export const SUPPLIERS_KEY = "suppliers";

export const emptySupplierForm: SupplierForm = { name: "", contact: "", email: "", phone: "" };

/** Records of another shape stay stored but are neither shown nor offered to the quotes page. */
export function isSupplierRecord(value: unknown): value is SupplierRecord {
  if (typeof value !== "object" || value === null || Array.isArray(value)) return false;
  const record = value as Record<string, unknown>;
  return (
    typeof record.id === "number" &&
    typeof record.name === "string" &&
    record.name !== "" &&
    typeof record.contact === "string" &&
    typeof record.email === "string" &&
    typeof record.phone === "string"
  );
}

// Key order is the stored order: id, name, contact, email, phone.
export function newSupplier(form: SupplierForm, now: number): SupplierRecord {
  return { id: now, name: form.name, contact: form.contact, email: form.email, phone: form.phone };
}

// The record keeps its own keys in their order; only the four texts change.
export function editedSupplier(record: SupplierRecord, form: SupplierForm): SupplierRecord {
  return {
    ...record,
    name: form.name,
    contact: form.contact,
    email: form.email,
    phone: form.phone,
  };
}

export function supplierForm(record: SupplierRecord): SupplierForm {
  return { name: record.name, contact: record.contact, email: record.email, phone: record.phone };
}
