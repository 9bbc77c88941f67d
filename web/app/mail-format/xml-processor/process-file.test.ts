import { describe, expect, it, onTestFinished, vi } from "vitest";
import { CsvChunks, csvField, csvPrefix } from "./csv";
import { processFile } from "./process-file";
import { processRows } from "./process-rows";
import { extractEmails, parseSpreadsheet, readRows, type Sheet } from "./spreadsheet";
import { fixtureFile, sheetText, wideRowText } from "./test-files";

const options = { entriesPerFile: 50, onlyNew: true, known: new Set<string>() };

async function run(file: Blob, overrides: Partial<typeof options> = {}) {
  const outcome = await processFile(file, { ...options, ...overrides });
  if (!outcome.ok) throw new Error(outcome.problem);
  return outcome.result;
}

const sheetEmails = [
  "sales@acme.example",
  "info@acme.example",
  "boss@acme.example",
  "contact@first.example",
  "pies@joe.example",
];

describe("processFile on a spreadsheet", () => {
  it("lists each new address once, with the first cell as the business name", async () => {
    const result = await run(fixtureFile("sheet.xml"));
    expect(result.chunks).toEqual([
      "Business Name,Email\n" +
        '"Acme Ltd","sales@acme.example"\n' +
        '"Acme Ltd","info@acme.example"\n' +
        '"Acme Ltd","boss@acme.example"\n' +
        '"owner@first.example","contact@first.example"\n' +
        '"Joe\'s ""Best"" Pies","pies@joe.example"\n',
    ]);
    expect([...result.fileEmails]).toEqual(sheetEmails);
    expect(result.newCount).toBe(5);
    expect(result.debug).toBe(
      "Existing emails before processing: 0\n\n" +
        sheetEmails
          .map((e) => `Email: ${e}, Exists in history: false\nAdding new email: ${e}\n`)
          .join("") +
        "Email: sales@acme.example, Exists in history: true\n" +
        "\nProcessing Summary:\n" +
        "Total unique emails in history: 5\n" +
        "Total emails found in current file: 6\n" +
        "Total new unique emails: 5\n",
    );
  });

  it("with the switch off lists every occurrence, known ones included", async () => {
    const result = await run(fixtureFile("sheet.xml"), {
      onlyNew: false,
      known: new Set(["info@acme.example", "old@gone.example"]),
    });
    const lines = result.chunks[0].trim().split("\n");
    expect(lines).toHaveLength(7);
    expect(lines[2]).toBe('"Acme Ltd","info@acme.example"');
    expect(lines[6]).toBe('"Acme Branch","sales@acme.example"');
    expect(result.newCount).toBe(4);
    expect(result.fileEmails.size).toBe(5);
    expect(result.debug).toMatch(/^Existing emails before processing: 2\n\n/);
    expect(result.debug).toContain("Email: info@acme.example, Exists in history: true\n");
    expect(result.debug).toContain("Total unique emails in history: 6\n");
  });

  it("finds nothing new the second time the same file is run", async () => {
    const first = await run(fixtureFile("sheet.xml"));
    const second = await run(fixtureFile("sheet.xml"), {
      known: first.fileEmails,
    });
    expect(second.chunks).toEqual([]);
    expect(second.newCount).toBe(0);
    expect(second.fileEmails).toEqual(first.fileEmails);
  });

  it("splits 100 and 101 rows into files of 50", async () => {
    const rowsIn = (chunk: string) => chunk.trim().split("\n").length - 1;
    for (const [count, sizes] of [
      [100, [50, 50]],
      [101, [50, 50, 1]],
    ] as const) {
      const result = await run(new Blob([sheetText(count)]));
      expect(result.chunks.map(rowsIn)).toEqual(sizes);
    }
  });

  it("gives the same result when it hands the thread back between slices", async () => {
    let clock = 0;
    vi.spyOn(performance, "now").mockImplementation(() => (clock += 5));
    const progress = vi.fn();
    const doc = new DOMParser().parseFromString(sheetText(1500), "text/xml");
    const rows = {
      rows: doc.getElementsByTagName("Row"),
      cells: doc.getElementsByTagName("Cell"),
    };
    const sliced = await processRows(rows, options, progress);
    vi.restoreAllMocks();
    const done = progress.mock.calls.map(([rows]) => rows);
    expect(done.length).toBeGreaterThan(100);
    expect(done).toEqual([...done].sort((a, b) => a - b));
    expect(progress).toHaveBeenLastCalledWith(expect.any(Number), 1500);
    expect(sliced).toEqual(await processRows(rows, options));
  });
});

// Every row takes every cell beneath it, so a few kilobytes of these make thousands of rows.
const nestedRows = (levels: number) =>
  "<W>" +
  Array.from({ length: levels }, (_, i) => `<Row><Cell>u${i}@x.example</Cell>`).join("") +
  "</Row>".repeat(levels) +
  "</W>";
const nestedCells = (count: number) =>
  "<W><Row><Cell>Firm</Cell>" +
  Array.from({ length: count }, (_, i) => `<Cell>u${i}@x.example `).join("") +
  "</Cell>".repeat(count) +
  "</Row></W>";

describe("processRows on rows in rows and cells in cells", () => {
  it.each([
    ["one row of cells, each in the one before", nestedCells(400)],
    ["rows, each in the one before", nestedRows(150)],
    ["a row whose name cell holds the others", wideRowText(400)],
  ])("hands the thread back every few cells in %s, with the same result", async (_, text) => {
    const doc = new DOMParser().parseFromString(text, "text/xml");
    const sheet = {
      rows: doc.getElementsByTagName("Row"),
      cells: doc.getElementsByTagName("Cell"),
    };
    const whole = await processRows(sheet, options);

    // A clock that a cell's text and a CSV line each move by 1 ms, and nothing else.
    let clock = 0;
    vi.spyOn(performance, "now").mockImplementation(() => clock);
    const { add } = CsvChunks.prototype;
    vi.spyOn(CsvChunks.prototype, "add").mockImplementation(function (this: CsvChunks, ...line) {
      clock++;
      add.apply(this, line);
    });
    const { get } = Object.getOwnPropertyDescriptor(Node.prototype, "textContent")!;
    vi.spyOn(Node.prototype, "textContent", "get").mockImplementation(function (this: Node) {
      clock++;
      return get!.call(this);
    });
    let sliceStart = 0;
    let longest = 0;
    const endSlice = () => {
      longest = Math.max(longest, clock - sliceStart);
      sliceStart = clock;
    };
    const sliced = await processRows(sheet, options, endSlice);
    endSlice();
    vi.restoreAllMocks();

    expect(longest).toBeLessThanOrEqual(100);
    expect(sliced).toEqual(whole);
  });
});

describe("reading the file", () => {
  it.each([
    ["empty.xml", "The file is empty."],
    ["malformed.xml", "The file is not well-formed XML"],
    ["not-xml.xml", "The file is not well-formed XML"],
    ["binary.xml", "The file is not well-formed XML"],
  ])("reports %s", async (name, problem) => {
    const outcome = await processFile(fixtureFile(name), options);
    expect(outcome.ok).toBe(false);
    expect(!outcome.ok && outcome.problem).toContain(problem);
  });

  const entities = "The file declares entities, which are not read.";
  const declaring =
    '<!DOCTYPE W [<!ENTITY e "ha">]><W><Row><Cell>Biz</Cell><Cell>&e;</Cell></Row></W>';
  const mark = [0xef, 0xbb, 0xbf];
  // What the parser may be handed before the DOCTYPE, as the file's bytes: every mark after the
  // first stays in the decoded text.
  it.each([
    ["entities.xml", fixtureFile("entities.xml")],
    ["two UTF-8 marks", bytesThen([...mark, ...mark], declaring)],
    ["three UTF-8 marks", bytesThen([...mark, ...mark, ...mark], declaring)],
    [
      "a mark, white space, a comment and an instruction",
      utf8("\ufeff \r\n\t<!--a--><?p q?>\n" + declaring),
    ],
    ["an XML declaration, then a mark", utf8("<?xml version='1.0'?>\ufeff" + declaring)],
    ["two UTF-16LE marks", utf16le("\ufeff\ufeff" + declaring)],
    ["two UTF-16BE marks", utf16be("\ufeff" + declaring)],
    ["a parameter entity in UTF-16LE", utf16le('\ufeff<!DOCTYPE a [<!ENTITY % p "x">]><a/>')],
    ["stray text", utf8("x " + declaring)],
    ["a DOCTYPE after one that declares nothing", utf8("<!DOCTYPE W []>" + declaring)],
  ])("refuses %s before parsing it", async (_case, file) => {
    const parse = vi.spyOn(DOMParser.prototype, "parseFromString");
    onTestFinished(() => parse.mockRestore());
    expect(await processFile(file, options)).toEqual({ ok: false, problem: entities });
    expect(parse).not.toHaveBeenCalled();
  });

  const cafe = "<Row><Cell>Café &amp; Co</Cell><Cell>cafe@co.example</Cell></Row>";
  it.each([
    ["doctype.xml", fixtureFile("doctype.xml")],
    ["doctype-subset.xml", fixtureFile("doctype-subset.xml")],
    [
      "two marks before it",
      bytesThen([...mark, ...mark], `<!DOCTYPE W [<!ELEMENT W ANY>]><W>${cafe}</W>`),
    ],
    [
      "a DOCTYPE in the first element's text",
      utf8(`<W><![CDATA[<!DOCTYPE x [<!ENTITY e "no">]>]]>${cafe}</W>`),
    ],
  ])("reads %s, which declares no entity, with its references", async (_case, file) => {
    const result = await run(file);
    expect(result.chunks).toEqual(['Business Name,Email\n"Café & Co","cafe@co.example"\n']);
  });

  it("reports a file that cannot be read", async () => {
    const unreadable = {
      arrayBuffer: () => Promise.reject(new Error("gone")),
    } as Blob;
    expect(await processFile(unreadable, options)).toEqual({
      ok: false,
      problem: "The file could not be read.",
    });
  });

  it.each([
    ["UTF-16LE with BOM", fixtureFile("utf16le-bom.xml")],
    ["UTF-16BE with BOM", utf16be("<Row><Cell>Café Zoë</Cell><Cell>ZOE@Cafe.example</Cell></Row>")],
    [
      "UTF-8 with BOM",
      new Blob(["\ufeff<Row><Cell>Café Zoë</Cell><Cell>zoe@cafe.example</Cell></Row>"]),
    ],
    [
      "UTF-8 whatever the declaration says",
      new Blob([
        '<?xml version="1.0" encoding="ISO-8859-1"?><Row><Cell>Café Zoë</Cell><Cell>zoe@cafe.example</Cell></Row>',
      ]),
    ],
  ])("decodes %s", async (_case, file) => {
    const result = await run(file);
    expect(result.chunks).toEqual(['Business Name,Email\n"Café Zoë","zoe@cafe.example"\n']);
  });
});

const utf8 = (text: string) => new Blob([text]);

function bytesThen(prefix: number[], text: string): Blob {
  return new Blob([new Uint8Array(prefix), text]);
}

function utf16le(text: string): Blob {
  const bytes = new Uint8Array(text.length * 2);
  for (let i = 0; i < text.length; i++) {
    bytes[i * 2] = text.charCodeAt(i) & 0xff;
    bytes[i * 2 + 1] = text.charCodeAt(i) >> 8;
  }
  return new Blob([bytes]);
}

function utf16be(text: string): Blob {
  const bytes = new Uint8Array(2 + text.length * 2);
  bytes.set([0xfe, 0xff]);
  for (let i = 0; i < text.length; i++) {
    bytes[2 + i * 2] = text.charCodeAt(i) >> 8;
    bytes[3 + i * 2] = text.charCodeAt(i) & 0xff;
  }
  return new Blob([bytes]);
}

describe("extractEmails", () => {
  it.each([
    ["", []],
    ["Email", []],
    ["  A@B.example ", ["a@b.example"]],
    [
      "a@x.example;b@x.example,c@x.example d@x.example",
      ["a@x.example", "b@x.example", "c@x.example", "d@x.example"],
    ],
    ["a@x.example ;, \t\n\u00a0\u2003\ufeff b@x.example", ["a@x.example", "b@x.example"]],
    ["call me @ home", ["@"]],
    ["ÉMILE@ÉCOLE.example", ["émile@école.example"]],
  ])("%j", (text, emails) => {
    expect(extractEmails(text)).toEqual(emails);
  });
});

describe("CsvChunks", () => {
  const lines = (count: number, perFile: number) => {
    const chunks = new CsvChunks(perFile);
    for (let i = 0; i < count; i++) chunks.add(csvPrefix(`B${i}`), `e${i}@x.example`);
    return chunks.finish();
  };
  const sizes = (chunks: string[]) => chunks.map((c) => c.split("\n").length - 2);

  it.each([
    [0, 3, [1, 1, 1]],
    [1, 3, [1, 1, 1]],
    [0.5, 2, [1, 1]],
    [-4, 2, [1, 1]],
    [2.5, 7, [3, 3, 1]],
    [50, 0, []],
    [3, 6, [3, 3]],
  ])("%d per file, %d rows", (perFile, count, expected) => {
    expect(sizes(lines(count, perFile))).toEqual(expected);
  });

  it("gives the same chunks when their pieces are joined a slice at a time", () => {
    const build = (joinAfter: number[]) => {
      const chunks = new CsvChunks(4);
      for (let i = 0; i < 10; i++) {
        chunks.add(csvPrefix(`B${i}`), `e${i}@x.example`);
        if (joinAfter.includes(i)) chunks.joinSlice();
      }
      return chunks.finish();
    };
    const whole = build([]);
    expect(whole.map((chunk) => chunk.split("\n").length - 2)).toEqual([4, 4, 2]);
    expect(build([0, 1, 2, 3, 4, 5, 6, 7, 8, 9])).toEqual(whole);
    expect(build([1, 5, 8])).toEqual(whole);
  });

  it("quotes fields with their quotes doubled, line breaks and formulas kept", () => {
    const chunks = new CsvChunks(50);
    chunks.add(csvPrefix('A\n"B"'), '"q"@x');
    chunks.add(csvPrefix("=SUM(A1)"), "=1@x");
    expect(chunks.finish()).toEqual([
      'Business Name,Email\n"A\n""B""","""q""@x"\n"=SUM(A1)","=1@x"\n',
    ]);
    expect(csvField('"')).toBe('""""');
  });
});

// Each row's business name and e-mails; a row read a few e-mails at a time is given as one.
function rowsRead(sheet: Sheet): [string, string[]][] {
  const rows: [string, string[]][] = [];
  const reading = readRows(sheet, (name, emails) => {
    const last = rows.at(-1);
    if (last?.[0] === name) last[1].push(...emails);
    else rows.push([name, [...emails]]);
  });
  while (!reading.next().done);
  return rows;
}

describe("parseSpreadsheet", () => {
  it("takes only unprefixed Row and Cell elements, each cell under every Row above it", () => {
    const parsed = parseSpreadsheet(
      "<a><Row><Cell>A</Cell><Cell>a@x</Cell><x:Cell xmlns:x='u'>no@x</x:Cell></Row>" +
        "<x:Row xmlns:x='u'><Cell>P</Cell><Cell>p@x</Cell></x:Row>" +
        "<b><Row><Cell>B</Cell><Cell>b@x</Cell><Row><i><Cell>C</Cell></i><Cell>c@x</Cell></Row>" +
        "<Cell>d@x</Cell></Row></b><Row/><Row><Cell>e@x</Cell></Row>" +
        "<row><Cell>L</Cell><Cell>l@x</Cell></row><Cell>Z</Cell><Cell>z@x</Cell></a>",
    );
    if (!parsed.ok) throw new Error(parsed.problem);
    expect(rowsRead(parsed.sheet)).toEqual([
      ["A", ["a@x"]],
      ["B", ["b@x", "c@x", "d@x"]],
      ["C", ["c@x"]],
    ]);
  });

  // Rows whose cells are not simply their own children, next to rows whose cells are.
  it.each([
    [
      "cells inside cells",
      "<Row><Cell>N<Cell>j@x</Cell></Cell><Cell>k@x<Cell>l@x, m@x</Cell></Cell></Row>",
      [["Nj@x", ["j@x", "k@xl@x", "m@x", "l@x", "m@x"]]],
    ],
    [
      "cells outside rows",
      "<Cell>o@x</Cell><Row><Cell>R</Cell><Cell>p@x</Cell></Row><Cell>q@x</Cell>",
      [["R", ["p@x"]]],
    ],
    [
      "other elements among the cells",
      "<Row><Cell>T</Cell><X>s@x</X><Cell>t@x</Cell><Y><Cell>u@x</Cell></Y></Row>" +
        "<Row><X/><Cell>U</Cell><Cell>v@x</Cell></Row>",
      [
        ["T", ["t@x", "u@x"]],
        ["U", ["v@x"]],
      ],
    ],
    [
      "a row inside the last cell",
      "<Row><Cell>O</Cell><Cell>h@x<Row><Cell>I</Cell><Cell>i@x</Cell></Row></Cell></Row>",
      [
        ["O", ["h@xii@x", "i@x"]],
        ["I", ["i@x"]],
      ],
    ],
  ])("reads %s", (_, rows, expected) => {
    const parsed = parseSpreadsheet(
      `<W><Row><Cell>A</Cell><Cell>a@x</Cell></Row>${rows}<Row><Cell>Z</Cell><Cell>z@x</Cell></Row></W>`,
    );
    if (!parsed.ok) throw new Error(parsed.problem);
    expect(rowsRead(parsed.sheet)).toEqual([["A", ["a@x"]], ...expected, ["Z", ["z@x"]]]);
  });
});
