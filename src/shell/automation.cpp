/*
 * Lets WebDriver sessions drive one existing web view. enable_automation allows automation on the
 * context and connects on_automation_started, which labels each session with the program name and
 * the version. It then answers every "create-web-view" request with the same target view. The
 * target is passed as raw user data to both handlers.
 */
#include "shell/automation.h"

#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>

#include "shell/c_boundary.h"

namespace quorvale::shell {
namespace {

WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer user_data) {
  return static_cast<AutomationTarget*>(user_data)->view;
}

void describe_session(WebKitAutomationSession* session, AutomationTarget& target) {
  guint64 major = 0, minor = 0, micro = 0;
  // Parts missing from the version keep their zero: "1.4" gives 1.4.0, and text that is not
  // numeric gives 0.0.0.
  std::sscanf(target.version.c_str(),
              "%" G_GUINT64_FORMAT ".%" G_GUINT64_FORMAT ".%" G_GUINT64_FORMAT, &major, &minor,
              &micro);
  g_autoptr(WebKitApplicationInfo) info = webkit_application_info_new();
  webkit_application_info_set_name(info, std::string(kProgramName).c_str());
  webkit_application_info_set_version(info, major, minor, micro);
  webkit_automation_session_set_application_info(session, info);
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session,
                           gpointer user_data) {
  auto& target = *static_cast<AutomationTarget*>(user_data);
  // Without its description the session still drives the view.
  at_c_boundary(
      "an automation session could not be described", nullptr,
      [&] { describe_session(session, target); }, [] {});
  // This is connected outside the guarded call, so a session whose description failed still
  // receives the view.
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), &target);
}

}  // namespace

bool automation_requested() {
  const char* value = std::getenv(std::string(kAutomationSwitch).c_str());
  // Only the exact value "1" turns automation on; "true" and "01" leave it off.
  return value != nullptr && std::string_view(value) == "1";
}

void drop_inspector_switches() {
  g_unsetenv("WEBKIT_INSPECTOR_SERVER");
  g_unsetenv("WEBKIT_INSPECTOR_HTTP_SERVER");
}

void enable_automation(WebKitWebContext* context, AutomationTarget& target) {
  webkit_web_context_set_automation_allowed(context, TRUE);
  g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), &target);
}

}  // namespace quorvale::shell
