#pragma once
// A text file loaded by asset path (".txt", ".csv" or ".json"); a UTF-8 byte-order mark is
// dropped.
#include <memory>
#include <string>

#include "platform/core/Result.h"
#include "platform/scene/Asset.h"

namespace oil {

class TextAsset : public Asset {
 public:
  // Language tables are the largest texts the game ships; a file beyond this is damaged.
  static constexpr size_t MAX_FILE_BYTES = 16 << 20;

  explicit TextAsset(std::string content) : text(std::move(content)) {}
  static Result<std::shared_ptr<TextAsset>> LoadFile(const std::string& file);

  std::string text;
};

}  // namespace oil
