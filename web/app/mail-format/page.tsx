import * as React from "react";
import { Copy } from "lucide-react";

import { Button } from "@/components/ui/button";
import { Card, CardContent, CardHeader, CardTitle } from "@/components/ui/card";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Textarea } from "@/components/ui/textarea";
import { toast } from "@/lib/toast";
import { emptyAddress, formatAddress, type Address } from "./format-address";
import { XmlProcessor } from "./xml-processor/xml-processor";

const fields: { key: keyof Address; label: string }[] = [
  { key: "name", label: "Name" },
  { key: "company", label: "Company (Optional)" },
  { key: "street1", label: "Street Address 1" },
  { key: "street2", label: "Street Address 2 (Optional)" },
  { key: "city", label: "City" },
  { key: "state", label: "State/Province" },
  { key: "zipCode", label: "ZIP/Postal Code" },
  { key: "country", label: "Country" },
];

const commonFormats = ["Name", "Street Address", "City, State ZIP", "Country"];

async function copyAddress(text: string) {
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    toast({
      title: "Copy Failed",
      description: "The formatted address could not be copied to your clipboard.",
      variant: "destructive",
    });
    return;
  }
  toast({
    title: "Copied to Clipboard",
    description: "The formatted address has been copied to your clipboard.",
  });
}

export default function MailFormatPage() {
  const [address, setAddress] = React.useState<Address>(emptyAddress);

  const handleChange = (event: React.ChangeEvent<HTMLInputElement>) => {
    const { name, value } = event.target;
    setAddress((current) => ({ ...current, [name]: value }));
  };

  return (
    <div className="container mx-auto py-6">
      <div className="grid gap-6 md:grid-cols-2">
        <Card>
          <CardHeader>
            <CardTitle className="text-2xl">Mail Format Tool</CardTitle>
          </CardHeader>
          <CardContent className="space-y-4">
            {fields.map(({ key, label }) => (
              <div key={key}>
                <Label htmlFor={key}>{label}</Label>
                <Input id={key} name={key} value={address[key]} onChange={handleChange} />
              </div>
            ))}
          </CardContent>
        </Card>
        <div className="space-y-6">
          <Card>
            <CardHeader>
              <CardTitle>Formatted Address</CardTitle>
            </CardHeader>
            <CardContent>
              <Textarea
                readOnly
                aria-label="Formatted Address"
                value={formatAddress(address)}
                className="h-64 font-mono"
              />
              <Button
                className="mt-4 w-full"
                onClick={() => void copyAddress(formatAddress(address))}
              >
                <Copy className="mr-2 h-4 w-4" /> Copy to Clipboard
              </Button>
            </CardContent>
          </Card>
          <XmlProcessor />
          <Card>
            <CardHeader>
              <CardTitle>Common Formats</CardTitle>
            </CardHeader>
            <CardContent>
              <ul className="list-disc space-y-2 pl-5">
                {commonFormats.map((item) => (
                  <li key={item}>{item}</li>
                ))}
              </ul>
              <p className="mt-4 text-sm text-muted-foreground">
                Note: For international addresses, formats may vary. Always check with the specific
                country&apos;s postal service for the most accurate format.
              </p>
            </CardContent>
          </Card>
        </div>
      </div>
    </div>
  );
}
