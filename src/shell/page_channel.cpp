/*
 * Sets up the page-to-host channel on a content manager. Three scripts, injected into the top
 * frame at document start, build a hidden, non-configurable global that holds the window's
 * metadata and an invoke function; invoke posts each call together with the invoke key. A message
 * handler that can reply answers those posts. Before anything is served, each call is checked for
 * an object message, the matching key, and the authority's grant for its command, window label and
 * page origin. Only the storage-room query returns a value.
 */
#include "shell/page_channel.h"

#include <webkit2/webkit2.h>

#include <string>

#include "manifest/host_channel.h"
#include "shell/app_address.h"
#include "shell/c_boundary.h"

namespace quorvale::shell {
namespace {

// JSON-quoted text, safe to place in a script.
std::string js_string(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20 || c == '<' || c == '>') {
      char escape[8];
      g_snprintf(escape, sizeof escape, "\\u%04x", byte);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

void add_script(WebKitUserContentManager* manager, const std::string& source) {
  // Top frame only, at document start, so the global exists before any page script runs; no allow
  // or block lists.
  g_autoptr(WebKitUserScript) script =
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(manager, script);
}

std::string string_property(JSCValue* object, const char* name) {
  g_autoptr(JSCValue) value = jsc_value_object_get_property(object, name);
  // A missing or non-string property gives an empty string, which is then checked like any other
  // value.
  if (!jsc_value_is_string(value)) return {};
  g_autofree char* text = jsc_value_to_string(value);
  return text;
}

void refuse(WebKitScriptMessageReply* reply) {
  // Every refusal carries the same text, so a page cannot tell a wrong key from a command outside
  // the grant.
  webkit_script_message_reply_return_error_message(reply, std::string(kNotAllowed).c_str());
}

gboolean answer_call(JSCValue* message, WebKitScriptMessageReply* reply,
                     const ChannelState& state) {
  if (!jsc_value_is_object(message)) {
    refuse(reply);
    return TRUE;
  }
  const std::string command = string_property(message, "cmd");
  const std::string key = string_property(message, "key");
  // The caller's origin comes from the view's current address, never from the message; a null
  // address is checked as an empty one.
  const char* page = webkit_web_view_get_uri(state.view);
  const CallOrigin origin =
      app_address(page != nullptr ? page : "") ? CallOrigin::Local : CallOrigin::Remote;
  // The key is compared first, and the authority is asked only when it matches.
  if (key != state.invoke_key || !state.authority->allows(command, state.window_label, origin)) {
    refuse(reply);
    return TRUE;
  }
  // The one command that is served: it answers with the storage refusal's has_room, as a
  // JavaScript boolean in the message's own context.
  if (command == configured::kStorageHasRoomCommand) {
    g_autoptr(JSCValue) room =
        jsc_value_new_boolean(jsc_value_get_context(message), state.storage->has_room());
    webkit_script_message_reply_return_value(reply, room);
    return TRUE;
  }
  // The grant covers the shell's core commands too; no page of this application calls them, so
  // none is served.
  const std::string unavailable = command + " is not available";
  webkit_script_message_reply_return_error_message(reply, unavailable.c_str());
  return TRUE;
}

gboolean on_call(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                 gpointer user_data) {
  const auto& state = *static_cast<const ChannelState*>(user_data);
  // The second lambda replies "internal error" and returns TRUE, so the call is still answered on
  // that path.
  return at_c_boundary(
      "a page call could not be answered", nullptr,
      [&] { return answer_call(message, reply, state); },
      [&] {
        webkit_script_message_reply_return_error_message(reply, "internal error");
        return TRUE;
      });
}

}  // namespace

void install_page_channel(WebKitUserContentManager* manager, ChannelState& state) {
  const std::string label = js_string(state.window_label);
  const std::string internals = "window." + std::string(configured::kInternalsGlobal);
  // Defined non-enumerable and non-configurable, so page scripts cannot delete or redefine the
  // global; its null-prototype object inherits nothing.
  add_script(manager, "Object.defineProperty(window, '" +
                          std::string(configured::kInternalsGlobal) +
                          "', { value: Object.create(null), enumerable: false, "
                          "configurable: false });");
  // The label is quoted with js_string, so any label text stays inside the string literal; the
  // metadata and both inner objects are frozen.
  add_script(manager, internals +
                          ".metadata = Object.freeze({"
                          " currentWindow: Object.freeze({ label: " +
                          label +
                          " }),"
                          " currentWebview: Object.freeze({ windowLabel: " +
                          label + ", label: " + label + " }) });");
  // The invoke key is written into the script itself, so every top-frame document can send it;
  // args defaults to an empty object.
  add_script(manager, internals +
                          ".invoke = (cmd, args = {}) => "
                          "window.webkit.messageHandlers." +
                          std::string(kChannelName) +
                          ".postMessage({ cmd, args, key: " + js_string(state.invoke_key) + " });");

  const std::string name(kChannelName);
  // Registered with reply, so each post's promise settles with the value or the error message that
  // answer_call returns.
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, name.c_str(),
                                                                         nullptr);
  const std::string signal = "script-message-with-reply-received::" + name;
  // The signal is detailed with the channel name; state is passed by address, which is why it must
  // outlive the manager.
  g_signal_connect(manager, signal.c_str(), G_CALLBACK(on_call), &state);
}

}  // namespace quorvale::shell
