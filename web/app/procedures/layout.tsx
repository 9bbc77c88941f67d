import type { ReactNode } from "react";

export default function ProceduresLayout({ children }: { children: ReactNode }) {
  return <>{children}</>;
}
