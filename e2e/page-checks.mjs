// Checks run inside the real window's page: axe-core's rules, and labels that leave their box.
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const webRequire = createRequire(path.join(here, "..", "web", "package.json"));
const axeSource = readFile(webRequire.resolve("axe-core/axe.min.js"), "utf8");

// axe-core's violations on the page as it stands, each node with its colour pair when the rule
// is colour contrast. axe is put into the page once per document.
export async function axeViolations(app) {
  if (!(await app.inPage(() => typeof window.axe === "object"))) {
    await app.driver.executeScript(await axeSource);
  }
  return app.inPage(async () => {
    const { violations } = await window.axe.run(document, { resultTypes: ["violations"] });
    return violations.map((rule) => ({
      id: rule.id,
      impact: rule.impact,
      nodes: rule.nodes.map((node) => {
        const data = node.any.find((check) => check.data?.fgColor)?.data;
        return {
          target: node.target.join(" "),
          html: node.html.slice(0, 160),
          pair: data ? `${data.fgColor} on ${data.bgColor}` : undefined,
        };
      }),
    }));
  });
}

// Every visible text of a button, link, tab or form label that runs outside its element's
// content box sideways, or whose line leaves the box up or down. Visually hidden texts (the
// one-pixel screen-reader spans) are left out.
export function overflowingLabels(app) {
  return app.inPage(() => {
    const found = [];
    const px = (value) => parseFloat(value) || 0;
    const hiddenBetween = (node, owner) => {
      for (let at = node.parentElement; at && at !== owner.parentElement; at = at.parentElement) {
        const style = getComputedStyle(at);
        if (style.visibility === "hidden" || style.opacity === "0") return true;
        const box = at.getBoundingClientRect();
        if (style.overflow === "hidden" && box.width <= 1 && box.height <= 1) return true;
      }
      return false;
    };
    const owners = document.querySelectorAll("button, a, [role=tab], label");
    for (const owner of owners) {
      if (owner.getClientRects().length === 0) continue;
      const style = getComputedStyle(owner);
      const box = owner.getBoundingClientRect();
      const left = box.left + px(style.borderLeftWidth) + px(style.paddingLeft);
      const right = box.right - px(style.borderRightWidth) - px(style.paddingRight);
      const walker = document.createTreeWalker(owner, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        if (!node.textContent.trim() || hiddenBetween(node, owner)) continue;
        const range = document.createRange();
        range.selectNodeContents(node);
        for (const line of range.getClientRects()) {
          const middle = (line.top + line.bottom) / 2;
          if (
            line.left < left - 0.5 ||
            line.right > right + 0.5 ||
            middle < box.top ||
            middle > box.bottom
          ) {
            found.push({
              text: node.textContent.trim(),
              owner: owner.tagName.toLowerCase() + (owner.id ? `#${owner.id}` : ""),
              box: [Math.round(left), Math.round(right)],
              line: [Math.round(line.left), Math.round(line.right)],
            });
            break;
          }
        }
      }
    }
    return found;
  });
}
