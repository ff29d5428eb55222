#include "platform/render/Inflate.h"

#include <libdeflate.h>

#include <memory>

namespace oil {

bool InflateExactly(std::span<const std::uint8_t> stream, std::span<std::uint8_t> out) {
  // One decompressor a thread, kept: making one costs more than inflating a small picture.
  struct Free {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
  };
  thread_local std::unique_ptr<libdeflate_decompressor, Free> inflater(
      libdeflate_alloc_decompressor());
  if (!inflater) return false;
  // Without a place for the length, anything but exactly out.size() bytes is a failure.
  return libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), out.data(),
                                    out.size(), nullptr) == LIBDEFLATE_SUCCESS;
}

std::uint32_t Crc32Of(std::span<const std::uint8_t> bytes) {
  return libdeflate_crc32(0, bytes.data(), bytes.size());
}

}  // namespace oil
