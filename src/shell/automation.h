#pragma once
// The shell's automation switch: with QUORVALE_AUTOMATION=1 in the environment a WebDriver
// session may drive the window's web view. The application itself reads no setting.

#include <string>
#include <string_view>

#include "shell/gtk_types.h"

namespace quorvale::shell {

inline constexpr std::string_view kAutomationSwitch = "QUORVALE_AUTOMATION";
// The name a WebDriver client asks for as its browser name.
inline constexpr std::string_view kProgramName = "quorvale";

bool automation_requested();

// Removes the engine's remote-inspector switches, which only automation may use.
void drop_inspector_switches();

struct AutomationTarget {
  std::string version;            // "major.minor.patch"
  WebKitWebView* view = nullptr;  // handed to every session that asks for a view
};

// Allows automation on the context and answers its sessions. `target` must outlive `context`.
void enable_automation(WebKitWebContext* context, AutomationTarget& target);

}  // namespace quorvale::shell
