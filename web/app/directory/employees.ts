// The staff list compiled into the directory page. The empty text marks an
// absent value. Order is fixed: everyone outside Brevinta by name (ignoring
// case), then the Brevinta team in its own order.

export interface EmployeeRecord {
  name: string;
  ext: string;
  mobile: string;
  position: string;
  email: string;
  hours: string;
  department: string;
}

const employee = (
  name: string,
  ext: string,
  mobile: string,
  position: string,
  email: string,
  hours: string,
  department: string,
): EmployeeRecord => ({ name, ext, mobile, position, email, hours, department });

// prettier-ignore
export const employeeList: readonly EmployeeRecord[] = [
  employee("Adaeze Thornbury", "201", "", "Office Administrator", "admin@corvantis.example", "Mon-Fri 8:30am-5pm", "Administration"),
  employee("Alaric Penhallow", "214", "", "Machine Operator", "production@corvantis.example", "Mon-Fri 6am-2pm", "Production"),
  employee("Bronwen Aldaine", "101", "0491 570 156", "General Manager", "bronwen.aldaine@corvantis.example", "", "Management"),
  employee("Caspian Ferrow", "216", "", "Slitter Operator", "production@corvantis.example", "Mon-Fri 6am-2pm", "Production"),
  employee("Delphine Marchbank", "110", "", "Financial Controller", "accounts@corvantis.example", "Mon-Fri 9am-5pm", "Finance"),
  employee("Eamon Quillfeather", "214", "", "Machine Operator", "production@corvantis.example", "Mon-Fri 2pm-10pm", "Production"),
  employee("Fenella Stroud", "205", "", "Customer Service Representative", "service@corvantis.example", "Mon-Fri 8am-4:30pm", "Administration"),
  employee("Gideon Harrowgate", "232", "0491 570 110", "Warehouse Supervisor", "warehouse@corvantis.example", "Mon-Fri 7am-3pm", "Warehouse"),
  employee("Hesper Vantongeren", "120", "", "Marketing Coordinator", "hesper.vantongeren@corvantis.example", "Tue-Thu 9am-5pm", "Marketing"),
  employee("Ignatius Welbore", "210", "0491 570 159", "Production Manager", "ignatius.welbore@corvantis.example", "Mon-Fri 7am-3:30pm", "Production"),
  employee("Imogen Carrow", "207", "", "Invoice Administrator", "accounts@corvantis.example", "Mon-Thu 9am-3pm", "Administration"),
  employee("Jory Talbrook", "214", "", "Machine Operator", "production@corvantis.example", "Mon-Fri 6am-2pm", "Production"),
  employee("Kestrel Amadi", "", "0491 571 266", "Sales Representative", "kestrel.amadi@corvantis.example", "", "Sales"),
  employee("Leofric Danvers", "232", "", "Storeperson", "warehouse@corvantis.example", "Mon-Fri 7am-3pm", "Warehouse"),
  employee("Marisol Pennick", "205", "", "Customer Service Representative", "service@corvantis.example", "Mon-Fri 8am-4:30pm", "Administration"),
  employee("Nerys Oakhampton", "218", "", "Quality Controller", "production@corvantis.example", "Mon-Fri 7am-3:30pm", "Production"),
  employee("Orrin Blackwood", "214", "", "Machine Operator", "production@corvantis.example", "Mon-Fri 2pm-10pm", "Production"),
  employee("Perpetua Lisle", "201", "", "Office Administrator", "admin@corvantis.example", "Mon-Fri 8:30am-5pm", "Administration"),
  employee("Quentin Marlowe-Ash", "102", "0491 570 158", "Operations Manager", "quentin.marlowe-ash@corvantis.example", "", "Management"),
  employee("Rowan Dearing", "216", "", "Slitter Operator", "production@corvantis.example", "Mon-Fri 6am-2pm", "Production"),
  employee("Rowan DeLacey", "", "0491 571 491", "Sales Representative", "rowan.delacey@corvantis.example", "", "Sales"),
  employee("Saoirse Kettleby", "201", "", "Office Administrator", "admin@corvantis.example", "Mon-Fri 8:30am-5pm", "Administration"),
  employee("Tobiah Wrenfield", "214", "", "Machine Operator", "production@corvantis.example", "Mon-Fri 6am-2pm", "Production"),
  employee("Ulla Brackenridge", "140", "0491 570 313", "IT Support Technician", "support@corvantis.example", "Mon-Fri 8am-4pm", "Support"),
  employee("Vashti Coldharbour", "100", "0491 570 157", "Managing Director", "vashti.coldharbour@corvantis.example", "", "Management"),
  employee("Wystan Pellow", "232", "", "Storeperson", "warehouse@corvantis.example", "Mon-Fri 7am-3pm", "Warehouse"),
  employee("Xanthe Moorcroft", "", "0491 571 804", "Sales Representative", "xanthe.moorcroft@corvantis.example", "", "Sales"),
  employee("Zebedee Farrant", "214", "", "Machine Operator", "", "Mon-Fri 2pm-10pm", "Production"),
  employee("Thaddeus Roskilde", "301", "0491 570 737", "Brevinta Manager", "thaddeus@brevinta.example", "", "Brevinta"),
  employee("Clementine Aubrey", "", "0491 572 549", "Brevinta Sales Representative", "clementine@brevinta.example", "", "Brevinta"),
  employee("Morwenna Hale", "305", "", "Brevinta Customer Service", "service@brevinta.example", "Mon-Fri 8:30am-5pm", "Brevinta"),
  employee("Anselm Brightwater", "305", "", "Brevinta Customer Service", "service@brevinta.example", "Mon-Fri 8:30am-5pm", "Brevinta"),
];
