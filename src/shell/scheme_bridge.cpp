/*
 * Answers the web view's requests on the asset scheme. Each request is read into an AssetRequest
 * and handed, with the embedded store and the application origin, to handle_asset_request, and the
 * answer is turned back into a WebKit response. A request that fails the checks gets an empty 400,
 * and whatever at_c_boundary catches gets an empty 500. register_asset_scheme installs
 * answer_request with the store as its user data and marks the scheme secure and CORS-enabled.
 */
#include "shell/scheme_bridge.h"

#include <webkit2/webkit2.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "manifest/road/asset_road.h"
#include "manifest/road/origin.h"
#include "shell/c_boundary.h"
#include "shell/request_record.h"

namespace quorvale::shell {
namespace {

// The body is read onto the stack this many bytes at a time: a 2500-byte body takes reads of 1024,
// 1024 and 452, and a read of 0 ends the loop.
constexpr gsize kBodyChunk = 1024;

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  // Lengths are compared first, so comparing a.size() bytes never reads past either view;
  // "content-type" matches "Content-Type".
  return a.size() == b.size() && g_ascii_strncasecmp(a.data(), b.data(), a.size()) == 0;
}

Result<AssetRequest> convert_request(WebKitURISchemeRequest* request) {
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  if (method == nullptr || uri == nullptr) return Error{"the web view gave no method or address"};

  HeaderList headers;
  if (SoupMessageHeaders* soup = webkit_uri_scheme_request_get_http_headers(request)) {
    SoupMessageHeadersIter iter;
    soup_message_headers_iter_init(&iter, soup);
    const char* name = nullptr;
    const char* value = nullptr;
    while (soup_message_headers_iter_next(&iter, &name, &value)) headers.emplace_back(name, value);
  }

  std::vector<std::uint8_t> body;
  // g_autoptr releases the stream on every way out, the error return included.
  if (g_autoptr(GInputStream) stream = webkit_uri_scheme_request_get_http_body(request)) {
    std::uint8_t chunk[kBodyChunk];
    g_autoptr(GError) error = nullptr;
    gssize got = 0;
    while ((got = g_input_stream_read(stream, chunk, sizeof chunk, nullptr, &error)) > 0) {
      body.insert(body.end(), chunk, chunk + got);
    }
    // A negative read fails the whole request, which answer_request answers with 400; the GError's
    // message is used when there is one.
    if (got < 0) return Error{error != nullptr ? error->message : "unreadable request body"};
  }
  return make_asset_request(method, uri, std::move(headers), std::move(body));
}

void finish(WebKitURISchemeRequest* request, AssetResponse answer) {
  // The body moves into the stream, which frees it once the engine has read it; an empty body is
  // an empty stream.
  auto* bytes = new std::vector<std::uint8_t>(std::move(answer.body));
  // Read before the vector is handed to GBytes, whose free function deletes it.
  const auto length = static_cast<gint64>(bytes->size());
  g_autoptr(GBytes) data = g_bytes_new_with_free_func(
      bytes->data(), bytes->size(),
      [](gpointer owned) { delete static_cast<std::vector<std::uint8_t>*>(owned); }, bytes);
  g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_bytes(data);

  g_autoptr(WebKitURISchemeResponse) response = webkit_uri_scheme_response_new(stream, length);
  const std::string reason(reason_phrase(answer.status));
  webkit_uri_scheme_response_set_status(response, answer.status, reason.c_str());

  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : answer.headers) {
    // A value that fails this check is left out, while the response is still sent.
    if (!is_plain_visible_header_value(value)) continue;
    soup_message_headers_append(headers, name.c_str(), value.c_str());
    // Both are needed: without the header fetch() sees no type, without the property the
    // engine does not type the document.
    if (equals_ignoring_case(name, "Content-Type")) {
      webkit_uri_scheme_response_set_content_type(response, value.c_str());
    }
  }
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response);
}

// Made of C calls only, so it cannot fail where the road just did.
void finish_with_server_error(WebKitURISchemeRequest* request) {
  g_autoptr(GInputStream) empty = g_memory_input_stream_new();
  g_autoptr(WebKitURISchemeResponse) response = webkit_uri_scheme_response_new(empty, 0);
  webkit_uri_scheme_response_set_status(response, 500, "Internal Server Error");
  webkit_uri_scheme_request_finish_with_response(request, response);
}

void answer_request(WebKitURISchemeRequest* request, gpointer user_data) {
  // The user data is the store that register_asset_scheme passed.
  const auto& store = *static_cast<const EmbeddedAssetStore*>(user_data);
  at_c_boundary(
      "a request could not be answered", webkit_uri_scheme_request_get_uri(request),
      [&] {
        Result<AssetRequest> converted = convert_request(request);
        if (!converted.ok()) {
          // A failed check gives 400 with no headers and no body; the error's text is not sent.
          finish(request, AssetResponse{.status = 400, .headers = {}, .body = {}});
          return;
        }
        finish(request, handle_asset_request(store, converted.value(), kAppOrigin));
      },
      [&] { finish_with_server_error(request); });
}

}  // namespace

void register_asset_scheme(WebKitWebContext* context, const EmbeddedAssetStore& store) {
  const std::string scheme(kAssetScheme);
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), answer_request,
                                         const_cast<EmbeddedAssetStore*>(&store), nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace quorvale::shell
