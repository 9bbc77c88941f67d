import {
  Building2,
  Calculator,
  Clock,
  DollarSign,
  FileText,
  Mail,
  Package,
  UsersRound,
  type LucideIcon,
} from "lucide-react";

export type ToolLink = {
  title: string;
  url: string;
  icon: LucideIcon;
  locked?: boolean;
};

// Display order, also for search results.
export const toolLinks: readonly ToolLink[] = [
  { title: "Employee Directory", url: "/directory", icon: UsersRound, locked: true },
  { title: "Pricing Calculator", url: "/pricing-calculator", icon: Calculator },
  { title: "Procedure Manuals", url: "/procedures", icon: FileText, locked: true },
  { title: "Product Catalog", url: "/product-catalog", icon: Package, locked: true },
  { title: "Time Tracker", url: "/time-tracking", icon: Clock, locked: true },
  { title: "Quotes", url: "/quotes", icon: DollarSign, locked: true },
  { title: "Suppliers", url: "/suppliers", icon: Building2, locked: true },
  { title: "Mail Format", url: "/mail-format", icon: Mail, locked: true },
];

/** Titles only, case-insensitive, untrimmed: spaces in the query count. */
export function searchTools(query: string, tools: readonly ToolLink[] = toolLinks): ToolLink[] {
  const needle = query.toLowerCase();
  return tools.filter((tool) => tool.title.toLowerCase().includes(needle));
}
