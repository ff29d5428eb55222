/*
 * Fetches an address with libcurl, which is loaded at run time on first use. Get() checks the
 * request, obtains the function table from LoadCurl(), sets up one handle for this call and lets
 * KeepBody() gather the answer straight into the response. Failures come back as an error that
 * starts with the shortened address. The table is shared by later requests; handle and body belong
 * to a single call.
 */
#include "platform/io/WebRequest.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace oil {
namespace {

// libcurl and the some thirty libraries it brings (TLS, Kerberos, LDAP, SSH...) are loaded on
// the first request, not at every start: linking them took a third of the time the program
// needed to reach main(), and most runs make no request at all.
struct Curl {
  CURLcode (*globalInit)(long);
  CURL* (*init)();
  void (*cleanup)(CURL*);
  // Declared variadic like the library's own function, because calls through the pointer must
  // match its real signature.
  CURLcode (*setopt)(CURL*, CURLoption, ...);
  CURLcode (*perform)(CURL*);
  CURLcode (*getinfo)(CURL*, CURLINFO, ...);
  const char* (*strerror)(CURLcode);
};

// The library's functions, loaded and initialised once; an error saying why they are not there.
Result<const Curl*> LoadCurl() {
  static Curl curl;
  static std::string failure;
  static std::once_flag loaded;
  // Runs once per process, and a failure is remembered: later requests get the same error without
  // another try. The library is never unloaded, so the pointers stay valid.
  std::call_once(loaded, [] {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      const char* reason = dlerror();
      failure = std::string("cannot load libcurl: ") + (reason ? reason : "not found");
      return;
    }
    auto find = [&](auto& function, const char* name) {
      function =
          reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
      // Only the first missing function is named; any missing one also keeps globalInit from being
      // called below.
      if (!function && failure.empty()) failure = std::string("libcurl lacks ") + name;
    };
    find(curl.globalInit, "curl_global_init");
    find(curl.init, "curl_easy_init");
    find(curl.cleanup, "curl_easy_cleanup");
    find(curl.setopt, "curl_easy_setopt");
    find(curl.perform, "curl_easy_perform");
    find(curl.getinfo, "curl_easy_getinfo");
    find(curl.strerror, "curl_easy_strerror");
    if (failure.empty() && curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      failure = "cannot start libcurl";
  });
  if (!failure.empty()) return Error{failure};
  return &curl;
}

// Refers to the response's own buffer, so the bytes need no copying after the transfer.
struct Body {
  std::vector<std::uint8_t>& bytes;
  size_t maxBytes;
  bool tooLarge = false;
};

// Answers without a Content-Length are bounded here; returning less than given stops curl.
size_t KeepBody(char* data, size_t size, size_t count, void* sink) {
  auto* body = static_cast<Body*>(sink);
  const size_t given = size * count;
  // Compares with the room left rather than adding, which could overflow. The held size never
  // exceeds the bound, so the subtraction cannot wrap: with a bound of 100 and 90 held, 10 more
  // bytes fit and 11 are refused.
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

  Result<const Curl*> loaded = LoadCurl();
  if (!loaded) return Error{shown + " failed: " + loaded.error()};
  const Curl& api = *loaded.value();
  // Frees the handle on every return below, through the loaded function.
  std::unique_ptr<CURL, void (*)(CURL*)> curl(api.init(), api.cleanup);
  if (!curl) return Error{shown + " failed: cannot start a request"};

  HttpResponse response;
  char reason[CURL_ERROR_SIZE] = "";
  CURL* handle = curl.get();
  api.setopt(handle, CURLOPT_URL, url.c_str());
  // libcurl reads numeric options as long from the variable arguments, hence the L suffixes.
  api.setopt(handle, CURLOPT_HTTPGET, 1L);
  api.setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // A secure start never continues in the clear.
  api.setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, scheme == "https" ? "https" : "http,https");
  api.setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  api.setopt(handle, CURLOPT_MAXREDIRS, 10L);
  // Rounded up, since 0 would mean no time-out to libcurl: 0.0004 seconds becomes 1 ms. The cap of
  // 2.0e9 ms fits even a 32-bit long.
  api.setopt(handle, CURLOPT_TIMEOUT_MS,
             static_cast<long>(std::min(std::ceil(timeoutSeconds * 1000.0), 2.0e9)));
  // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
  api.setopt(handle, CURLOPT_NOSIGNAL, 1L);
  api.setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  api.setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!extraCaFile.empty()) api.setopt(handle, CURLOPT_CAINFO, extraCaFile.c_str());
  api.setopt(handle, CURLOPT_USERAGENT, "Oilpool/" OILPOOL_VERSION);
  api.setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
  api.setopt(handle, CURLOPT_ERRORBUFFER, reason);
  Body body{response.body, maxBodyBytes};
  // Lets libcurl refuse an announced size before the body arrives. The value is capped because
  // curl_off_t is signed and size_t may hold more.
  api.setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
             static_cast<curl_off_t>(std::min<size_t>(maxBodyBytes, INT64_MAX)));
  api.setopt(handle, CURLOPT_WRITEFUNCTION, KeepBody);
  api.setopt(handle, CURLOPT_WRITEDATA, &body);

  CURLcode code = api.perform(handle);
  // Tested first, because libcurl reports KeepBody()'s refusal only as a general write error.
  if (body.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    return Error{shown + " failed: the answer is larger than " + std::to_string(maxBodyBytes) +
                 " bytes, the most this request takes"};
  // The https address itself was allowed, so a refused protocol is taken to come from a redirect.
  if (code == CURLE_UNSUPPORTED_PROTOCOL && scheme == "https")
    return Error{shown + " failed: a secure address may not lead to a plain http one (" +
                 (reason[0] ? reason : api.strerror(code)) + ")"};
  if (code != CURLE_OK)
    return Error{shown + " failed: " + (reason[0] ? reason : api.strerror(code))};
  long status = 0;
  api.getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  // For libcurl a 404 is a completed transfer with CURLE_OK, so the status needs its own check;
  // the body already received is dropped.
  if (status >= 400) return Error{shown + " failed: HTTP status " + std::to_string(status)};
  response.statusCode = static_cast<int>(status);
  char* type = nullptr;
  api.getinfo(handle, CURLINFO_CONTENT_TYPE, &type);
  // The text belongs to the handle, which is freed on return, and is null when the answer named no
  // type.
  if (type) response.contentType = type;
  return response;
}

}  // namespace oil
