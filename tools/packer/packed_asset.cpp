/*
 * Stores one site file as a brotli stream and, when its key ends in ".js", adds the quoted SHA-256
 * digest that script_digest_of builds. The buffer is sized from the encoder's worst-case bound and
 * then trimmed to the real length.
 */
#include "packed_asset.h"

#include <brotli/encode.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>

namespace quorvale::packer {

Result<PackedAsset> pack(const SiteFile& file) {
  std::size_t size = BrotliEncoderMaxCompressedSize(file.bytes.size());
  // A bound of 0 means the encoder could not give one, so the input size plus 1024 bytes is used
  // instead.
  if (size == 0) size = file.bytes.size() + 1024;
  std::vector<std::uint8_t> compressed(size);
  if (!BrotliEncoderCompress(11, 24, BROTLI_MODE_GENERIC, file.bytes.size(), file.bytes.data(),
                             &size, compressed.data())) {
    return Error{"cannot compress " + file.key};
  }
  // BrotliEncoderCompress overwrote size with the number of bytes it actually wrote.
  compressed.resize(size);

  PackedAsset asset{file.key, std::move(compressed), file.bytes.size(), std::nullopt};
  if (file.key.ends_with(".js")) asset.script_digest = script_digest_of(file.bytes);
  return asset;
}

std::string script_digest_of(const std::vector<std::uint8_t>& bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(bytes.data(), bytes.size(), digest.data());
  // Base64 of 32 bytes takes 4 × 11 = 44 characters, plus one for the terminating NUL that
  // EVP_EncodeBlock writes.
  std::array<unsigned char, 4 * ((SHA256_DIGEST_LENGTH + 2) / 3) + 1> text{};
  const int length = EVP_EncodeBlock(text.data(), digest.data(), SHA256_DIGEST_LENGTH);
  return "'sha256-" + std::string(reinterpret_cast<const char*>(text.data()), length) + "'";
}

}  // namespace quorvale::packer
