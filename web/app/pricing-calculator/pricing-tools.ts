import { Box, Calculator, Grid2x2, Scale, SquareStack, type LucideIcon } from "lucide-react";

export type PricingToolId = "prorata" | "kitset" | "pricem2" | "logyield" | "ctn";

export interface PricingTool {
  id: PricingToolId;
  name: string;
  icon: LucideIcon;
  description: string;
}

export const pricingTools: readonly PricingTool[] = [
  {
    id: "prorata",
    name: "Pro-Rata",
    icon: Scale,
    description: "Calculate pro-rata pricing based on width",
  },
  { id: "kitset", name: "Kitset QTY", icon: Grid2x2, description: "Calculate kitset quantities" },
  {
    id: "pricem2",
    name: "Price/m²",
    icon: Calculator,
    description: "Calculate price per square meter",
  },
  {
    id: "logyield",
    name: "Log Yield",
    icon: SquareStack,
    description: "Calculate log yield quantities",
  },
  { id: "ctn", name: "Rolls/CTN", icon: Box, description: "Calculate rolls per carton" },
];
