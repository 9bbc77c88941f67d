import type { BadgeProps } from "@/components/ui/badge";

export type FeedbackFields = { name: string; description: string };
export type FeedbackReceipt = { issueType: string; issueNumber: unknown };

const badgeVariants: Record<string, BadgeProps["variant"]> = {
  bug: "destructive",
  enhancement: "default",
  "help wanted": "outline",
  documentation: "secondary",
};

export function issueTypeBadgeVariant(issueType: string): BadgeProps["variant"] {
  return Object.hasOwn(badgeVariants, issueType) ? badgeVariants[issueType] : "secondary";
}

const isNonEmptyText = (value: unknown): value is string =>
  typeof value === "string" && value !== "";

/**
 * Posts the feedback and reads the service's answer. The body is parsed before the status is
 * looked at, so a non-JSON error page reports the parse failure. Throws on every failure.
 */
export async function sendFeedback(
  fields: FeedbackFields,
  fetcher: typeof fetch = fetch,
): Promise<FeedbackReceipt> {
  const response = await fetcher("/api/feedback", {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ name: fields.name, description: fields.description }),
  });
  const data: unknown = await response.json();
  const answer = typeof data === "object" && data !== null ? (data as Record<string, unknown>) : {};
  if (!response.ok) {
    throw new Error(isNonEmptyText(answer.error) ? answer.error : "Failed to submit feedback");
  }
  if (answer.success === true && isNonEmptyText(answer.issueType)) {
    const issue = answer.issue;
    const issueNumber =
      typeof issue === "object" && issue !== null
        ? (issue as { number?: unknown }).number
        : undefined;
    return { issueType: answer.issueType, issueNumber };
  }
  throw new Error("Invalid response format");
}

export function receiptDescription(receipt: FeedbackReceipt): string {
  const number = receipt.issueNumber;
  if (typeof number === "number" || isNonEmptyText(number)) {
    return `Thank you for your feedback! Issue #${number} has been created.`;
  }
  return "Thank you for your feedback!";
}

export function failureDescription(error: unknown): string {
  const message =
    typeof error === "object" && error !== null && "message" in error ? error.message : undefined;
  return isNonEmptyText(message)
    ? message
    : "There was a problem submitting your feedback. Please try again.";
}
