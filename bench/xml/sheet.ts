// A spreadsheet as saved by an office suite: a title row, then one firm per row with one to
// three addresses spread over two cells.
export function generateSheet(rows: number): string {
  const parts = [
    '<?xml version="1.0"?>\n<?mso-application progid="Excel.Sheet"?>\n',
    '<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet"',
    ' xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet">\n',
    ' <Worksheet ss:Name="Contacts">\n  <Table>\n',
    '   <Row><Cell><Data ss:Type="String">Business</Data></Cell>',
    '<Cell><Data ss:Type="String">Email</Data></Cell>',
    '<Cell><Data ss:Type="String">Other</Data></Cell></Row>\n',
  ];
  for (let i = 0; i < rows; i++) {
    const second = i % 3 === 0 ? `; Sales${i}@Firm${i % 997}.example` : "";
    const third = i % 5 === 0 ? `info${i}@firm${i % 997}.example` : "";
    parts.push(
      `   <Row><Cell><Data ss:Type="String">Firm &amp; Sons ${i}</Data></Cell>`,
      `<Cell><Data ss:Type="String">contact${i}@firm${i % 997}.example${second}</Data></Cell>`,
      `<Cell><Data ss:Type="String">${third}</Data></Cell></Row>\n`,
    );
  }
  parts.push("  </Table>\n </Worksheet>\n</Workbook>\n");
  return parts.join("");
}

// One row whose name cell holds every other cell, each with one address: a 56 KB file whose
// CSV holds 58 MiB, each line as long as the row's whole text.
export function generateNestedCells(cells: number): string {
  const parts = ["<W><Row><Cell>Firm"];
  for (let i = 0; i < cells; i++) parts.push(`<Cell> ${i}@x.org`);
  parts.push("</Cell>".repeat(cells + 1), "</Row></W>");
  return parts.join("");
}
