// The suppliers page as a person uses it: unlock it, add a supplier, read what it shows.
import { By, Key, TOOLS_PASSWORD, waitFor, waitForElement } from "./harness.mjs";

export async function unlockSuppliers(app) {
  await app.waitForRouter();
  const field = await waitForElement(
    app.driver,
    By.css('main input[placeholder="Enter password"]'),
  );
  await field.sendKeys(TOOLS_PASSWORD, Key.ENTER);
  await waitForElement(app.driver, By.xpath('//main//button[normalize-space()="Add Supplier"]'));
}

// Which of `names` the page shows.
export const namesShown = (app, names) =>
  app.inPage(
    (wanted) => wanted.filter((name) => document.querySelector("main").textContent.includes(name)),
    names,
  );

// Adds a supplier through the dialog; returns the toast it raised as "title: description".
// A refused add leaves the dialog open, so it is closed again. `beforeSubmit` runs once the
// dialog is filled, right before its button is pressed.
export async function addSupplier(app, name, { beforeSubmit = async () => {} } = {}) {
  await app.inPage(() =>
    document.querySelectorAll('[data-slot="toast-close"]').forEach((button) => button.click()),
  );
  await waitFor(() => app.inPage(() => !document.querySelector('[data-slot="toast"]')), {
    what: "the earlier toasts to go",
  });
  await app.driver
    .findElement(By.xpath('//main//button[normalize-space()="Add Supplier"]'))
    .click();
  const dialog = await waitForElement(app.driver, By.css('[role="dialog"]'));
  await dialog.findElement(By.css("#name")).sendKeys(name);
  await dialog.findElement(By.css("#contact")).sendKeys("Pat");
  const submit = await dialog.findElement(By.xpath('.//button[normalize-space()="Add Supplier"]'));
  await beforeSubmit();
  await submit.click();
  const toast = await waitFor(
    () =>
      app.inPage(() => {
        const shown = document.querySelector('[data-slot="toast"]');
        if (!shown) return null;
        const text = (slot) => shown.querySelector(`[data-slot="${slot}"]`)?.textContent ?? "";
        return `${text("toast-title")}: ${text("toast-description")}`;
      }),
    { what: `the toast after adding ${name}` },
  );
  // Once the dialog has finished closing or stays, its Cancel is pressed if it is there.
  await waitFor(() => app.inPage(() => document.getAnimations().length === 0), {
    what: "the dialog to settle",
  });
  await app.inPage(() =>
    [...document.querySelectorAll('[role="dialog"] button')]
      .find((button) => button.textContent.trim() === "Cancel")
      ?.click(),
  );
  await waitFor(() => app.inPage(() => !document.querySelector('[role="dialog"]')), {
    what: "the dialog to close",
  });
  return toast;
}
