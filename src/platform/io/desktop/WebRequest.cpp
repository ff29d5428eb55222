#include "platform/io/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace oil {
namespace {

struct Body {
  std::vector<std::uint8_t>& bytes;
  size_t maxBytes;
  bool tooLarge = false;
};

// Answers without a Content-Length are bounded here; returning less than given stops curl.
size_t KeepBody(char* data, size_t size, size_t count, void* sink) {
  auto* body = static_cast<Body*>(sink);
  const size_t given = size * count;
  if (given > body->maxBytes - body->bytes.size()) {
    body->tooLarge = true;
    return 0;
  }
  body->bytes.insert(body->bytes.end(), data, data + given);
  return given;
}

}  // namespace

Result<HttpResponse> WebRequest::Get(const std::string& url, float timeoutSeconds,
                                     size_t maxBodyBytes) {
  const std::string shown = "GET " + AddressForLog(url);
  Result<std::string> checked = CheckRequest(url, timeoutSeconds);
  if (!checked) return Error{shown + " failed: " + checked.error()};
  const std::string& scheme = checked.value();

  static std::once_flag initialised;
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return Error{shown + " failed: cannot start a request"};

  HttpResponse response;
  char reason[CURL_ERROR_SIZE] = "";
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // A secure start never continues in the clear.
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, scheme == "https" ? "https" : "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS,
                   static_cast<long>(std::min(std::ceil(timeoutSeconds * 1000.0), 2.0e9)));
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!extraCaFile.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, extraCaFile.c_str());
  curl_easy_setopt(handle, CURLOPT_USERAGENT, "Oilpool/" OILPOOL_VERSION);
  curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, reason);
  Body body{response.body, maxBodyBytes};
  curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                   static_cast<curl_off_t>(std::min<size_t>(maxBodyBytes, INT64_MAX)));
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, KeepBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);

  CURLcode code = curl_easy_perform(handle);
  if (body.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    return Error{shown + " failed: the answer is larger than " + std::to_string(maxBodyBytes) +
                 " bytes, the most this request takes"};
  if (code == CURLE_UNSUPPORTED_PROTOCOL && scheme == "https")
    return Error{shown + " failed: a secure address may not lead to a plain http one (" +
                 (reason[0] ? reason : curl_easy_strerror(code)) + ")"};
  if (code != CURLE_OK)
    return Error{shown + " failed: " + (reason[0] ? reason : curl_easy_strerror(code))};
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  if (status >= 400) return Error{shown + " failed: HTTP status " + std::to_string(status)};
  response.statusCode = static_cast<int>(status);
  char* type = nullptr;
  curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &type);
  if (type) response.contentType = type;
  return response;
}

}  // namespace oil
