#pragma once
// Pictures from the web: an HTTP(S) GET whose body is decoded into a texture.
#include <memory>
#include <string>

#include "platform/core/Result.h"
#include "platform/render/Texture.h"

namespace oil {

// Blocks the main thread until the picture at `url` is in or `timeoutSeconds` have passed.
// Fails as WebRequest::Get does, and when the body is not a picture; messages name the
// address without its credentials, query or fragment.
Result<std::shared_ptr<Texture>> DownloadTexture(const std::string& url, float timeoutSeconds);

}  // namespace oil
