import * as React from "react";

import { Button } from "@/components/ui/button";
import { Card, CardContent, CardHeader, CardTitle } from "@/components/ui/card";
import { Input } from "@/components/ui/input";
import { focusPageStart } from "@/lib/focus";
import { matchesToolsPassword } from "@/lib/password";
import { toast } from "@/lib/toast";

export type PasswordLockProps = { onUnlock: () => void };

export function PasswordLock({ onUnlock }: PasswordLockProps) {
  const [password, setPassword] = React.useState("");
  const unlocked = React.useRef(false);

  // A lock that gave way hands focus on to what it guarded once that has taken its place.
  React.useEffect(
    () => () => {
      if (unlocked.current) focusPageStart();
    },
    [],
  );

  const handleSubmit = async (event: React.FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    let matches = false;
    try {
      matches = await matchesToolsPassword(password);
    } catch (error) {
      // Without a working digest the lock stays shut.
      console.error("Password check failed:", error);
    }
    if (matches) {
      unlocked.current = true;
      onUnlock();
    } else {
      toast({
        title: "Incorrect Password",
        description: "Please try again.",
        variant: "destructive",
      });
    }
  };

  return (
    <Card className="w-full max-w-md mx-auto mt-8">
      <CardHeader>
        <CardTitle>Enter Password</CardTitle>
      </CardHeader>
      <CardContent>
        <form onSubmit={(event) => void handleSubmit(event)} className="space-y-4">
          <Input
            type="password"
            value={password}
            onChange={(event) => setPassword(event.target.value)}
            placeholder="Enter password"
          />
          <Button type="submit" className="w-full">
            Unlock
          </Button>
        </form>
      </CardContent>
    </Card>
  );
}
