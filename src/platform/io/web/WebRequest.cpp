#include "platform/io/WebRequest.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

namespace oil {
namespace {

// One blocking request through the browser, as the desktop's is: a synchronous
// XMLHttpRequest, the bytes kept whole by reading them as 8-bit text. The browser checks the
// certificates, follows redirects and applies its own cross-origin rules. Returns a
// malloc'ed block: status (4 bytes), final address's scheme flag (1: https), type length (4),
// type, body length (4), body; or 0 with *error set to a malloc'ed message.
// clang-format off
EM_JS(void*, oil_web_get, (const char* url, char** error), {
  var fail = function(text) {
    var size = lengthBytesUTF8(text) + 1;
    var p = _malloc(size);
    stringToUTF8(text, p, size);
    HEAPU32[error >> 2] = p;
    return 0;
  };
  var request = new XMLHttpRequest();
  try {
    request.open("GET", UTF8ToString(url), false);
    request.overrideMimeType("text/plain; charset=x-user-defined");
    request.send(null);
  } catch (e) {
    return fail(String(e && e.message ? e.message : e));
  }
  if (request.status === 0) return fail("the browser refused the request or the network failed");
  var body = request.responseText;
  var type = request.getResponseHeader("Content-Type") || "";
  var typeBytes = lengthBytesUTF8(type);
  var secure = String(request.responseURL || "").toLowerCase().indexOf("https:") === 0 ? 1 : 0;
  var p = _malloc(13 + typeBytes + 1 + body.length);
  HEAPU32[p >> 2] = request.status;
  HEAPU8[p + 4] = secure;
  HEAPU32[(p + 5) >> 2] = typeBytes;
  stringToUTF8(type, p + 9, typeBytes + 1);
  var at = p + 9 + typeBytes;
  HEAPU32[at >> 2] = body.length;
  for (var i = 0; i < body.length; ++i) HEAPU8[at + 4 + i] = body.charCodeAt(i) & 0xff;
  return p;
});
// clang-format on

uint32_t Read32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

}  // namespace

// A page cannot give a synchronous request a time-out (browsers refuse one there); the
// browser's own network time-out stands in, and the argument is checked as on the desktop.
Result<HttpResponse> WebRequest::Get(const std::string& url, float timeoutSeconds,
                                     size_t maxBodyBytes) {
  const std::string shown = "GET " + AddressForLog(url);
  Result<std::string> checked = CheckRequest(url, timeoutSeconds);
  if (!checked) return Error{shown + " failed: " + checked.error()};
  char* error = nullptr;
  auto* answer = static_cast<uint8_t*>(oil_web_get(url.c_str(), &error));
  if (!answer) {
    std::string reason = error ? error : "unknown error";
    std::free(error);
    return Error{shown + " failed: " + reason};
  }
  const uint32_t status = Read32(answer);
  const bool secure = answer[4] != 0;
  const uint32_t typeBytes = Read32(answer + 5);
  HttpResponse response;
  response.statusCode = static_cast<int>(status);
  response.contentType.assign(reinterpret_cast<const char*>(answer + 9), typeBytes);
  const uint8_t* body = answer + 9 + typeBytes;
  const uint32_t bodyBytes = Read32(body);
  Status problem = Status::Ok();
  if (checked.value() == "https" && !secure)
    problem = Error{shown + " failed: a secure address may not lead to a plain http one"};
  else if (bodyBytes > maxBodyBytes)
    problem = Error{shown + " failed: the answer is larger than " + std::to_string(maxBodyBytes) +
                    " bytes, the most this request takes"};
  else if (status >= 400) problem = Error{shown + " failed: HTTP status " + std::to_string(status)};
  else response.body.assign(body + 4, body + 4 + bodyBytes);
  std::free(answer);
  if (!problem) return Error{problem.error()};
  return response;
}

}  // namespace oil
