// Certificates are checked the normal way: an untrusted self-signed server is refused, and a
// trusted certificate must still name the host.
#include <gtest/gtest.h>

#include <string>

#include "platform/io/WebRequest.h"
#include "support/LocalTlsServer.h"

namespace oil {
namespace {

class WebRequestTls : public ::testing::Test {
 protected:
  void TearDown() override { WebRequest::extraCaFile.clear(); }
};

TEST_F(WebRequestTls, SelfSignedCertificateIsRejected) {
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
  WebRequest::extraCaFile = server.CertificateFile();
  Result<HttpResponse> response = WebRequest::Get(server.Url("/"), 5);
  ASSERT_TRUE(response) << response.error();
  EXPECT_EQ(response->statusCode, 200);
  EXPECT_FALSE(response->body.empty());
}

TEST_F(WebRequestTls, TrustedCertificateForAnotherHostIsRejected) {
  test::LocalTlsServer server("DNS:elsewhere.invalid");
  ASSERT_TRUE(server.Started()) << "openssl could not start a test server";
  WebRequest::extraCaFile = server.CertificateFile();
  Result<HttpResponse> response = WebRequest::Get(server.Url("/"), 5);
  ASSERT_FALSE(response);
  EXPECT_NE(response.error().find("host name"), std::string::npos) << response.error();
}

}  // namespace
}  // namespace oil
