/*
 * Fetches a picture and decodes it from memory; a failed request passes its error on, while an
 * undecodable body gets one naming the address.
 */
#include "platform/render/WebTexture.h"

#include "platform/io/WebRequest.h"

namespace oil {

Result<std::shared_ptr<Texture>> DownloadTexture(const std::string& url, float timeoutSeconds) {
  auto response = WebRequest::Get(url, timeoutSeconds);
  if (!response) return Error{response.error()};
  auto texture = Texture::Decode(response->body);
  if (!texture)
    return Error{"the answer from " + WebRequest::AddressForLog(url) +
                 " is not a picture: " + texture.error()};
  return texture;
}

}  // namespace oil
