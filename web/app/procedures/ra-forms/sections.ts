export const contentsLabels = [
  "Overview",
  "Wrongly Supplied Goods",
  "Wrongly Ordered Goods",
  "Faulty Goods",
  "RA Form Process",
  "Important Notes",
] as const;

export function toSectionId(label: string): string {
  return label.toLowerCase().replace(/\s+/g, "-");
}

export interface HeadingBox {
  id: string;
  // Distance from the top of the document, and inner height, in CSS pixels.
  top: number;
  height: number;
}

// A section counts as current while the scroll offset lies in its heading's own
// band, [top - 50, top + height - 50); the last heading in document order wins.
export function sectionAt(scrollY: number, headings: readonly HeadingBox[]): string {
  let found = "";
  for (const h of headings) {
    if (scrollY >= h.top - 50 && scrollY < h.top + h.height - 50) found = h.id;
  }
  return found;
}
