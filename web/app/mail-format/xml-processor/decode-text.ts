const boms: { bytes: number[]; encoding: string }[] = [
  { bytes: [0xef, 0xbb, 0xbf], encoding: "utf-8" },
  { bytes: [0xff, 0xfe], encoding: "utf-16le" },
  { bytes: [0xfe, 0xff], encoding: "utf-16be" },
];

// The BOM alone decides the encoding; an XML declaration's encoding is ignored.
export function decodeText(bytes: Uint8Array): string {
  const bom = boms.find((b) => b.bytes.every((byte, i) => bytes[i] === byte));
  return new TextDecoder(bom?.encoding ?? "utf-8").decode(bytes);
}
