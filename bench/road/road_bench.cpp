// Answers every stored asset once through the road beside a bare one-shot decode of the same
// streams, and prints the road's cost as a multiple of the bare decode (goal: at most 1.15).
#include <benchmark/benchmark.h>
#include <brotli/decode.h>
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "manifest/road/asset_road.h"
#include "manifest/road/embedded_asset_store.h"
#include "manifest/road/origin.h"

namespace {

using namespace quorvale;

struct Stream {
  const AssetEntry* entry;
  std::size_t decoded_size;
  std::string uri;
};

const EmbeddedAssetStore& store() {
  static const EmbeddedAssetStore instance(embedded_asset_table());
  return instance;
}

// Streams that decode; a store may hold a damaged one on purpose, which the road would answer
// with another file.
const std::vector<Stream>& streams() {
  static const std::vector<Stream> all = [] {
    std::vector<Stream> found;
    for (const AssetEntry& entry : store().entries()) {
      if (auto bytes = store().lookup(entry.key)) {
        found.push_back(
            {&entry, bytes.value().size(), std::string(kAppOrigin) + std::string(entry.key)});
      }
    }
    return found;
  }();
  return all;
}

void BM_Road(benchmark::State& state) {
  for (auto _ : state) {
    for (const Stream& stream : streams()) {
      AssetResponse response =
          handle_asset_request(store(), AssetRequest{"GET", stream.uri, {}, {}}, kAppOrigin);
      benchmark::DoNotOptimize(response.body.data());
    }
  }
}
BENCHMARK(BM_Road)->Unit(benchmark::kMicrosecond);

void BM_BareDecode(benchmark::State& state) {
  for (auto _ : state) {
    for (const Stream& stream : streams()) {
      std::vector<std::uint8_t> out(stream.decoded_size);
      std::size_t size = out.size();
      BrotliDecoderDecompress(stream.entry->compressed.size(), stream.entry->compressed.data(),
                              &size, out.data());
      benchmark::DoNotOptimize(out.data());
    }
  }
}
BENCHMARK(BM_BareDecode)->Unit(benchmark::kMicrosecond);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Debian builds the benchmark library without NDEBUG, and its context says so in a warning
  // that does not concern these figures: the measured loops are this file's, built optimised.
  bool ReportContext(const Context& context) override {
    std::ostringstream text;
    std::ostream& errors = GetErrorStream();
    SetErrorStream(&text);
    const bool ok = ConsoleReporter::ReportContext(context);
    SetErrorStream(&errors);
    std::istringstream lines(text.str());
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with("***WARNING*** Library was built as DEBUG")) errors << line << '\n';
    }
    return ok;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    // CPU time, and the median when repetitions are asked for: other work on the machine shows
    // in wall time but is no part of either side.
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double time(const std::string& name) const {
    const auto it = times_.find(name);
    return it == times_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, double> times_;
};

void print_weight() {
  std::size_t compressed = 0;
  for (const AssetEntry& entry : store().entries()) compressed += entry.compressed.size();
  std::size_t decoded = 0;
  const Stream* largest = nullptr;
  for (const Stream& stream : streams()) {
    decoded += stream.decoded_size;
    if (stream.entry->key.ends_with(".html") &&
        (largest == nullptr || stream.decoded_size > largest->decoded_size)) {
      largest = &stream;
    }
  }
  std::printf("store: %zu entries, %zu bytes compressed, %zu decompressed (%zu streams decode)\n",
              store().entries().size(), compressed, decoded, streams().size());
  if (largest != nullptr) {
    std::printf("largest document: %.*s, %zu bytes compressed, %zu decompressed\n",
                static_cast<int>(largest->entry->key.size()), largest->entry->key.data(),
                largest->entry->compressed.size(), largest->decoded_size);
  }
}

// How busy the machine was: a figure measured beside other work says little without it.
std::string load_average() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

}  // namespace

int main(int argc, char** argv) {
  // Without this, whichever side runs first pays for glibc giving freed heap back to the system
  // and mapping it again (the threshold moves after the first large free), and the figure
  // measures that rather than the road.
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  benchmark::Initialize(&argc, argv);
  const std::string load_at_start = load_average();
  print_weight();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double bare = reporter.time("BM_BareDecode");
  if (bare > 0) {
    std::printf("road / bare decode: %.3f (goal <= 1.15)\n", reporter.time("BM_Road") / bare);
  }
  std::printf("load average (1, 5, 15 min): %s at the start, %s at the end\n",
              load_at_start.c_str(), load_average().c_str());
  benchmark::Shutdown();
  return 0;
}
