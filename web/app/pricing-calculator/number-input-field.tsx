import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";

export interface NumberInputFieldProps {
  id: string;
  label: string;
  placeholder: string;
  step?: string;
  value: string;
  onChange: (text: string) => void;
}

// Both calculator views are mounted at once with the same field ids, so the label wraps its
// input instead of pointing at an id that the other view's copy also carries.
export function NumberInputField({
  id,
  label,
  placeholder,
  step,
  value,
  onChange,
}: NumberInputFieldProps) {
  return (
    <Label className="flex flex-col gap-2">
      {label}
      <Input
        id={id}
        type="number"
        step={step}
        placeholder={placeholder}
        className="text-left font-normal"
        value={value}
        onChange={(event) => onChange(event.target.value)}
      />
    </Label>
  );
}
