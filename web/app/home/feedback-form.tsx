import * as React from "react";
import { LoaderCircle, MessageSquarePlus } from "lucide-react";

import { Badge } from "@/components/ui/badge";
import { Button } from "@/components/ui/button";
import {
  Dialog,
  DialogContent,
  DialogDescription,
  DialogFooter,
  DialogHeader,
  DialogTitle,
} from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Textarea } from "@/components/ui/textarea";
import { toast } from "@/lib/toast";

import {
  failureDescription,
  issueTypeBadgeVariant,
  receiptDescription,
  sendFeedback,
} from "./feedback";

const CLOSE_AFTER_SUCCESS_MS = 2000;

export function FeedbackForm() {
  const [isOpen, setIsOpen] = React.useState(false);
  const [name, setName] = React.useState("");
  const [description, setDescription] = React.useState("");
  const [isSubmitting, setIsSubmitting] = React.useState(false);
  const [submittedIssueType, setSubmittedIssueType] = React.useState<string | null>(null);
  // The close that follows a success; it must never empty the text of a later submission.
  const pendingClose = React.useRef<ReturnType<typeof setTimeout> | null>(null);

  const cancelPendingClose = () => {
    if (pendingClose.current === null) return false;
    clearTimeout(pendingClose.current);
    pendingClose.current = null;
    return true;
  };

  const resetForm = () => {
    setName("");
    setDescription("");
    setSubmittedIssueType(null);
  };

  React.useEffect(
    () => () => {
      cancelPendingClose();
    },
    [],
  );

  const handleOpenChange = (open: boolean) => {
    // Reopened before the close ran: the dialog still opens empty, as the close would leave it.
    if (open && cancelPendingClose()) resetForm();
    setIsOpen(open);
  };

  const submitFeedback = async (event: React.FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    cancelPendingClose();
    setIsSubmitting(true);
    setSubmittedIssueType(null);
    try {
      const receipt = await sendFeedback({ name, description });
      setSubmittedIssueType(receipt.issueType);
      toast({ title: "Feedback Submitted", description: receiptDescription(receipt) });
      pendingClose.current = setTimeout(() => {
        pendingClose.current = null;
        setIsOpen(false);
        resetForm();
      }, CLOSE_AFTER_SUCCESS_MS);
    } catch (error) {
      console.error("Error submitting feedback:", error);
      toast({ title: "Error", description: failureDescription(error), variant: "destructive" });
    } finally {
      setIsSubmitting(false);
    }
  };

  return (
    <Dialog open={isOpen} onOpenChange={handleOpenChange}>
      <Button variant="ghost" size="sm" onClick={() => handleOpenChange(true)}>
        <MessageSquarePlus className="h-4 w-4" />
        Provide Feedback
      </Button>
      <DialogContent className="sm:max-w-[425px]">
        <DialogHeader>
          <DialogTitle>Provide Feedback</DialogTitle>
          <DialogDescription>
            Help us improve by sharing your thoughts and suggestions.
          </DialogDescription>
        </DialogHeader>
        <form onSubmit={(event) => void submitFeedback(event)}>
          <div className="grid gap-4 py-4">
            <div className="grid grid-cols-4 items-center gap-4">
              <Label htmlFor="name" className="text-right">
                Name
              </Label>
              <Input
                id="name"
                value={name}
                onChange={(event) => setName(event.target.value)}
                className="col-span-3"
                required
                disabled={isSubmitting}
              />
            </div>
            <div className="grid grid-cols-4 items-center gap-4">
              <Label htmlFor="description" className="text-right">
                Description
              </Label>
              <Textarea
                id="description"
                value={description}
                onChange={(event) => setDescription(event.target.value)}
                className="col-span-3"
                required
                disabled={isSubmitting}
              />
            </div>
            {submittedIssueType !== null && (
              <div className="flex justify-end">
                <Badge variant={issueTypeBadgeVariant(submittedIssueType)}>
                  {submittedIssueType}
                </Badge>
              </div>
            )}
          </div>
          <DialogFooter>
            <Button type="submit" disabled={isSubmitting}>
              {isSubmitting ? (
                <>
                  <LoaderCircle className="h-4 w-4 animate-spin" />
                  Submitting...
                </>
              ) : (
                "Submit Feedback"
              )}
            </Button>
          </DialogFooter>
        </form>
      </DialogContent>
    </Dialog>
  );
}
