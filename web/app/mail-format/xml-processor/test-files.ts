import { readFileSync } from "node:fs";

// Fixture files as the file chooser would hand them over.
export function fixtureFile(name: string): File {
  const bytes = readFileSync(new URL("../fixtures/" + name, import.meta.url));
  return new File([bytes], name, { type: "text/xml" });
}

// A plain spreadsheet of `count` rows, one address each.
export function sheetText(count: number, offset = 0): string {
  const rows = Array.from(
    { length: count },
    (_, i) =>
      `<Row><Cell><Data>Firm ${i + offset}</Data></Cell>` +
      `<Cell><Data>user${i + offset}@firm.example</Data></Cell></Row>`,
  );
  return `<?xml version="1.0"?><Workbook><Table>${rows.join("")}</Table></Workbook>`;
}

// One row whose name cell holds every other cell, each with one address: every e-mail of the
// row makes a line as long as the row's whole text.
export const wideRowText = (count: number) =>
  "<W><Row><Cell>Firm" +
  Array.from({ length: count }, (_, i) => `<Cell> ${i}@x.org`).join("") +
  "</Cell>".repeat(count + 1) +
  "</Row></W>";
