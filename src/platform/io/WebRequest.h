#pragma once
// Blocking HTTP(S) GET with the body kept in memory. Certificates and host names are always
// checked against the system's trust store. Main thread; the caller waits until the answer is
// complete or the time-out has passed.
//
// Downloads of pictures decode Get()'s body into a texture in the layer that owns textures;
// this class stays about transport only.
#include <string>

#include "platform/core/Result.h"
#include "platform/io/HttpResponse.h"

namespace oil {

class WebRequest {
 public:
  // Fetches `url` (http or https; redirects followed, to http or https only). Fails on a
  // network error, on a time-out of `timeoutSeconds` for the whole request (which must be
  // above zero) and on an HTTP status of 400 or more. Error messages name the address without
  // its credentials, query or fragment, which may carry secrets.
  static Result<HttpResponse> Get(const std::string& url, float timeoutSeconds);

  // The address as it may be shown in a message or log: no user, password, query or fragment.
  static std::string AddressForLog(const std::string& url);

  // A PEM file of further certificate authorities to trust besides the system's (a local test
  // server's, a company proxy's); "" for none. Checking itself is never switched off.
  inline static std::string extraCaFile;
};

}  // namespace oil
