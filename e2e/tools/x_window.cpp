// Test tool for the X display the end-to-end tests run on, which has no window manager:
//   x_window size <title>             waits for the mapped top-level window titled <title>,
//                                     prints "<width> <height>" of its client area
//   x_window props <title>            prints "class=<name>/<class> icon=<w>x<h>": its WM_CLASS
//                                     and the size of the first image of its _NET_WM_ICON
//   x_window count <title>            waits for one, prints how many are mapped with that title
//   x_window close <title>            asks it to close as a window manager's close button or
//                                     Alt+F4 does (WM_DELETE_WINDOW)
//   x_window keys <title> <combo>...  focuses it and types each combo ("ctrl+shift+equal",
//                                     "F12", "a") through the X server, as a keyboard would
//   x_window drop <title> <uri>       drags <uri> (text/uri-list) from another client onto its
//                                     middle by the XDND protocol; prints "accepted" and drops
//                                     it, or prints "refused" and leaves
//   x_window wheel <title> [ctrl] [notches]
//                                     turns the wheel up over its middle by <notches> (3, a
//                                     typical turn, by default), with Ctrl held if asked
//   x_window click <title> <x> <y> [button]
//                                     presses and releases a button (1 left, the default; 2
//                                     middle; 3 right) at <x> <y> of its client area, as a mouse
//                                     would
// Exits 1 when no such window appears within ten seconds.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string window_title(Display* display, Window window) {
  Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom net_name = XInternAtom(display, "_NET_WM_NAME", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, net_name, 0, 1024, False, utf8, &type, &format, &count,
                         &after, &data) == Success &&
      data != nullptr) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  return title;
}

// A window may be destroyed between listing it and asking about it (the toolkit makes and drops
// short-lived windows as it starts); asking then fails, and the window simply does not count.
XErrorHandler g_default_x_error_handler = nullptr;
int ignore_vanished_windows(Display* display, XErrorEvent* error) {
  return error->error_code == BadWindow ? 0 : g_default_x_error_handler(display, error);
}

// Every mapped top-level window with this title, in stacking order.
std::vector<Window> find_windows(Display* display, const std::string& title) {
  Window root_return, parent;
  Window* children = nullptr;
  unsigned int count = 0;
  std::vector<Window> found;
  if (!XQueryTree(display, DefaultRootWindow(display), &root_return, &parent, &children, &count)) {
    return found;
  }
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) &&
        attributes.map_state == IsViewable && window_title(display, children[i]) == title) {
      found.push_back(children[i]);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

Window find_window(Display* display, const std::string& title) {
  const std::vector<Window> found = find_windows(display, title);
  return found.empty() ? 0 : found.front();
}

void print_props(Display* display, Window window) {
  XClassHint hint{};
  std::string name, klass;
  if (XGetClassHint(display, window, &hint)) {
    name = hint.res_name != nullptr ? hint.res_name : "";
    klass = hint.res_class != nullptr ? hint.res_class : "";
    XFree(hint.res_name);
    XFree(hint.res_class);
  }
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  long width = 0, height = 0;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0, 2, False,
                         XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
      data != nullptr) {
    if (count == 2) {
      // Format-32 properties come as longs.
      width = reinterpret_cast<long*>(data)[0];
      height = reinterpret_cast<long*>(data)[1];
    }
    XFree(data);
  }
  std::printf("class=%s/%s icon=%ldx%ld\n", name.c_str(), klass.c_str(), width, height);
}

void pause_briefly(Display* display) {
  XSync(display, False);
  usleep(30 * 1000);
}

void set_key(Display* display, KeySym symbol, bool down) {
  XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), down ? True : False, 0);
  pause_briefly(display);
}

// "ctrl+shift+equal": modifiers first, in order, then the key; released in reverse.
bool type_combo(Display* display, const std::string& combo) {
  std::vector<KeySym> keys;
  std::size_t start = 0;
  while (start <= combo.size()) {
    const std::size_t plus = combo.find('+', start);
    const std::string part = combo.substr(start, plus == std::string::npos ? plus : plus - start);
    KeySym symbol = part == "ctrl"    ? XK_Control_L
                    : part == "shift" ? XK_Shift_L
                    : part == "alt"   ? XK_Alt_L
                                      : XStringToKeysym(part.c_str());
    if (symbol == NoSymbol || XKeysymToKeycode(display, symbol) == 0) return false;
    keys.push_back(symbol);
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  for (KeySym symbol : keys) set_key(display, symbol, true);
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) set_key(display, *it, false);
  return true;
}

void focus(Display* display, Window window) {
  XRaiseWindow(display, window);
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  pause_briefly(display);
}

// Moves the pointer to `x`, `y` of the window; returns that point in root coordinates.
std::pair<int, int> point_at(Display* display, Window window, int x, int y) {
  int root_x = 0, root_y = 0;
  Window child;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &root_x, &root_y,
                        &child);
  XTestFakeMotionEvent(display, -1, root_x, root_y, 0);
  pause_briefly(display);
  return {root_x, root_y};
}

std::pair<int, int> point_at_middle(Display* display, Window window) {
  XWindowAttributes attributes;
  XGetWindowAttributes(display, window, &attributes);
  return point_at(display, window, attributes.width / 2, attributes.height / 2);
}

void click(Display* display, Window window, int x, int y, unsigned int button) {
  point_at(display, window, x, y);
  XTestFakeButtonEvent(display, button, True, 0);
  pause_briefly(display);
  XTestFakeButtonEvent(display, button, False, 0);
  pause_briefly(display);
}

struct WheelTurn {
  bool with_ctrl = false;
  int notches = 3;
};

// Reads the optional "ctrl" and notch count after the title; false on anything else.
bool read_wheel_turn(int argc, char** argv, WheelTurn& turn) {
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "ctrl") {
      turn.with_ctrl = true;
    } else if (const int notches = std::atoi(arg.c_str()); notches > 0 && notches <= 100) {
      turn.notches = notches;
    } else {
      return false;
    }
  }
  return argc <= 5;
}

void wheel(Display* display, Window window, const WheelTurn& turn) {
  point_at_middle(display, window);
  if (turn.with_ctrl) set_key(display, XK_Control_L, true);
  for (int i = 0; i < turn.notches; ++i) {
    XTestFakeButtonEvent(display, 4, True, 0);
    XTestFakeButtonEvent(display, 4, False, 0);
    pause_briefly(display);
  }
  if (turn.with_ctrl) set_key(display, XK_Control_L, false);
}

Atom atom(Display* display, const char* name) { return XInternAtom(display, name, False); }

void send_xdnd(Display* display, Window target, const char* type, long l1, long l2, long l3,
               long l4, Window source) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = target;
  event.xclient.message_type = atom(display, type);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(source);
  event.xclient.data.l[1] = l1;
  event.xclient.data.l[2] = l2;
  event.xclient.data.l[3] = l3;
  event.xclient.data.l[4] = l4;
  XSendEvent(display, target, False, NoEventMask, &event);
  XFlush(display);
}

// Waits up to five seconds for a client message of `type`, answering requests for the dragged
// data meanwhile.
bool await_xdnd(Display* display, const char* type, const std::string& uri, XEvent& got) {
  for (int tries = 0; tries < 500; ++tries) {
    while (XPending(display) > 0) {
      XNextEvent(display, &got);
      if (got.type == ClientMessage && got.xclient.message_type == atom(display, type)) {
        return true;
      }
      if (got.type == SelectionRequest) {
        XSelectionRequestEvent& request = got.xselectionrequest;
        const std::string data = uri + "\r\n";
        XChangeProperty(display, request.requestor, request.property, request.target, 8,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(data.data()),
                        static_cast<int>(data.size()));
        XEvent notify{};
        notify.xselection.type = SelectionNotify;
        notify.xselection.requestor = request.requestor;
        notify.xselection.selection = request.selection;
        notify.xselection.target = request.target;
        notify.xselection.property = request.property;
        notify.xselection.time = request.time;
        XSendEvent(display, request.requestor, False, NoEventMask, &notify);
        XFlush(display);
      }
    }
    usleep(10 * 1000);
  }
  return false;
}

int drop(Display* display, Window target, const std::string& uri) {
  Window source = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(display, atom(display, "XdndSelection"), source, CurrentTime);
  const auto [x, y] = point_at_middle(display, target);

  constexpr long kVersion = 5;
  send_xdnd(display, target, "XdndEnter", kVersion << 24,
            static_cast<long>(atom(display, "text/uri-list")), 0, 0, source);
  send_xdnd(display, target, "XdndPosition", 0, (static_cast<long>(x) << 16) | y, CurrentTime,
            static_cast<long>(atom(display, "XdndActionCopy")), source);
  XEvent status;
  if (!await_xdnd(display, "XdndStatus", uri, status)) {
    std::fprintf(stderr, "x_window: no XdndStatus from the window\n");
    return 1;
  }
  const bool accepted = (status.xclient.data.l[1] & 1) != 0;
  if (accepted) {
    send_xdnd(display, target, "XdndDrop", 0, CurrentTime, 0, 0, source);
    XEvent finished;
    await_xdnd(display, "XdndFinished", uri, finished);
  } else {
    send_xdnd(display, target, "XdndLeave", 0, 0, 0, 0, source);
  }
  std::printf(accepted ? "accepted\n" : "refused\n");
  XDestroyWindow(display, source);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string verb = argc >= 3 ? argv[1] : "";
  WheelTurn turn;
  const bool known =
      (argc == 3 && (verb == "size" || verb == "props" || verb == "close" || verb == "count")) ||
      (argc >= 4 && verb == "keys") || (argc == 4 && verb == "drop") ||
      ((argc == 5 || argc == 6) && verb == "click") ||
      (verb == "wheel" && read_wheel_turn(argc, argv, turn));
  if (!known) {
    std::fprintf(
        stderr,
        "usage: x_window size|props|close|count <title> | keys <title> <combo>... | "
        "wheel <title> [ctrl] [notches] | drop <title> <uri> | click <title> <x> <y> [button]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "x_window: cannot open the display\n");
    return 2;
  }
  g_default_x_error_handler = XSetErrorHandler(ignore_vanished_windows);
  Window window = 0;
  for (int tries = 0; tries < 100 && window == 0; ++tries) {
    window = find_window(display, argv[2]);
    if (window == 0) usleep(100 * 1000);
  }
  if (window == 0) {
    std::fprintf(stderr, "x_window: no window titled \"%s\"\n", argv[2]);
    return 1;
  }
  if (verb == "keys") {
    focus(display, window);
    for (int i = 3; i < argc; ++i) {
      if (!type_combo(display, argv[i])) {
        std::fprintf(stderr, "x_window: unknown key combo \"%s\"\n", argv[i]);
        return 2;
      }
    }
  } else if (verb == "wheel") {
    focus(display, window);
    wheel(display, window, turn);
  } else if (verb == "click") {
    focus(display, window);
    click(display, window, std::atoi(argv[3]), std::atoi(argv[4]),
          argc == 6 ? static_cast<unsigned int>(std::atoi(argv[5])) : 1);
  } else if (verb == "drop") {
    const int status = drop(display, window, argv[3]);
    XCloseDisplay(display);
    return status;
  } else if (verb == "props") {
    print_props(display, window);
  } else if (verb == "count") {
    std::printf("%zu\n", find_windows(display, argv[2]).size());
  } else if (verb == "size") {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    std::printf("%d %d\n", attributes.width, attributes.height);
  } else {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
  }
  XCloseDisplay(display);
  return 0;
}
