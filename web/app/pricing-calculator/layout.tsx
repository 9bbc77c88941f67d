import type { ReactNode } from "react";

export default function PricingCalculatorLayout({ children }: { children: ReactNode }) {
  return (
    <div className="container mx-auto py-6">
      <h1 className="mb-8 text-3xl font-bold">Pricing Calculator</h1>
      {children}
    </div>
  );
}
