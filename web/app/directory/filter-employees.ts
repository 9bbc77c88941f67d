import { employeeList, type EmployeeRecord } from "./employees";

export const ALL_DEPARTMENTS = "all";

// Plain code-unit order, not locale order: the select must list departments
// the same way on every machine.
export const departmentOptions: readonly string[] = [
  ...new Set(employeeList.map((e) => e.department)),
].sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));

const fieldsOf = (e: EmployeeRecord) => [
  e.name,
  e.ext,
  e.mobile,
  e.position,
  e.email,
  e.hours,
  e.department,
];

export function filterEmployees(
  list: readonly EmployeeRecord[],
  search: string,
  department: string,
): EmployeeRecord[] {
  const query = search.toLowerCase();
  return list.filter(
    (e) =>
      (department === ALL_DEPARTMENTS || e.department === department) &&
      fieldsOf(e).some((field) => field.toLowerCase().includes(query)),
  );
}
