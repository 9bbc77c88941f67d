/*
 * Checks the store built from the fixture's embedded table against the files it was packed from,
 * and checks how a lookup tells a missing key from a stored stream that does not decode. Each
 * entry from fixture_store() is looked up by key and compared byte for byte with its file under
 * QUORVALE_FIXTURE_DIR. A hand-built AssetTable of altered copies of one real compressed stream
 * covers the decode failures. The last test checks the script digests the store carries for pages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "road_fixture.h"

namespace quorvale {
namespace {

using testing::fixture_store;

// Keys begin with "/", so substr(1) makes them relative to the fixture folder: "/assets/app.js"
// reads QUORVALE_FIXTURE_DIR/assets/app.js. A file that cannot be opened gives an empty vector,
// not an error.
std::vector<std::uint8_t> source_file(const std::string& key) {
  std::ifstream in(std::filesystem::path(QUORVALE_FIXTURE_DIR) / key.substr(1), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EmbeddedAssetStore, EveryIntactEntryDecodesToItsSourceFile) {
  const auto entries = fixture_store().entries();
  ASSERT_FALSE(entries.empty());
  // is_sorted with "<" only requires that no key is smaller than the one before it.
  EXPECT_TRUE(
      std::is_sorted(entries.begin(), entries.end(),
                     [](const AssetEntry& a, const AssetEntry& b) { return a.key < b.key; }));
  for (const AssetEntry& entry : entries) {
    if (entry.key == "/broken.html") continue;  // stored damaged on purpose
    // Each intact key must decode, and streaming the key into the failure message names the entry
    // that failed.
    const auto bytes = fixture_store().lookup(entry.key);
    ASSERT_TRUE(bytes.ok()) << entry.key;
    EXPECT_EQ(bytes.value(), source_file(std::string(entry.key))) << entry.key;
  }
  // Spans several 4,096-byte reads in and out.
  EXPECT_GT(fixture_store().lookup("/assets/chunks.js").value().size(), 4u * 4096u);
}

// The miss's kind, or "found".
std::string outcome(const EmbeddedAssetStore& store, std::string_view key) {
  const auto found = store.lookup(key);
  if (found) return "found";
  // Every error other than NotStored is reported as "undecodable", so any further miss kind would
  // land in that bucket.
  return found.error() == LookupMiss::NotStored ? "not stored" : "undecodable";
}

TEST(EmbeddedAssetStore, LooksUpWholeKeysExactlyAndTellsMissesApart) {
  const EmbeddedAssetStore& store = fixture_store();
  EXPECT_EQ(outcome(store, "/quotes.html"), "found");
  // This key is present in the table but fails to decode, which is a different miss from an absent
  // key.
  EXPECT_EQ(outcome(store, "/broken.html"), "undecodable");
  // Keys that differ by case, leading slash, extension, trailing slash or prefix, and the empty
  // key, all miss, so lookup matches whole keys with no normalising.
  for (const char* key : {"/Quotes.html", "quotes.html", "/quotes.htm", "/quotes.html/", "/quotes",
                          "/", "", "/broken", "/Broken.html", "broken.html"}) {
    EXPECT_EQ(outcome(store, key), "not stored") << key;
  }
  // The 13-byte view is the real key followed by a NUL byte; it must miss, so the key's full
  // length takes part in the match.
  EXPECT_EQ(outcome(store, std::string_view("/quotes.html\0", 13)), "not stored");
}

TEST(EmbeddedAssetStore, AnyStreamThatDoesNotDecodeGivesNoBytes) {
  const auto good = fixture_store().entries();
  const auto quotes = std::find_if(good.begin(), good.end(),
                                   [](const AssetEntry& e) { return e.key == "/quotes.txt"; });
  ASSERT_NE(quotes, good.end());
  // Copies the real compressed bytes of /quotes.txt so that each variant below differs from a
  // decodable stream in one way only.
  const std::vector<std::uint8_t> intact(quotes->compressed.begin(), quotes->compressed.end());
  std::vector<std::uint8_t> trailing = intact;
  trailing.push_back(0);
  // One extra zero byte, or one byte fewer, must each fail, so a stream has to end exactly where
  // its data ends.
  const std::vector<std::uint8_t> truncated(intact.begin(), intact.end() - 1);
  const std::vector<std::uint8_t> garbage(64, 0xFF);
  const std::vector<std::uint8_t> empty;

  const AssetEntry entries[] = {
      {"/a-empty", empty},       {"/b-garbage", garbage},     {"/c-intact", intact},
      {"/d-trailing", trailing}, {"/e-truncated", truncated},
  };
  // The keys are prefixed a- to e- so that the entries stay in key order, as in the fixture's own
  // table; the second member of the table is left empty.
  const AssetTable table{entries, {}};
  const EmbeddedAssetStore store(table);
  EXPECT_EQ(outcome(store, "/c-intact"), "found");
  for (const char* key : {"/a-empty", "/b-garbage", "/d-trailing", "/e-truncated"}) {
    EXPECT_EQ(outcome(store, key), "undecodable") << key;
  }
}

TEST(EmbeddedAssetStore, CarriesTheScriptDigestsAndNoPageHasItsOwn) {
  // One digest is expected per .js entry, each 53 characters long: 8 for "'sha256-", 44 base64
  // characters for a 32-byte hash ending in "=", and 1 for the closing quote.
  const auto digests = fixture_store().script_digests("/index.html");
  const auto js = std::count_if(fixture_store().entries().begin(), fixture_store().entries().end(),
                                [](const AssetEntry& e) { return e.key.ends_with(".js"); });
  EXPECT_EQ(static_cast<std::ptrdiff_t>(digests.size()), js);
  for (const ScriptDigest& digest : digests) {
    EXPECT_EQ(digest.kind, ScriptDigest::Kind::Script);
    EXPECT_EQ(digest.source.size(), 53u) << digest.source;
    EXPECT_TRUE(digest.source.starts_with("'sha256-") && digest.source.ends_with("='"));
  }
  const auto known = std::find_if(digests.begin(), digests.end(), [](const ScriptDigest& d) {
    return d.source == "'sha256-9Rw4nje+YA6Kjgqe5kex6XVg9pFAthEWl2hRHPdrhjg='";  // assets/app.js
  });
  EXPECT_NE(known, digests.end());
  // Another page gets as many digests as /index.html, so the list is shared rather than built per
  // page.
  EXPECT_EQ(fixture_store().script_digests("/quotes.html").size(), digests.size());
}

}  // namespace
}  // namespace quorvale
