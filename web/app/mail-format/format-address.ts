export type Address = {
  name: string;
  company: string;
  street1: string;
  street2: string;
  city: string;
  state: string;
  zipCode: string;
  country: string;
};

export const emptyAddress: Address = {
  name: "",
  company: "",
  street1: "",
  street2: "",
  city: "",
  state: "",
  zipCode: "",
  country: "",
};

// A field of spaces counts as filled; only the whole text is trimmed at the end.
export function formatAddress(address: Address): string {
  let text = "";
  for (const key of ["name", "company", "street1", "street2"] as const) {
    if (address[key]) text += address[key] + "\n";
  }
  const { city, state, zipCode, country } = address;
  if (city || state || zipCode) {
    text += city + (city && (state || zipCode) ? "," : "") + " " + state + " " + zipCode + "\n";
  }
  if (country) text += country;
  return text.trim();
}
