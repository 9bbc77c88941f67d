// Long work on the page's thread runs in slices of about `sliceMs`, handing the thread back
// between them, so that the page stays usable meanwhile.
export const sliceMs = 40;

export type Slices = { due: () => boolean; handBack: () => Promise<void> };

// For work run without slices: it never pauses.
export const neverDue = () => false;

// The first slice ends `ms` after this call, each later one `ms` after it began.
export function timeSlices(ms = sliceMs): Slices {
  let deadline = performance.now() + ms;
  return {
    due: () => performance.now() >= deadline,
    handBack: () =>
      new Promise((resolve) =>
        setTimeout(() => {
          deadline = performance.now() + ms;
          resolve();
        }, 0),
      ),
  };
}

// Runs work that pauses (yields) wherever `slices.due` said so, handing the thread back at each
// pause after `atPause` has seen what it yielded.
export async function runInSlices<Step, Result>(
  work: Generator<Step, Result>,
  slices: Slices,
  atPause: (step: Step) => void = () => {},
): Promise<Result> {
  for (let next = work.next(); ; next = work.next()) {
    if (next.done) return next.value;
    atPause(next.value);
    await slices.handBack();
  }
}
