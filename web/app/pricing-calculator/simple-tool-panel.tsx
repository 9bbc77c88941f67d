import { Card, CardContent } from "@/components/ui/card";
import { cn } from "@/lib/utils";
import { NumberInputField } from "./number-input-field";
import { ResultBox } from "./result-box";
import {
  calculateKitsetQty,
  calculateLogYield,
  calculatePricePerM2,
  calculateRollsPerCarton,
  type KitsetInput,
  type LogYieldInput,
  type PricePerM2Input,
  type RollsPerCartonInput,
} from "./simple-tools";

export interface SimpleInputs {
  kitset: KitsetInput;
  pricem2: PricePerM2Input;
  logyield: LogYieldInput;
  ctn: RollsPerCartonInput;
}

export type SimpleToolId = keyof SimpleInputs;

export const emptySimpleInputs: SimpleInputs = {
  kitset: { rollSize: "", logSize: "" },
  pricem2: { price48mm: "", rollLength: "" },
  logyield: { requestedWidth: "", logWidth: "", logsAvailable: "" },
  ctn: { boxHeight: "", rollWidth: "", rollsPerLayer: "" },
};

interface SimpleToolDefinition<Id extends SimpleToolId> {
  fields: {
    name: keyof SimpleInputs[Id] & string;
    label: string;
    step?: string;
    placeholder: string;
  }[];
  columns: string;
  resultLabel: string;
  calculate: (input: SimpleInputs[Id]) => number;
  show: (value: string) => string;
  disclaimer: string;
}

const simpleToolDefinitions: { [Id in SimpleToolId]: SimpleToolDefinition<Id> } = {
  kitset: {
    fields: [
      { name: "rollSize", label: "Roll Size (mm)", placeholder: "e.g. 50" },
      { name: "logSize", label: "Log Size (mm)", placeholder: "e.g. 1000" },
    ],
    columns: "sm:grid-cols-2",
    resultLabel: "QTY Result",
    calculate: calculateKitsetQty,
    show: (value) => value,
    disclaimer:
      "Disclaimer: Kitset quantities are theoretical maximums. Actual yields may vary due to material and processing factors.",
  },
  pricem2: {
    fields: [
      { name: "price48mm", label: "48mm Price ($)", step: "0.01", placeholder: "e.g. 8.52" },
      { name: "rollLength", label: "Roll Length (m)", step: "0.1", placeholder: "e.g. 50" },
    ],
    columns: "sm:grid-cols-2",
    resultLabel: "Price per m²",
    calculate: calculatePricePerM2,
    show: (value) => `$${value}/m²`,
    disclaimer:
      "Disclaimer: Price per square meter calculations are estimates. Additional factors may affect final pricing.",
  },
  logyield: {
    fields: [
      { name: "requestedWidth", label: "Requested Width (mm)", placeholder: "e.g. 50" },
      { name: "logWidth", label: "Log Width (mm)", placeholder: "e.g. 1280" },
      { name: "logsAvailable", label: "Logs Available", placeholder: "e.g. 11" },
    ],
    columns: "sm:grid-cols-3",
    resultLabel: "Total Possible Yield",
    calculate: calculateLogYield,
    show: (value) => `${value} rolls`,
    disclaimer:
      "Disclaimer: Log yield calculations assume perfect cutting conditions. Actual yields may be lower due to trim loss and material variations.",
  },
  ctn: {
    fields: [
      { name: "boxHeight", label: "Box Height (mm)", placeholder: "e.g. 300" },
      { name: "rollWidth", label: "Roll Width (mm)", placeholder: "e.g. 40" },
      { name: "rollsPerLayer", label: "Rolls per Layer", placeholder: "e.g. 4" },
    ],
    columns: "sm:grid-cols-3",
    resultLabel: "Rolls per CTN",
    calculate: calculateRollsPerCarton,
    show: (value) => `${value} rolls/CTN`,
    disclaimer:
      "Disclaimer: Roll counts per carton are theoretical maximums. Actual quantities may vary based on packaging requirements and material specifications.",
  },
};

export interface SimpleToolPanelProps<Id extends SimpleToolId> {
  tool: Id;
  input: SimpleInputs[Id];
  onChange: (input: SimpleInputs[Id]) => void;
}

export function SimpleToolPanel<Id extends SimpleToolId>({
  tool,
  input,
  onChange,
}: SimpleToolPanelProps<Id>) {
  const definition = simpleToolDefinitions[tool] as SimpleToolDefinition<Id>;
  const resultText = () => String(definition.calculate(input));
  return (
    <Card>
      <CardContent className="space-y-6 p-6">
        <div className={cn("grid grid-cols-1 gap-4", definition.columns)}>
          {definition.fields.map((field) => (
            <NumberInputField
              key={field.name}
              id={field.name}
              label={field.label}
              step={field.step}
              placeholder={field.placeholder}
              value={input[field.name] as string}
              onChange={(text) => onChange({ ...input, [field.name]: text })}
            />
          ))}
        </div>
        <ResultBox
          label={definition.resultLabel}
          shown={definition.show(resultText())}
          copyText={resultText}
        />
        <p className="border-t pt-4 text-sm text-muted-foreground">{definition.disclaimer}</p>
      </CardContent>
    </Card>
  );
}
