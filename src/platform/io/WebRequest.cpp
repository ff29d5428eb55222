#include "platform/io/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <mutex>

namespace oil {
namespace {

size_t KeepBody(char* data, size_t size, size_t count, void* body) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(body);
  bytes->insert(bytes->end(), data, data + size * count);
  return size * count;
}

bool HasWebScheme(const std::string& url) {
  auto scheme = url.substr(0, url.find(':'));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return url.find("://") == scheme.size() && (scheme == "http" || scheme == "https");
}

}  // namespace

std::string WebRequest::AddressForLog(const std::string& url) {
  std::string address = url.substr(0, url.find_first_of("?#"));
  size_t hostStart = address.find("://");
  hostStart = hostStart == std::string::npos ? 0 : hostStart + 3;
  size_t hostEnd = address.find('/', hostStart);
  size_t at = address.rfind('@', hostEnd == std::string::npos ? address.size() : hostEnd);
  if (at != std::string::npos && at >= hostStart) address.erase(hostStart, at + 1 - hostStart);
  return address;
}

Result<HttpResponse> WebRequest::Get(const std::string& url, float timeoutSeconds) {
  const std::string shown = "GET " + AddressForLog(url);
  if (!HasWebScheme(url))
    return Error{shown + " failed: only http and https addresses can be fetched"};
  if (!(timeoutSeconds > 0) || !std::isfinite(timeoutSeconds))
    return Error{shown + " failed: the time-out must be a positive number of seconds, not " +
                 std::to_string(timeoutSeconds)};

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
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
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
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, KeepBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);

  CURLcode code = curl_easy_perform(handle);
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
