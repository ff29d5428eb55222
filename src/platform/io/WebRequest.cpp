/*
 * Performs one blocking GET through libcurl and returns the status, body and content type, or an
 * error text. The scheme and time-out are checked before curl is set up. During the transfer curl
 * hands over the body in pieces to KeepBody, which appends them to the response's own vector up to
 * the caller's bound. Error texts start with the address as shortened by AddressForLog.
 */
#include "platform/io/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <mutex>

namespace oil {
namespace {

// Refers to the response's vector, so the response must outlive the transfer. The flag tells a
// stop for size from other write errors, since curl reports both alike.
struct Body {
  std::vector<std::uint8_t>& bytes;
  size_t maxBytes;
  bool tooLarge = false;
};

// Answers without a Content-Length are bounded here; returning less than given stops curl.
size_t KeepBody(char* data, size_t size, size_t count, void* sink) {
  auto* body = static_cast<Body*>(sink);
  const size_t given = size * count;
  // Comparing with the room left avoids a sum that could overflow, and the stored size never
  // exceeds maxBytes, so the subtraction can't wrap. With a bound of 100 and 90 bytes held, a
  // piece of 11 is refused whole.
  if (given > body->maxBytes - body->bytes.size()) {
    body->tooLarge = true;
    return 0;
  }
  body->bytes.insert(body->bytes.end(), data, data + given);
  return given;
}

std::string LowerScheme(const std::string& url) {
  auto scheme = url.substr(0, url.find(':'));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return url.find("://") == scheme.size() ? scheme : "";
}

std::string EscapeControls(const std::string& text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, aren't negative and mistaken for
    // controls. A line feed, 0x0A, becomes "%0A".
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) out += {'%', hex[byte >> 4], hex[byte & 15]};
    else out += c;
  }
  return out;
}

}  // namespace

std::string WebRequest::AddressForLog(const std::string& url) {
  std::string address = url.substr(0, url.find_first_of("?#"));
  size_t hostStart = address.find("://");
  hostStart = hostStart == std::string::npos ? 0 : hostStart + 3;
  size_t hostEnd = address.find('/', hostStart);
  size_t at = address.rfind('@', hostEnd == std::string::npos ? address.size() : hostEnd);
  if (at != std::string::npos && at >= hostStart) address.erase(hostStart, at + 1 - hostStart);
  return EscapeControls(address);
}

Result<HttpResponse> WebRequest::Get(const std::string& url, float timeoutSeconds,
                                     size_t maxBodyBytes) {
  const std::string shown = "GET " + AddressForLog(url);
  const std::string scheme = LowerScheme(url);
  if (scheme != "http" && scheme != "https")
    return Error{shown + " failed: only http and https addresses can be fetched"};
  // Written as a negation so that NaN, for which every comparison is false, is refused too.
  if (!(timeoutSeconds > 0) || !std::isfinite(timeoutSeconds))
    return Error{shown + " failed: the time-out must be a positive number of seconds, not " +
                 std::to_string(timeoutSeconds)};

  static std::once_flag initialised;
  // curl's global set-up must come before the first handle and is needed once per process.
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
  // Rounding up turns 0.0004 seconds into 1 ms; a 0 would mean no time-out to curl. The cap of
  // 2.0e9 keeps the number within a 32-bit long.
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
  // Lets curl refuse an answer whose announced length is too large. The min keeps a huge bound
  // from turning negative in curl's signed type.
  curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                   static_cast<curl_off_t>(std::min<size_t>(maxBodyBytes, INT64_MAX)));
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, KeepBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);

  CURLcode code = curl_easy_perform(handle);
  if (body.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    return Error{shown + " failed: the answer is larger than " + std::to_string(maxBodyBytes) +
                 " bytes, the most this request takes"};
  // A redirect from https to http breaks the redirect rule set above, and curl reports it with
  // this code.
  if (code == CURLE_UNSUPPORTED_PROTOCOL && scheme == "https")
    return Error{shown + " failed: a secure address may not lead to a plain http one (" +
                 (reason[0] ? reason : curl_easy_strerror(code)) + ")"};
  if (code != CURLE_OK)
    return Error{shown + " failed: " + (reason[0] ? reason : curl_easy_strerror(code))};
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  // curl counts an answer with an error status as a completed transfer, so the status has to be
  // tested separately.
  if (status >= 400) return Error{shown + " failed: HTTP status " + std::to_string(status)};
  response.statusCode = static_cast<int>(status);
  char* type = nullptr;
  curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &type);
  // The pointer is null without a Content-Type header, and its text belongs to the curl handle, so
  // it is copied before the handle is freed on return.
  if (type) response.contentType = type;
  return response;
}

}  // namespace oil
