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
  // Bodies beyond this are refused unless the caller sets its own bound.
  static constexpr size_t DEFAULT_MAX_BODY_BYTES = 16 << 20;

  // Fetches `url` (http or https; redirects followed, to http or https only, and from an
  // https start to https only). Fails on a network error, on a time-out of `timeoutSeconds`
  // for the whole request (which must be above zero), on a body of more than `maxBodyBytes`
  // and on an HTTP status of 400 or more. Error messages name the address without its
  // credentials, query or fragment, which may carry secrets.
  static Result<HttpResponse> Get(const std::string& url, float timeoutSeconds,
                                  size_t maxBodyBytes = DEFAULT_MAX_BODY_BYTES);

  // The address as it may be shown in a message or log: no user, password, query or
  // fragment, and control characters (a CR or LF that would start a forged log line)
  // written as %XX.
  static std::string AddressForLog(const std::string& url);

  // A PEM file of further certificate authorities to trust besides the system's (a local test
  // server's, a company proxy's); "" for none. Checking itself is never switched off.
  inline static std::string extraCaFile;

 private:
  // The address's scheme in lower case ("http" or "https"), or why the request cannot be
  // made: shared by the backends, which differ only in how they fetch.
  static Result<std::string> CheckRequest(const std::string& url, float timeoutSeconds);
};

}  // namespace oil
