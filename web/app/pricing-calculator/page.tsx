import { useState } from "react";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/ui/tabs";
import { cn } from "@/lib/utils";
import { ProRataPanel } from "./pro-rata-calculator";
import { pricingTools, type PricingToolId } from "./pricing-tools";
import { emptySimpleInputs, SimpleToolPanel, type SimpleInputs } from "./simple-tool-panel";

interface ToolPanelProps {
  tool: PricingToolId;
  inputs: SimpleInputs;
  onInputs: (update: (inputs: SimpleInputs) => SimpleInputs) => void;
}

function ToolPanel({ tool, inputs, onInputs }: ToolPanelProps) {
  if (tool === "prorata") {
    return (
      <>
        <ProRataPanel />
        <p className="mt-6 border-t pt-4 text-sm text-muted-foreground">
          Disclaimer: Pro-rata calculations are approximations based on standard conversion rates.
          Please verify all results.
        </p>
      </>
    );
  }
  return (
    <SimpleToolPanel
      tool={tool}
      input={inputs[tool]}
      onChange={(input) => onInputs((all) => ({ ...all, [tool]: input }))}
    />
  );
}

export default function PricingCalculatorPage() {
  const [selected, setSelected] = useState<PricingToolId>("prorata");
  // Shared by both views; each Pro-Rata panel keeps its own texts instead.
  const [inputs, setInputs] = useState<SimpleInputs>(emptySimpleInputs);
  const panel = (tool: PricingToolId) => (
    <ToolPanel tool={tool} inputs={inputs} onInputs={setInputs} />
  );

  return (
    <div className="container mx-auto py-4 sm:py-6">
      <div className="sm:hidden" data-testid="button-view">
        <div className="mb-6 grid grid-cols-2 gap-2">
          {pricingTools.map(({ id, name, icon: Icon, description }) => (
            <button
              key={id}
              type="button"
              aria-pressed={id === selected}
              onClick={() => setSelected(id)}
              className={cn(
                "flex flex-col items-start gap-1 rounded-lg border p-3 text-left transition-colors",
                id === selected
                  ? "border-primary bg-primary text-primary-foreground"
                  : "bg-background hover:border-primary",
              )}
            >
              <Icon className="h-5 w-5" />
              <span className="text-sm font-medium">{name}</span>
              <span className="text-xs opacity-70">{description}</span>
            </button>
          ))}
        </div>
        {panel(selected)}
      </div>
      <div className="hidden sm:block" data-testid="tab-view">
        <Tabs defaultValue="prorata">
          <TabsList className="grid w-full grid-cols-5">
            {pricingTools.map(({ id, name, icon: Icon }) => (
              <TabsTrigger key={id} value={id} className="gap-2">
                <Icon className="h-4 w-4" />
                {name}
              </TabsTrigger>
            ))}
          </TabsList>
          {pricingTools.map(({ id }) => (
            <TabsContent key={id} value={id} className="mt-6">
              {panel(id)}
            </TabsContent>
          ))}
        </Tabs>
      </div>
    </div>
  );
}
