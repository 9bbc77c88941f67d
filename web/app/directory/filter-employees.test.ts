import { describe, expect, it } from "vitest";
import { employeeList } from "./employees";
import { filterEmployees } from "./filter-employees";

const names = (search: string, department = "all") =>
  filterEmployees(employeeList, search, department).map((e) => e.name);

describe("filterEmployees", () => {
  it("keeps every record in list order for an empty search and all departments", () => {
    expect(names("")).toEqual(employeeList.map((e) => e.name));
  });

  it.each([
    [
      "a department typed in capitals",
      "WAREHOUSE",
      "all",
      ["Gideon Harrowgate", "Leofric Danvers", "Wystan Pellow"],
    ],
    ["a shared extension", "232", "all", ["Gideon Harrowgate", "Leofric Danvers", "Wystan Pellow"]],
    ["a mobile with its stored spaces", "0491 570 156", "all", ["Bronwen Aldaine"]],
    ["the same mobile digits without spaces", "0491570156", "all", []],
    ["the hours text", "tue-thu", "all", ["Hesper Vantongeren"]],
    ["a shared mailbox", "service@brevinta", "all", ["Morwenna Hale", "Anselm Brightwater"]],
    ["the job title", "storeperson", "all", ["Leofric Danvers", "Wystan Pellow"]],
    ["an untrimmed leading space", " de", "all", ["Rowan Dearing", "Rowan DeLacey"]],
    [
      "the same text without the space",
      "de",
      "all",
      [
        "Delphine Marchbank",
        "Gideon Harrowgate",
        "Rowan Dearing",
        "Rowan DeLacey",
        "Zebedee Farrant",
        "Thaddeus Roskilde",
      ],
    ],
    [
      "a department with a search",
      "operator",
      "Production",
      [
        "Alaric Penhallow",
        "Caspian Ferrow",
        "Eamon Quillfeather",
        "Jory Talbrook",
        "Orrin Blackwood",
        "Rowan Dearing",
        "Tobiah Wrenfield",
        "Zebedee Farrant",
      ],
    ],
    ["a department that no match belongs to", "brevinta", "Finance", []],
    ["a department matched exactly, not by case", "", "sales", []],
  ])("filters by %s", (_case, search, department, expected) => {
    expect(names(search, department)).toEqual(expected);
  });

  it("finds every record sharing an extension", () => {
    const found = filterEmployees(employeeList, "214", "all");
    expect(found.map((e) => e.ext)).toEqual(Array(6).fill("214"));
    expect(found).toHaveLength(employeeList.filter((e) => e.ext === "214").length);
  });
});
