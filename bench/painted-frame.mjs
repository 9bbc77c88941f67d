// The one painted-frame probe of the benches, run inside the page: a frame is painted once its
// animation-frame callbacks have run and the task after them starts.
//
// `whenPainted` is serialised into the page's scripts with `${whenPainted}`, so it may use only
// the page's globals.
export function whenPainted(callback) {
  requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => callback(performance.now());
    channel.port2.postMessage(null);
  });
}
