/*
 * Fetches web content into memory, a file or a texture, handing errors back to the caller.
 * DownloadSave builds on Download and FileSaveBinary, while DownloadToTexture goes through the
 * platform's own texture download.
 */
#include "platform/io/WebRequest.h"
#include "platform/render/WebTexture.h"
#include "services/MIO.h"

namespace {
constexpr int TEXTURE_SIZE = 256;  // the blank picture shown until the download is in
}  // namespace

oil::Result<oil::HttpResponse> MIO::Download(const std::string& url, int timeOut) {
  return oil::WebRequest::Get(url, static_cast<float>(timeOut));
}

oil::Result<oil::HttpResponse> MIO::DownloadSave(const std::string& url,
                                                 const std::string& fileName) {
  auto response = Download(url);
  if (!response) return response;
  // A failed save turns a good download into an error, and the response is dropped.
  if (oil::Status saved = FileSaveBinary(fileName, response->body); !saved)
    return oil::Error{saved.error()};
  return response;
}

oil::Status MIO::DownloadToTexture(const std::string& url, std::shared_ptr<oil::Texture>& tex) {
  // Assigned before the request, so tex holds a usable blank picture even when the download fails.
  tex = std::make_shared<oil::Texture>(TEXTURE_SIZE, TEXTURE_SIZE);
  auto picture = oil::DownloadTexture(url, static_cast<float>(DEFAULT_TIME_OUT));
  if (!picture) return oil::Error{picture.error()};
  tex = picture.value();
  return oil::Status::Ok();
}
