import { useState } from "react";
import { Clock, Mail, Phone } from "lucide-react";

import { Badge } from "@/components/ui/badge";
import { Card, CardContent, CardHeader, CardTitle } from "@/components/ui/card";
import { Input } from "@/components/ui/input";
import {
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
} from "@/components/ui/select";
import {
  Table,
  TableBody,
  TableCell,
  TableHead,
  TableHeader,
  TableRow,
} from "@/components/ui/table";
import { employeeList, type EmployeeRecord } from "./employees";
import { ALL_DEPARTMENTS, departmentOptions, filterEmployees } from "./filter-employees";

// The table's icons keep their 1rem square when a narrow column wraps the text beside them.
function ContactCell({ employee }: { employee: EmployeeRecord }) {
  return (
    <div className="space-y-1">
      {employee.email && (
        <div className="flex items-center gap-2 text-sm">
          <Mail className="h-4 w-4 shrink-0" />
          <a href={`mailto:${employee.email}`} className="text-primary hover:underline">
            {employee.email}
          </a>
        </div>
      )}
      {(employee.ext || employee.mobile) && (
        <div className="flex items-center gap-2 text-sm">
          <Phone className="h-4 w-4 shrink-0" />
          {employee.ext && <Badge variant="secondary">Ext: {employee.ext}</Badge>}
          {employee.mobile && <Badge variant="outline">{employee.mobile}</Badge>}
        </div>
      )}
    </div>
  );
}

const departmentName = (department: string) =>
  department === ALL_DEPARTMENTS ? "All Departments" : department;

export default function EmployeeDirectoryPage() {
  const [search, setSearch] = useState("");
  const [department, setDepartment] = useState(ALL_DEPARTMENTS);
  const shown = filterEmployees(employeeList, search, department);

  return (
    <div className="container mx-auto py-4 sm:py-6">
      <Card>
        <CardHeader>
          <CardTitle className="text-xl sm:text-2xl">Employee Directory</CardTitle>
        </CardHeader>
        <CardContent>
          <div className="mb-6 flex flex-col gap-4 sm:flex-row">
            <Input
              placeholder="Search employees..."
              value={search}
              onChange={(e) => setSearch(e.target.value)}
              className="flex-1"
            />
            <Select value={department} onValueChange={setDepartment}>
              <SelectTrigger aria-label="Department" className="w-full sm:w-[180px]">
                {/* Named here, not left to the chosen item, so the prerendered page shows it. */}
                <SelectValue placeholder="Department">{departmentName(department)}</SelectValue>
              </SelectTrigger>
              <SelectContent>
                {[ALL_DEPARTMENTS, ...departmentOptions].map((d) => (
                  <SelectItem key={d} value={d}>
                    {departmentName(d)}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
          </div>
          <div className="overflow-x-auto rounded-md border">
            <Table>
              <TableHeader>
                <TableRow>
                  <TableHead className="w-[200px]">Name</TableHead>
                  <TableHead>Contact</TableHead>
                  <TableHead className="hidden sm:table-cell">Position</TableHead>
                  <TableHead className="hidden sm:table-cell">Hours</TableHead>
                </TableRow>
              </TableHeader>
              <TableBody>
                {shown.map((employee) => (
                  <TableRow key={employee.name}>
                    <TableCell className="font-medium">
                      {employee.name}
                      <div className="text-xs font-normal text-muted-foreground">
                        {employee.department}
                      </div>
                    </TableCell>
                    <TableCell>
                      <ContactCell employee={employee} />
                    </TableCell>
                    <TableCell className="hidden sm:table-cell">
                      <Badge variant="secondary" className="font-normal">
                        {employee.position}
                      </Badge>
                    </TableCell>
                    <TableCell className="hidden sm:table-cell">
                      {employee.hours && (
                        <div className="flex items-center gap-2 text-sm">
                          <Clock className="h-4 w-4 shrink-0" />
                          {employee.hours}
                        </div>
                      )}
                    </TableCell>
                  </TableRow>
                ))}
              </TableBody>
            </Table>
          </div>
        </CardContent>
      </Card>
    </div>
  );
}
