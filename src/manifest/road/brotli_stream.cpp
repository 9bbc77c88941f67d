/*
 * Inflates one brotli stream completely into memory. Input is fed to the decoder in slices of at
 * most kChunk bytes, and output is drained through a fixed buffer of the same size, appending what
 * each call produced. The result is accepted only when the decoder reports success with every
 * input byte consumed.
 */
#include "manifest/road/brotli_stream.h"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <memory>

namespace quorvale {
namespace {

constexpr std::size_t kChunk = 4096;

struct DecoderDeleter {
  void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
};

}  // namespace

std::optional<std::vector<std::uint8_t>> decompress_brotli(
    std::span<const std::uint8_t> compressed) {
  std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  // Allocation of the decoder state can fail; that is reported like a damaged stream.
  if (!decoder) return std::nullopt;

  std::vector<std::uint8_t> output;
  // Only a first guess: the output is usually larger than the input and grows as needed.
  output.reserve(compressed.size());
  std::array<std::uint8_t, kChunk> out_buffer;
  std::size_t offset = 0;
  std::size_t available_in = 0;
  const std::uint8_t* next_in = compressed.data();

  for (;;) {
    // A new slice is taken only when the decoder has consumed the previous one, since the pointer
    // and count it updates describe the unread rest.
    if (available_in == 0 && offset < compressed.size()) {
      // Feed the stream in chunks of at most 4,096 bytes, straight from read-only data.
      next_in = compressed.data() + offset;
      available_in = std::min(kChunk, compressed.size() - offset);
      offset += available_in;
    }
    std::size_t available_out = out_buffer.size();
    std::uint8_t* next_out = out_buffer.data();
    const BrotliDecoderResult result = BrotliDecoderDecompressStream(
        decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
    // next_out has advanced past the bytes written in this call, which may be none.
    output.insert(output.end(), out_buffer.data(), next_out);

    switch (result) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        // Success with input left, or with slices never fed, means bytes follow the end of the
        // stream.
        if (available_in != 0 || offset != compressed.size()) return std::nullopt;
        return output;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        break;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
        // More input is wanted but all of it has already been handed over.
        if (offset == compressed.size()) return std::nullopt;  // truncated
        break;
      case BROTLI_DECODER_RESULT_ERROR:
      default:
        return std::nullopt;
    }
  }
}

}  // namespace quorvale
