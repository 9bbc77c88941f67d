#include "shell/shell.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/automation.h"
#include "shell/folder_guard.h"
#include "shell/language_tags.h"
#include "shell/main_window.h"
#include "shell/scheme_bridge.h"
#include "shell/single_instance.h"
#include "shell/storage_refusal.h"
#include "shell/user_data_folder.h"
#include "shell/view_guards.h"

namespace quorvale::shell {
namespace {

struct LoopState {
  int open_windows = 0;
  bool running = false;
};

void on_window_destroyed(void* data) {
  auto& loop = *static_cast<LoopState*>(data);
  if (--loop.open_windows == 0 && loop.running) gtk_main_quit();
}

std::string display_error() {
  const char* display = g_getenv("DISPLAY");
  const char* wayland = g_getenv("WAYLAND_DISPLAY");
  if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0')) {
    return "cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set";
  }
  return std::string("cannot open the display ") +
         (display != nullptr && *display != '\0' ? display : wayland);
}

void set_preferred_languages(WebKitWebContext* context) {
  std::vector<std::string_view> names;
  for (const char* const* name = g_get_language_names(); *name != nullptr; ++name) {
    names.emplace_back(*name);
  }
  const std::vector<std::string> tags = preferred_language_tags(names);
  std::vector<const char*> pointers;
  for (const std::string& tag : tags) pointers.push_back(tag.c_str());
  pointers.push_back(nullptr);
  webkit_web_context_set_preferred_languages(context, pointers.data());
}

WebKitWebContext* make_web_context(const std::string& data_folder) {
  const std::string cache = data_folder + "/cache";
  g_autoptr(WebKitWebsiteDataManager) manager = webkit_website_data_manager_new(
      "base-data-directory", data_folder.c_str(), "base-cache-directory", cache.c_str(), nullptr);
  return webkit_web_context_new_with_website_data_manager(manager);
}

RunEnd setup_failed(std::string error) {
  return RunEnd{RunEnd::Kind::SetupFailed, std::move(error)};
}

// Makes this process the folder's only writer before the engine's data manager exists: the
// folder must be writable, and no other process may hold its lock.
std::optional<RunEnd> claim_user_data_folder(const std::string& folder,
                                             const std::string& product_name) {
  Result<FolderLock> lock = lock_user_data_folder(folder);
  if (!lock.ok()) return setup_failed(lock.error().message);
  if (lock.value() == FolderLock::TakenByAnother) {
    return RunEnd{RunEnd::Kind::AlreadyRunning, already_running_line(product_name, folder)};
  }
  if (Result<void> writable = check_folder_writable(folder); !writable) {
    return setup_failed(writable.error().message);
  }
  return std::nullopt;
}

}  // namespace

Result<RunEnd> run(Builder builder, ApplicationContext context) {
  std::vector<const WindowConfig*> to_create;
  for (const WindowConfig& config : context.settings.app.windows) {
    if (!config.create) continue;
    Result<std::string> url = first_url(config.url);
    if (!url.ok()) return url.error();
    to_create.push_back(&config);
  }
  if (to_create.empty()) return Error{"the application defines no window to create"};

  const bool automation = automation_requested();
  if (!automation) drop_inspector_switches();

  const std::string& identifier = context.settings.identity.identifier;
  // Before the toolkit starts, so GLib and the toolkit name the program after the identifier.
  g_set_prgname(identifier.c_str());
  g_set_application_name(context.settings.identity.product_name.c_str());
  if (!gtk_init_check(nullptr, nullptr)) return setup_failed(display_error());
  // After the toolkit starts, which resets the class to the capitalised program name; the
  // window's class must be the identifier exactly, as the desktop entry's StartupWMClass says.
  gdk_set_program_class(identifier.c_str());

  // A later launch only brings the running one's window forward; tests never take part.
  SingleInstance instance(identifier, !automation);
  if (instance.secondary()) {
    instance.activate_primary();
    return RunEnd{RunEnd::Kind::HandedOver, {}};
  }

  Result<std::string> data_folder = prepare_user_data_folder(identifier);
  if (!data_folder.ok()) return setup_failed(data_folder.error().message);
  if (std::optional<RunEnd> refused =
          claim_user_data_folder(data_folder.value(), context.settings.identity.product_name)) {
    return *refused;
  }

  // Released on every way out; by then every window is gone, and with the context the engine's
  // processes end.
  g_autoptr(WebKitWebContext) web_context = make_web_context(data_folder.value());
  register_asset_scheme(web_context, context.assets);
  set_preferred_languages(web_context);
  install_download_placement(web_context);
  AutomationTarget automation_target{context.settings.identity.version, nullptr};
  if (automation) enable_automation(web_context, automation_target);

  // Outlives the windows, whose pages ask it before each write.
  StorageRefusal storage_refusal(data_folder.value());

  LoopState loop;
  std::vector<WindowParts> windows;
  const auto fail_setup = [&windows](std::string error) {
    for (WindowParts& made : windows) gtk_widget_destroy(GTK_WIDGET(made.window));
    return setup_failed(std::move(error));
  };
  for (const WindowConfig* config : to_create) {
    Result<WindowParts> parts = create_main_window(
        WindowInputs{config, context.default_window_icon, web_context, &context.permissions,
                     builder.invoke_key, &storage_refusal, automation},
        on_window_destroyed, &loop);
    if (!parts.ok()) return fail_setup(parts.error().message);
    ++loop.open_windows;
    if (automation_target.view == nullptr) automation_target.view = parts.value().view;
    navigate(parts.value(), first_url(config->url).value());
    windows.push_back(std::move(parts).value());
  }

  // The asset store's own set-up would come here; its table is read-only data and needs none.
  if (Result<void> hooked = builder.setup_hook(); !hooked)
    return fail_setup(hooked.error().message);

  loop.running = true;
  gtk_main();

  windows.clear();  // every window is destroyed by now
  return RunEnd{RunEnd::Kind::Closed, {}};
}

}  // namespace quorvale::shell
