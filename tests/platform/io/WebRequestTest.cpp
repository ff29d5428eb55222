/*
 * Sends real HTTP requests to a server on this machine and checks what WebRequest::Get gives back:
 * a response, or an error text that names the address. The fixture gives each of its tests a fresh
 * server; a test sets a route, fetches it and asserts the outcome before it reads the response or
 * the error. Tests that need no answering server use plain TEST. A query must reach the server yet
 * stay out of error texts, and the last test checks that trimming directly through AddressForLog.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "platform/io/WebRequest.h"
#include "support/LocalHttpServer.h"

namespace oil {
namespace {

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

class WebRequestTest : public ::testing::Test {
 protected:
  test::LocalHttpServer server;
};

TEST_F(WebRequestTest, GetReturnsStatusBodyAndContentType) {
  // The length is passed because the body holds a zero byte, where a plain C string would end. Its
  // 11 bytes are 0x89, "PNG", 0, 0xFF and the five of " tail".
  const std::string body("\x89PNG\0\xFF tail", 11);
  server.Route("/picture", {200, "image/png", body});
  Result<HttpResponse> response = WebRequest::Get(server.Url("/picture?size=2"), 5);
  ASSERT_TRUE(response) << response.error();
  EXPECT_EQ(response->statusCode, 200);
  EXPECT_EQ(Text(response->body), body);
  EXPECT_EQ(response->contentType, "image/png");
  EXPECT_EQ(server.LastTarget(), "/picture?size=2");
}

TEST_F(WebRequestTest, ErrorStatusIsAFailureNamingTheAddressWithoutItsQuery) {
  server.Route("/broken", {500, "text/plain", "oops"});
  // "/missing" has no route, so its 404 is the server's own answer, while "/broken" is routed to a
  // 500.
  for (const auto& [path, status] : {std::pair{"/missing", "404"}, std::pair{"/broken", "500"}}) {
    Result<HttpResponse> response =
        WebRequest::Get(server.Url(std::string(path) + "?token=s3cret"), 5);
    ASSERT_FALSE(response);
    EXPECT_NE(response.error().find(server.Url(path)), std::string::npos) << response.error();
    EXPECT_NE(response.error().find(status), std::string::npos) << response.error();
    EXPECT_EQ(response.error().find("s3cret"), std::string::npos) << response.error();
  }
}

TEST_F(WebRequestTest, SlowAnswerTimesOutWithinItsLimit) {
  server.Route("/slow", {200, "text/plain", "first half, second half", 30});
  const float limit = 0.5f;
  auto start = std::chrono::steady_clock::now();
  Result<HttpResponse> response = WebRequest::Get(server.Url("/slow"), limit);
  std::chrono::duration<float> waited = std::chrono::steady_clock::now() - start;
  ASSERT_FALSE(response);
  // Half a second of slack on top of the limit: the call must be back within 1 second.
  EXPECT_LT(waited.count(), limit + 0.5f);
  EXPECT_NE(response.error().find(server.Url("/slow")), std::string::npos) << response.error();
  EXPECT_NE(response.error().find("timed out"), std::string::npos) << response.error();
}

TEST(WebRequest, RefusedConnectionIsAFailure) {
  // The address has to outlive the server. The inner block ends the server's life before the
  // request, so nothing should be listening at that address any more.
  std::string url;
  {
    test::LocalHttpServer gone;
    url = gone.Url("/");
  }
  Result<HttpResponse> response = WebRequest::Get(url, 5);
  ASSERT_FALSE(response);
  EXPECT_NE(response.error().find(url), std::string::npos) << response.error();
}

TEST(WebRequest, BadRequestsAreRefusedBeforeSending) {
  struct Bad {
    std::string url;
    float timeout;
    std::string reason;
  };
  // NaN has its own row because it compares false with everything: a check written as "timeout <=
  // 0" would let it through, though it stops 0 and -1.
  for (const Bad& bad :
       {Bad{"file:///etc/passwd", 5, "only http and https"},
        Bad{"ftp://127.0.0.1/x", 5, "only http and https"},
        Bad{"127.0.0.1/x", 5, "only http and https"}, Bad{"http://127.0.0.1/", 0, "time-out"},
        Bad{"http://127.0.0.1/", -1, "time-out"},
        Bad{"http://127.0.0.1/", std::nanf(""), "time-out"}}) {
    Result<HttpResponse> response = WebRequest::Get(bad.url, bad.timeout);
    ASSERT_FALSE(response) << bad.url;
    EXPECT_NE(response.error().find(bad.reason), std::string::npos) << response.error();
  }
}

TEST_F(WebRequestTest, ABodyPastTheRequestsBoundIsRefused) {
  server.Route("/big", {200, "application/octet-stream", std::string(5000, 'b')});
  // The bound is inclusive: 5000 bytes pass under a bound of 5000 and fail under 4999.
  Result<HttpResponse> whole = WebRequest::Get(server.Url("/big"), 5, 5000);
  ASSERT_TRUE(whole) << whole.error();
  EXPECT_EQ(whole->body.size(), 5000u);
  Result<HttpResponse> cut = WebRequest::Get(server.Url("/big?key=hidden"), 5, 4999);
  ASSERT_FALSE(cut);
  // The whole text is compared, which also proves that "?key=hidden" was dropped.
  EXPECT_EQ(cut.error(), "GET " + server.Url("/big") +
                             " failed: the answer is larger than 4999 bytes, the most this "
                             "request takes");
}

TEST(WebRequest, AddressForLogDropsCredentialsQueryAndFragment) {
  struct Case {
    std::string url;
    std::string shown;
  };
  // An "@" counts as the end of credentials only before the path, so "/a@b" stays whole. A query
  // may follow the port with no slash between. Control characters are percent-encoded, so "\r\n"
  // becomes "%0D%0A" and an address can't start a new line in the log.
  for (const Case& c :
       {Case{"https://user:pw@example.com/p?token=1#part", "https://example.com/p"},
        Case{"http://example.com/a@b?x=1", "http://example.com/a@b"},
        Case{"http://example.com", "http://example.com"},
        Case{"http://key@example.com:8080?q", "http://example.com:8080"},
        Case{"https://example.com/#frag", "https://example.com/"},
        Case{"http://example.com/a\r\n[error] forged", "http://example.com/a%0D%0A[error] forged"},
        Case{"http://example.com/\x1b[2J\x7f", "http://example.com/%1B[2J%7F"}})
    EXPECT_EQ(WebRequest::AddressForLog(c.url), c.shown) << c.url;
}

}  // namespace
}  // namespace oil
