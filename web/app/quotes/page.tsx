export default function QuotesPage() {
  return <h1 className="text-3xl font-bold">Quotes</h1>;
}
