// Certificates are checked the normal way: an untrusted self-signed server is refused, and a
// trusted certificate must still name the host.
#include <gtest/gtest.h>

#include <string>

#include "platform/io/WebRequest.h"
#include "support/LocalHttpServer.h"
#include "support/LocalTlsServer.h"

namespace oil {
namespace {

class WebRequestTls : public ::testing::Test {
 protected:
  // extraCaFile is static and outlives a test. Left set, it would carry one test's trusted
  // certificate into the next, and the tests would depend on their order.
  void TearDown() override { WebRequest::extraCaFile.clear(); }
};

TEST_F(WebRequestTls, SelfSignedCertificateIsRejected) {
  // The certificate names the right address, so lack of trust is the one thing wrong with it. The
  // next test uses the same name and succeeds once the certificate is trusted.
  test::LocalTlsServer server("IP:127.0.0.1");
  ASSERT_TRUE(server.Started()) << "openssl could not start a test server";
  Result<HttpResponse> response = WebRequest::Get(server.Url("/?key=hidden"), 5);
  ASSERT_FALSE(response);
  EXPECT_NE(response.error().find(server.Url("/")), std::string::npos) << response.error();
  EXPECT_NE(response.error().find("certificate"), std::string::npos) << response.error();
  EXPECT_EQ(response.error().find("hidden"), std::string::npos) << response.error();
}

TEST_F(WebRequestTls, TrustedCertificateIsAccepted) {
  test::LocalTlsServer server("IP:127.0.0.1");
  ASSERT_TRUE(server.Started()) << "openssl could not start a test server";
  // Must be set before the request. The server's own certificate serves as the extra authority,
  // since it is self-signed.
  WebRequest::extraCaFile = server.CertificateFile();
  Result<HttpResponse> response = WebRequest::Get(server.Url("/"), 5);
  ASSERT_TRUE(response) << response.error();
  EXPECT_EQ(response->statusCode, 200);
  EXPECT_FALSE(response->body.empty());
}

TEST_F(WebRequestTls, TrustedCertificateForAnotherHostIsRejected) {
  // The name is wrong on purpose while the certificate itself is trusted below, so a refusal can
  // come only from the host name check.
  test::LocalTlsServer server("DNS:elsewhere.invalid");
  ASSERT_TRUE(server.Started()) << "openssl could not start a test server";
  WebRequest::extraCaFile = server.CertificateFile();
  Result<HttpResponse> response = WebRequest::Get(server.Url("/"), 5);
  ASSERT_FALSE(response);
  EXPECT_NE(response.error().find("host name"), std::string::npos) << response.error();
}

TEST_F(WebRequestTls, ASecureStartDoesNotFollowARedirectToPlainHttp) {
  // Made before the TLS server because its address goes into that server's redirect. The route
  // answers 200, so a client that did follow the redirect would succeed and fail the test.
  test::LocalHttpServer plain;
  plain.Route("/picture", {200, "image/png", "clear"});
  test::LocalTlsServer server(
      "IP:127.0.0.1",
      {{"secure", "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nsecret"},
       {"down", "HTTP/1.0 302 Found\r\nLocation: " + plain.Url("/picture") + "\r\n\r\n"}});
  ASSERT_TRUE(server.Started()) << "openssl could not start a test server";
  WebRequest::extraCaFile = server.CertificateFile();
  // Shows first that the certificate is trusted and the prepared answers arrive. The failure of
  // "/down" can then be put down to the redirect.
  Result<HttpResponse> secure = WebRequest::Get(server.Url("/secure"), 5);
  ASSERT_TRUE(secure) << secure.error();
  EXPECT_EQ(std::string(secure->body.begin(), secure->body.end()), "secret");

  Result<HttpResponse> down = WebRequest::Get(server.Url("/down"), 5);
  ASSERT_FALSE(down) << "followed to " << plain.LastTarget();
  EXPECT_NE(down.error().find("GET " + server.Url("/down") +
                              " failed: a secure address may not lead to a plain http one"),
            std::string::npos)
      << down.error();
  // An error alone would not prove that nothing was sent in clear; the empty last target does.
  EXPECT_EQ(plain.LastTarget(), "") << "the plain server was never asked";
}

TEST_F(WebRequestTls, AnAnswerWithoutALengthStopsAtTheRequestsBound) {
  // There is no Content-Length header, so the size can't be refused up front. The client has to
  // count bytes as they arrive, and the body ends when the connection closes.
  test::LocalTlsServer server("IP:127.0.0.1",
                              {{"endless", "HTTP/1.0 200 OK\r\n\r\n" + std::string(100000, 'x')}});
  ASSERT_TRUE(server.Started()) << "openssl could not start a test server";
  WebRequest::extraCaFile = server.CertificateFile();
  // As with plain http, a body of exactly the bound is accepted, and one byte less of room refuses
  // it.
  Result<HttpResponse> whole = WebRequest::Get(server.Url("/endless"), 5, 100000);
  ASSERT_TRUE(whole) << whole.error();
  EXPECT_EQ(whole->body.size(), 100000u);
  Result<HttpResponse> cut = WebRequest::Get(server.Url("/endless"), 5, 99999);
  ASSERT_FALSE(cut);
  EXPECT_NE(cut.error().find("failed: the answer is larger than 99999 bytes"), std::string::npos)
      << cut.error();
}

}  // namespace
}  // namespace oil
