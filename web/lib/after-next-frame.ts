/**
 * Runs `work` in a task after the page's next frame, so work that can wait never holds back a
 * frame the user is waiting for. Returns a function that cancels it.
 */
export function afterNextFrame(work: () => void): () => void {
  let cancelled = false;
  const run = () => {
    if (!cancelled) work();
  };
  if (typeof requestAnimationFrame === "function") {
    requestAnimationFrame(() => setTimeout(run, 0));
  } else {
    setTimeout(run, 0);
  }
  return () => {
    cancelled = true;
  };
}
