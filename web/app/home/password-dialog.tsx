import { PasswordLock } from "@/components/password-lock";
import { Dialog, DialogContent, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { focusPageStart } from "@/lib/focus";
import { useNavigate } from "@/lib/router";

export type PasswordDialogProps = {
  isOpen: boolean;
  onClose: (open?: boolean) => void;
  title: string;
  url: string;
};

export function PasswordDialog({ isOpen, onClose, title, url }: PasswordDialogProps) {
  const navigate = useNavigate();

  // `url` is this render's: the reset done by onClose cannot change where we go.
  const handleUnlock = () => {
    onClose();
    // The tile that opened the dialog leaves with the home page.
    void navigate(url).then(() => requestAnimationFrame(() => focusPageStart()));
  };

  return (
    <Dialog open={isOpen} onOpenChange={onClose}>
      <DialogContent aria-describedby={undefined}>
        <DialogHeader>
          <DialogTitle>Enter Password for {title}</DialogTitle>
        </DialogHeader>
        <PasswordLock onUnlock={handleUnlock} />
      </DialogContent>
    </Dialog>
  );
}
