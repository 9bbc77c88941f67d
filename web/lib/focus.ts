const fieldSelector = "input:not([type=hidden]), textarea, select, [role=combobox]";

// Hidden copies (a select's form twin, a view for another window width) take no focus.
function takesFocus(element: HTMLElement): boolean {
  if (element.tabIndex < 0 || element.matches(":disabled")) return false;
  if (element.closest("[hidden], [aria-hidden=true], [inert]")) return false;
  return typeof element.checkVisibility !== "function" || element.checkVisibility();
}

/**
 * Puts focus where a page's work starts: its first field, or its main heading when it has no
 * field (made focusable by script only, so Tab still passes it by).
 */
export function focusPageStart(main: ParentNode | null = document.querySelector("main")): void {
  if (!main) return;
  const fields = Array.from(main.querySelectorAll<HTMLElement>(fieldSelector));
  const field = fields.find(takesFocus);
  if (field) {
    field.focus();
    return;
  }
  const heading = main.querySelector<HTMLElement>("h1, [data-slot=card-title]");
  if (!heading) return;
  if (!heading.hasAttribute("tabindex")) heading.tabIndex = -1;
  heading.focus();
}
