import * as React from "react";

/**
 * Stands in for the style-singleton module of the dialogs' and lists' scroll lock (a bundler
 * alias). WebKit restyles every element whenever a style sheet leaves the document (seconds with
 * a 5,000-row table), and that module removed its sheet each time the last lock ended. Here the
 * sheet stays once made: the scroll lock's rules apply only to a body marked locked and to class
 * names nothing else uses, so the sheet is inert between locks. As before, the first holder's text
 * stands until every holder has let go; a different text then replaces it.
 */
export function stylesheetSingleton() {
  let holders = 0;
  let sheet: HTMLStyleElement | null = null;
  return {
    add(css: string) {
      if (holders++ > 0) return;
      if (sheet === null) {
        sheet = document.createElement("style");
        sheet.textContent = css;
        document.head.appendChild(sheet);
      } else if (sheet.textContent !== css) {
        sheet.textContent = css;
      }
    },
    remove() {
      holders = Math.max(0, holders - 1);
    },
  };
}

export function styleHookSingleton() {
  const sheet = stylesheetSingleton();
  return function useStyle(styles: string, isDynamic?: boolean) {
    const changes = isDynamic ? styles : null;
    React.useEffect(() => {
      sheet.add(styles);
      return () => sheet.remove();
      // Static styles are taken once, as the module this stands in for does.
    }, [changes]);
  };
}

export function styleSingleton() {
  const useStyle = styleHookSingleton();
  return function Sheet({ styles, dynamic }: { styles: string; dynamic?: boolean }) {
    useStyle(styles, dynamic);
    return null;
  };
}
