import type { ReactNode } from "react";

const Section = ({ id, title, children }: { id: string; title: string; children: ReactNode }) => (
  <>
    <h2 id={id} className="scroll-mt-16">
      {title}
    </h2>
    {children}
  </>
);

const Items = ({ items }: { items: readonly string[] }) => (
  <>
    {items.map((item) => (
      <li key={item}>{item}</li>
    ))}
  </>
);

// The return-authority procedure, section by section.
export function ProcedureText() {
  return (
    <div className="prose max-w-none">
      <Section id="overview" title="Overview">
        <p>
          This procedure outlines the process for handling customer requests to return stock.
          Returns may fall under one of the following categories:
        </p>
        <ul>
          <Items items={["Wrongly Supplied Goods", "Wrongly Ordered Goods", "Faulty Goods"]} />
        </ul>
      </Section>

      <Section id="wrongly-supplied-goods" title="Wrongly Supplied Goods">
        <ul>
          <Items
            items={[
              "Customers should check all orders upon receipt.",
              "If goods do not comply with their order, they must advise our Customer Service team with relevant details.",
              "Replacement of originally ordered goods must be discussed.",
              "Claims must be made within 14 Days of receipt of their order.",
            ]}
          />
        </ul>
      </Section>

      <Section id="wrongly-ordered-goods" title="Wrongly Ordered Goods">
        <h3>1. Standard/Non-Custom Goods</h3>
        <ul>
          <Items
            items={[
              "Accepted if within 10 days from delivery date.",
              "Customer pays freight cost.",
              "15% restocking fee applies.",
            ]}
          />
          <li>
            Conditions:
            <ul>
              <Items
                items={[
                  "Packaging is unopened",
                  "Product is in original/perfect condition",
                  "Authorization obtained within 10 days from delivery date",
                  "Returned within 14 days of receipt",
                ]}
              />
            </ul>
          </li>
        </ul>
        <h3>2. Custom Slit or Specially Sourced Goods</h3>
        <ul>
          <Items
            items={[
              "Generally cannot be returned or exchanged.",
              "Case-by-case negotiation required.",
            ]}
          />
          <li>
            Returns only accepted if:
            <ul>
              <Items
                items={[
                  "Items were incorrectly supplied",
                  "Items were damaged upon receipt (indicated on shipping acceptance)",
                  "Items were not to published specifications",
                ]}
              />
            </ul>
          </li>
        </ul>
      </Section>

      <Section id="faulty-goods" title="Faulty Goods">
        <p>For faulty goods, the following information is required:</p>
        <ul>
          <Items
            items={[
              "Whether it's a new application or historically regular application",
              "Exact problem occurring, including surfaces involved",
              "Extent of the problem (occasional or total)",
              "Quantity of product involved",
              "Other relevant details including temperature and application details",
              "Batch number(s) involved",
            ]}
          />
        </ul>
      </Section>

      <Section id="ra-form-process" title="Return Authority (RA) Form Process">
        <ol>
          <Items
            items={[
              "Discuss acceptance of returns with the General Manager.",
              "If approved, clarify if replacement stock is needed. Create a new order if required.",
              "Complete the Return Authority Form (RAF) and email a copy to the customer.",
              "Ensure returns are suitably packaged and addressed to the Head Office.",
              "Complete the RA LOG in the Z Drive.",
              "Email the RAF to Production Manager, Invoice Administrator, and Warehouse.",
              "Warehouse to complete the WAREHOUSE USE ONLY section upon receipt of stock.",
              "Invoice Administrator to complete the OFFICE USE ONLY section and process credit.",
              "Administrator to add a pop-up in Greentree for applicable products.",
              "Production and Sales to follow up on quarantined or incorrectly slit stock.",
            ]}
          />
        </ol>
      </Section>

      <Section id="important-notes" title="Important Notes">
        <ul>
          <Items
            items={[
              "No goods will be accepted without a Returns Authorisation Number.",
              "All paperwork must quote the Authorisation Reference Number.",
              "Return Shipping fees are at Distributor's expense, unless agreed otherwise.",
            ]}
          />
        </ul>
      </Section>
    </div>
  );
}
