/*
 * Drives handle_asset_request through the fixture store and checks status, headers and body for
 * each address: which stored asset answers, which type it gets, and that hostile or malformed
 * addresses still end at a stored file. Successful answers carry exactly two headers, allow-origin
 * then content type; errors carry the same two in the other order, with a plain-text body. A
 * logging callback appends to a global vector, so tests can check that only undecodable streams
 * are reported. Method, request headers and body must not change the answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "road_fixture.h"

namespace quorvale {
namespace {

using namespace std::string_literals;
using testing::header;
using testing::request;
using testing::stored;
using testing::text_of;

const std::string kOrigin(kAppOrigin);

struct Case {
  std::string uri;  // below the origin unless it names a scheme itself
  std::string type;
  std::string served;
};

// A uri containing "://" is sent unchanged, so cases can name other schemes or hosts. Anything
// else is appended to the app origin, so "" asks for the origin itself.
std::string full(const std::string& uri) {
  return uri.find("://") == std::string::npos ? kOrigin + uri : uri;
}

// The body is compared with stored(served), the contents of the asset expected to answer, so a
// fallback shows up as the home page's bytes.
void expect_served(const Case& c, const std::string& method = "GET") {
  const AssetResponse response = request(full(c.uri), method);
  EXPECT_EQ(response.status, 200) << c.uri;
  ASSERT_EQ(response.headers.size(), 2u) << c.uri;
  EXPECT_EQ(response.headers[0].first, "Access-Control-Allow-Origin");
  EXPECT_EQ(response.headers[0].second, kOrigin);
  EXPECT_EQ(response.headers[1].first, "Content-Type");
  EXPECT_EQ(response.headers[1].second, c.type) << c.uri;
  EXPECT_TRUE(response.body == stored(c.served)) << c.uri << " should serve " << c.served;
}

// The cases show the lookup: query and fragment are cut and a trailing slash dropped, then the
// exact key, the key plus .html and key/index.html are tried before the home page /index.html.
// Keys are case-sensitive, so /Quotes falls back. The type comes from sniffing the served bytes
// first, but a .svg name keeps image/svg+xml even when the home page is served.
TEST(AssetRoad, AnswersTheFixtureByTheFallbackAndTypingRules) {
  const Case cases[] = {
      {"", "text/html", "/index.html"},
      {"/", "text/html", "/index.html"},
      {"/index", "text/html", "/index.html"},
      {"/index.html", "text/html", "/index.html"},
      {"/quotes", "text/html", "/quotes.html"},
      {"/quotes/", "text/html", "/quotes.html"},
      {"/quotes.html", "text/html", "/quotes.html"},
      {"/quotes.txt?_rsc=1x2y3", "text/plain", "/quotes.txt"},
      {"/index.txt", "text/plain", "/index.txt"},
      {"/procedures", "text/html", "/procedures.html"},
      {"/procedures/", "text/html", "/procedures.html"},
      {"/procedures/ra-forms", "text/html", "/procedures/ra-forms.html"},
      {"/404", "text/html", "/404.html"},
      {"/404.html", "text/html", "/404.html"},
      {"/no-such-page", "text/html", "/index.html"},
      {"/quotes.html?tab=history", "text/html", "/quotes.html"},
      {"/quotes.html#top", "text/html", "/quotes.html"},
      {"/quotes.html?a=1#b?c", "text/html", "/quotes.html"},
      {"/quotes%2Etxt", "text/plain", "/quotes.txt"},
      {"/quotes%FF", "text/html", "/index.html"},
      {"/placeholder.svg", "image/svg+xml", "/placeholder.svg"},
      {"/assets/font.woff2", "application/font-woff", "/assets/font.woff2"},
      {"/assets/logo.png", "image/png", "/assets/logo.png"},
      {"/assets/not-an-image.png", "text/html", "/assets/not-an-image.png"},
      {"/assets/app.js", "text/javascript", "/assets/app.js"},
      {"/assets/site.css", "text/css", "/assets/site.css"},
      {"/missing.txt", "text/html", "/index.html"},  // typed by sniffing the home page
      {"/missing.svg", "image/svg+xml", "/index.html"},
      {"/guides", "text/html", "/guides/index.html"},
      {"/guides/", "text/html", "/guides/index.html"},
      {"/caf%C3%A9.txt", "text/plain", "/caf\xC3\xA9.txt"},
      {"/caf\xC3\xA9.txt", "text/plain", "/caf\xC3\xA9.txt"},
      {"/./quotes", "text/html", "/quotes.html"},
      {"/procedures\\ra-forms", "text/html", "/procedures/ra-forms.html"},
      {"/Quotes", "text/html", "/index.html"},
      {"https://example.com/quotes.html", "text/html", "/index.html"},
      {"quorvale://localhost.example/quotes", "text/html", "/index.html"},
      {"quorvale://localhost\xC3\xA9quotes", "text/html", "/quotes.html"},  // one character
  };
  for (const Case& c : cases) expect_served(c);
}

// Only the page with invalid bytes gets replacement characters; /quotes.html is compared byte for
// byte with its stored contents to show that a valid page is passed through.
TEST(AssetRoad, RepairsInvalidUtf8InPagesOnly) {
  const AssetResponse page = request(kOrigin + "/legacy.html");
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(text_of(page.body).find("caf\xEF\xBF\xBD</p>"), std::string::npos);
  EXPECT_EQ(request(kOrigin + "/quotes.html").body, stored("/quotes.html"));
}

// None of these may reach anything but the store, and most end at the home page.
TEST(AssetRoad, HostileAddressesAreAnsweredFromTheStoreAlone) {
  // Dot-dot segments, control bytes, NUL, ill-formed UTF-8, megabyte-long paths and CR LF all end
  // at a stored asset. An encoded slash or backslash still splits segments, so /%2Fquotes reaches
  // /quotes.html, while an overlong slash does not. An encoded '?' does not start a query, and
  // "/quotes//" is not treated as /quotes.
  const std::string home = "/index.html";
  const Case cases[] = {
      {"/..", "text/html", home},
      {"/../quotes.html", "text/html", home},
      {"/../../../../etc/passwd", "text/html", home},
      {"/etc/passwd", "text/html", home},
      {"/%2e%2e%2f", "text/html", home},
      {"/%2e%2e%2fquotes.html", "text/html", home},
      {"/%2E%2E/%2E%2E/etc/passwd", "text/html", home},
      {"/procedures/..%2fquotes.html", "text/html", home},
      {"/procedures/%2e%2e/quotes", "text/html", home},
      {"/%2F", "text/html", home},
      {"/%2Fquotes", "text/html", "/quotes.html"},
      {"/procedures%2Fra-forms", "text/html", "/procedures/ra-forms.html"},
      {"/procedures%5Cra-forms.html", "text/html", "/procedures/ra-forms.html"},
      {"/%5C%5Cserver%5Cshare%5Cfile", "text/html", home},
      {"/..\\..\\windows\\win.ini", "text/html", home},
      {"/quotes%00.html", "text/html", home},
      {"/quotes\0.html"s, "text/html", home},
      {"/%01%02%1F%7F", "text/html", home},
      {"/\x01\x1F\x7F", "text/html", home},
      {"/procedures%C0%AFra-forms", "text/html", home},  // overlong "/" must not split
      {"/%E0%80%AF", "text/html", home},
      {"/%ED%A0%80", "text/html", home},
      {"/%F4%90%80%80", "text/html", home},
      {"/%F0%9F%98", "text/html", home},
      {"/%80%FE%FF", "text/html", home},
      {"/%", "text/html", home},
      {"/quotes%", "text/html", home},
      {"/%G1", "text/html", home},
      {"/quotes%2", "text/html", home},
      {"///quotes", "text/html", "/quotes.html"},
      {"/quotes//", "text/html", home},
      {"/" + std::string(1 << 20, 'a'), "text/html", home},
      {"/" + std::string(1 << 20, '%'), "text/html", home},
      {std::string(1 << 20, '/'), "text/html", home},
      {"?only=query", "text/html", home},
      {"#fragment", "text/html", home},
      {"?", "text/html", home},
      {"/quotes.html#../../etc/passwd", "text/html", "/quotes.html"},
      {"/quotes.txt%3F_rsc=1", "text/html", home},
      {"/%E2%82%AC", "text/html", home},
      {"/\xE6\x97\xA5\xE6\x9C\xAC", "text/html", home},
      {"/quotes.html\r\nSet-Cookie: a=b", "text/html", home},
      {"/%0D%0ASet-Cookie:%20a=b", "text/html", home},
      {"QUORVALE://LOCALHOST/quotes", "text/html", home},
      {"file:///etc/passwd", "text/html", home},
      {"\\quotes", "text/html", "/quotes.html"},
  };
  // Every header value in each answer must also be visible ASCII, so no part of the address, such
  // as CR LF, can end up in a header.
  for (const Case& c : cases) {
    expect_served(c);
    for (const auto& [name, value] : request(full(c.uri)).headers) {
      EXPECT_TRUE(is_plain_visible_header_value(value)) << name;
    }
  }
}

// A POST with a JSON body to an unstored path gets the home page, as a GET would. For /quotes,
// each other method, sent with a byte body and unusual headers, must give the same status, headers
// and body as the plain GET.
TEST(AssetRoad, MethodHeadersAndBodyPlayNoPart) {
  const std::string json = R"({"name":"A","description":"B"})";
  const AssetResponse feedback = request(kOrigin + "/api/feedback", "POST",
                                         std::vector<std::uint8_t>(json.begin(), json.end()),
                                         {{"Content-Type", "application/json"}});
  expect_served({"/api/feedback", "text/html", "/index.html"}, "POST");
  EXPECT_EQ(feedback.body, stored("/index.html"));

  const AssetResponse get = request(kOrigin + "/quotes");
  for (const char* method : {"HEAD", "OPTIONS", "PUT", "DELETE", "PATCH", "TRACE", "", "G\0T"}) {
    const AssetResponse other = request(kOrigin + "/quotes", method, {0, 1, 2, 0xFF},
                                        {{"Range", "bytes=0-1"}, {"\x01", "\xFF"}});
    EXPECT_EQ(other.status, get.status) << method;
    EXPECT_EQ(other.headers, get.headers) << method;
    EXPECT_EQ(other.body, get.body) << method;
  }
}

// Collects every line the handler reports through remember; each test clears it before the
// requests it checks.
std::vector<std::string> g_logged;
void remember(std::string_view line) { g_logged.emplace_back(line); }

// Sends a request with no headers or body to path below the origin, with remember as the log sink.
AssetResponse logged_request(const EmbeddedAssetStore& store, const std::string& path,
                             const std::string& method = "GET") {
  return handle_asset_request(store, {method, kOrigin + path, {}, {}}, kAppOrigin, remember);
}

// Error answers list Content-Type before Access-Control-Allow-Origin, the reverse of the order
// checked in expect_served.
void expect_plain_500(const AssetResponse& response, const std::string& body,
                      const std::string& path) {
  EXPECT_EQ(response.status, 500) << path;
  EXPECT_EQ(response.headers,
            (HeaderList{{"Content-Type", "text/plain"}, {"Access-Control-Allow-Origin", kOrigin}}))
      << path;
  EXPECT_EQ(text_of(response.body), body) << path;
}

// A damaged stream means a broken build: it is reported where it is met, never passed over to a
// later candidate, while keys that are not stored keep falling back.
TEST(AssetRoad, AStreamThatDoesNotDecodeIsAnsweredWithFiveHundredAndLogged) {
  // Each address that resolves to /broken.html, directly, through the .html fallback or after
  // cutting a query, gets the same 500 and exactly one logged line. /broken/index.html is a
  // separate stored key and is served normally, and misses and the POST fallback log nothing.
  const std::string damaged = "asset could not be decoded: /broken.html";
  for (const std::string path : {"/broken", "/broken/", "/broken.html", "/broken.html?x=1"}) {
    g_logged.clear();
    expect_plain_500(logged_request(testing::fixture_store(), path), damaged, path);
    EXPECT_EQ(g_logged, std::vector<std::string>{damaged}) << path;
  }
  g_logged.clear();
  EXPECT_EQ(logged_request(testing::fixture_store(), "/broken/index.html").status, 200);
  EXPECT_EQ(logged_request(testing::fixture_store(), "/no-such-page").status, 200);
  const AssetResponse feedback = logged_request(testing::fixture_store(), "/api/feedback", "POST");
  EXPECT_EQ(feedback.status, 200);
  EXPECT_EQ(feedback.body, stored("/index.html"));
  EXPECT_TRUE(g_logged.empty());
}

// Two small stores are built from fixture entries: one without /index.html and one whose
// /index.html holds the broken stream. Every miss then needs the home page and gets a 500, while a
// stored key other than the home page is still served.
TEST(AssetRoad, AnswersFiveHundredWhenTheHomePageCannotBeProduced) {
  const auto fixture = testing::fixture_store().entries();
  auto entry = [&](std::string_view key) {
    return *std::find_if(fixture.begin(), fixture.end(),
                         [&](const AssetEntry& e) { return e.key == key; });
  };
  const AssetEntry without_home[] = {entry("/quotes.txt")};
  // The home page's key holding the damaged stream.
  const AssetEntry damaged_home[] = {{"/index.html", entry("/broken.html").compressed},
                                     entry("/quotes.txt")};
  const std::string undecodable_home = "asset could not be decoded: /index.html";
  const struct {
    std::string path;
    std::string without_home;
  } misses[] = {{"", "asset not found: index.html"},
                {"/", "asset not found: index.html"},
                {"/nothing/here/", "asset not found: nothing/here"},
                {"/caf%C3%A9", "asset not found: caf\xC3\xA9"},
                {"%C3%A9%FF", "asset not found: \xEF\xBF\xBD"}};
  for (const bool damaged : {false, true}) {
    // The table is given spans over the local arrays, so those arrays must outlive both table and
    // store within this iteration.
    const AssetTable table{damaged ? std::span<const AssetEntry>(damaged_home)
                                   : std::span<const AssetEntry>(without_home),
                           {}};
    const EmbeddedAssetStore store(table);
    for (const auto& miss : misses) {
      g_logged.clear();
      // Without a home page the message names the decoded request path without its slashes, or
      // index.html for the root. With the damaged home page it is the decode failure for
      // /index.html, whatever the path.
      const std::string& body = damaged ? undecodable_home : miss.without_home;
      expect_plain_500(logged_request(store, miss.path), body, miss.path);
      // Only the damaged stream is worth a line; a missing home page is the store's shape.
      EXPECT_EQ(g_logged, damaged ? std::vector<std::string>{body} : std::vector<std::string>{});
    }
    const AssetResponse hit = logged_request(store, "/quotes.txt");
    EXPECT_EQ(hit.status, 200);
    EXPECT_EQ(hit.body, stored("/quotes.txt"));
  }
}

// The allow-origin header repeats the origin argument, not the origin in the request's address.
TEST(AssetRoad, UsesTheOriginItIsGivenForTheAllowOriginHeader) {
  const AssetResponse response = handle_asset_request(
      testing::fixture_store(), {"GET", kOrigin + "/quotes.txt", {}, {}}, "quorvale://other");
  EXPECT_EQ(header(response, "Access-Control-Allow-Origin"), "quorvale://other");
}

// Only 200, 400 and 500 have their own phrase; every other code, including 0 and 404, maps to
// "OK".
TEST(ReasonPhrase, StandardPhrasesForTheCodesAnsweredAndOkForAnyOther) {
  EXPECT_EQ(reason_phrase(200), "OK");
  EXPECT_EQ(reason_phrase(400), "Bad Request");
  EXPECT_EQ(reason_phrase(500), "Internal Server Error");
  const std::uint16_t others[] = {0, 201, 404, 501, 599, 65535};
  for (const std::uint16_t other : others) EXPECT_EQ(reason_phrase(other), "OK") << other;
}

// Space and tab are allowed besides the visible ASCII bytes up to '~'. CR, LF, NUL, DEL and any
// byte above 0x7F are refused, and an empty value passes.
TEST(PlainVisibleHeaderValue, AllowsVisibleAsciiSpaceAndTabOnly) {
  EXPECT_TRUE(is_plain_visible_header_value("text/html; charset=utf-8"));
  EXPECT_TRUE(is_plain_visible_header_value(""));
  EXPECT_TRUE(is_plain_visible_header_value("a\tb ~"));
  EXPECT_FALSE(is_plain_visible_header_value("a\r\nSet-Cookie: b"));
  EXPECT_FALSE(is_plain_visible_header_value(std::string_view("a\0b", 3)));
  EXPECT_FALSE(is_plain_visible_header_value("\x7F"));
  EXPECT_FALSE(is_plain_visible_header_value("caf\xC3\xA9"));
}

}  // namespace
}  // namespace quorvale
