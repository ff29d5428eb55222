#include "platform/standins/ShareSheet.h"

#include <emscripten.h>

#include "platform/core/Log.h"
#include "platform/io/FileSystem.h"

namespace oil {
namespace {

// The page's own share function (dist/web/oilpool.js): the Web Share API with the picture
// where the browser can share files, else a download of the picture and a copy of the text,
// and a confirmation on the page either way. Sharing needs the tap that led here, which the
// browser still counts as the user's for a few seconds.
// clang-format off
EM_JS(void, oil_web_share, (const char* message, const char* picture, int pictureBytes), {
  var bytes = pictureBytes > 0 ? HEAPU8.slice(picture, picture + pictureBytes) : null;
  if (typeof oilpoolShare === "function") oilpoolShare(UTF8ToString(message), bytes);
});
// clang-format on

}  // namespace

std::vector<std::string> ShareSheet::ShareCommand() { return {}; }

Status ShareSheet::Share(const std::string& message, const std::string& pngPath) {
  outcome = {};
  outcome.toldByItself = true;  // the page says what became of the share
  std::vector<std::uint8_t> picture;
  if (!pngPath.empty()) {
    Result<std::vector<std::uint8_t>> read = FileSystem::ReadBytes(pngPath);
    if (!read) return Error{read.error()};
    picture = std::move(read.value());
  }
  oil_web_share(message.c_str(), reinterpret_cast<const char*>(picture.data()),
                static_cast<int>(picture.size()));
  Log::Info(std::string("Share: handed to the browser") +
            (picture.empty() ? "" : " with the picture"));
  return Status::Ok();
}

}  // namespace oil
