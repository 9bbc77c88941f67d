// quorvale_packer --input <folder> --output <file.cpp> [--report <file>] [--damage <key>]
//
// Packs an exported site into a generated asset table. On any refusal nothing is written, so a
// failed build never leaves a half-made store behind. --damage cuts one stored stream short; it
// exists so the test fixture can show how the road treats a stream that does not decode.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "packed_asset.h"
#include "site_files.h"
#include "table_source.h"

namespace {

namespace fs = std::filesystem;
using quorvale::Error;
using quorvale::Result;

struct Options {
  fs::path input;
  fs::path output;
  std::optional<fs::path> report;
  std::vector<std::string> damaged;
};

Result<Options> parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (i + 1 >= argc) return Error{"missing value after " + std::string(flag)};
    const char* value = argv[++i];
    if (flag == "--input") {
      options.input = value;
    } else if (flag == "--output") {
      options.output = value;
    } else if (flag == "--report") {
      options.report = fs::path(value);
    } else if (flag == "--damage") {
      options.damaged.emplace_back(value);
    } else {
      return Error{"unknown option " + std::string(flag)};
    }
  }
  if (options.input.empty() || options.output.empty()) {
    return Error{"usage: quorvale_packer --input <folder> --output <file.cpp> [--report <file>]"};
  }
  return options;
}

// Written beside the target and renamed over it, so readers see the old file or the new one.
Result<void> write_file(const fs::path& path, const std::string& text) {
  const fs::path temporary = path.string() + ".tmp" + std::to_string(getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out.flush()) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      return Error{"cannot write " + temporary.string()};
    }
  }
  std::error_code error;
  fs::rename(temporary, path, error);
  if (error) {
    fs::remove(temporary, error);
    return Error{"cannot write " + path.string()};
  }
  return {};
}

Result<std::vector<quorvale::packer::PackedAsset>> pack_site(const Options& options) {
  auto site = quorvale::packer::read_site(options.input);
  if (!site) return site.error();
  std::vector<quorvale::packer::PackedAsset> assets;
  for (const auto& file : site.value()) {
    auto asset = quorvale::packer::pack(file);
    if (!asset) return asset.error();
    assets.push_back(std::move(asset).value());
  }
  for (const std::string& key : options.damaged) {
    bool found = false;
    for (auto& asset : assets) {
      if (asset.key != key) continue;
      asset.compressed.resize(asset.compressed.size() / 2);
      found = true;
    }
    if (!found) return Error{"no file to damage with the key " + key};
  }
  return assets;
}

int fail(const std::string& message) {
  std::cerr << "quorvale_packer: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  auto options = parse(argc, argv);
  if (!options) return fail(options.error().message);
  auto assets = pack_site(options.value());
  if (!assets) return fail(assets.error().message + "; nothing written");

  if (auto written =
          write_file(options.value().output, quorvale::packer::table_source(assets.value()));
      !written) {
    return fail(written.error().message);
  }
  if (options.value().report) {
    if (auto written =
            write_file(*options.value().report, quorvale::packer::weight_report(assets.value()));
        !written) {
      return fail(written.error().message);
    }
  }
  return 0;
}
