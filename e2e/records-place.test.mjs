// The record tables keep the reader's place: scrolled up into rows of other heights that were
// never rendered, the rows in view move by the scroll and no more, as in a full table.
import assert from "node:assert/strict";
import { test } from "node:test";

import { WINDOW_TITLE, openApp, xWindow } from "./harness.mjs";
import { jumpTo, mixedSuppliers, openRecords, stepInView } from "./rows-in-view.mjs";

const COUNT = 5000;
const WRAPPED_AT = COUNT / 2 - 1;
const wrapped = [0, 1, 2, 3].map((i) => WRAPPED_AT + i);

for (const [how, act] of [
  ["the wheel turned up", (app) => xWindow(app.display, "wheel", WINDOW_TITLE)],
  ["Up pressed", (app) => xWindow(app.display, "keys", WINDOW_TITLE, "Up")],
]) {
  test(`5,000 suppliers, wrapped rows in the middle: ${how} into them, the rows in view move by the scroll`, async (t) => {
    const app = await openApp(t);
    await openRecords(app, "/suppliers", {
      suppliers: JSON.stringify(mixedSuppliers(COUNT, WRAPPED_AT)),
    });
    await app.inPage(() => document.activeElement?.blur());
    // Below the wrapped rows, none of them ever rendered.
    assert.equal(await jumpTo(app, WRAPPED_AT + 7, wrapped), false);
    const steps = [];
    while (steps.length < 80) {
      const step = await stepInView(app, () => act(app));
      steps.push(step);
      assert.ok(
        step.scrolled < 0,
        `step ${steps.length} moves the page up: ${JSON.stringify(step)}`,
      );
      assert.ok(
        step.moved !== null && Math.abs(step.moved - step.scrolled) <= 1,
        `step ${steps.length}: row ${step.row} moved ${step.moved} px on screen, the page ${step.scrolled} px`,
      );
      if (step.row < WRAPPED_AT - 2) break;
    }
    t.diagnostic(steps.map((step) => `row ${step.row}: ${step.scrolled} px`).join(", "));
    assert.ok(steps.at(-1).row < WRAPPED_AT - 2, "the steps went past the wrapped rows");
  });
}
