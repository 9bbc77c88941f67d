import type { LayoutEntry, PageRoute } from "@/lib/router";
// Straight from its module: pages' tests that stand in for "@/lib/router" still get the table.
import { pageRoute as route } from "@/lib/router/route";
import PricingCalculatorLayout from "./pricing-calculator/layout";
import ProceduresLayout from "./procedures/layout";

const pricingCalculatorLayout: LayoutEntry = {
  id: "pricing-calculator",
  component: PricingCalculatorLayout,
};
const proceduresLayout: LayoutEntry = { id: "procedures", component: ProceduresLayout };

// Each page is its own dynamic import, so each gets its own script, loaded when it is entered.
export const routes: readonly PageRoute[] = [
  route("/", "home", "HomePage", [], () => import("./home/page")),
  route(
    "/pricing-calculator",
    "pricing-calculator",
    "PricingCalculatorPage",
    [pricingCalculatorLayout],
    () => import("./pricing-calculator/page"),
  ),
  route(
    "/product-catalog",
    "product-catalog",
    "ProductCatalogPage",
    [],
    () => import("./product-catalog/page"),
  ),
  route("/suppliers", "suppliers", "SuppliersPage", [], () => import("./suppliers/page")),
  route("/quotes", "quotes", "QuotesPage", [], () => import("./quotes/page")),
  route("/mail-format", "mail-format", "MailFormatPage", [], () => import("./mail-format/page")),
  route("/directory", "directory", "EmployeeDirectoryPage", [], () => import("./directory/page")),
  route(
    "/procedures",
    "procedures",
    "ProceduresPage",
    [proceduresLayout],
    () => import("./procedures/page"),
  ),
  route(
    "/procedures/ra-forms",
    "procedures/ra-forms",
    "RaFormsPage",
    [proceduresLayout],
    () => import("./procedures/ra-forms/page"),
  ),
  route(
    "/time-tracking",
    "time-tracking",
    "TimeTrackingPage",
    [],
    () => import("./time-tracking/page"),
  ),
];
