#pragma once
// An HTTPS server on 127.0.0.1 with a freshly made self-signed certificate, run as the
// `openssl s_server` program. Answers every GET with a status page (200, text/html), or,
// when given pages, each path with its page: a whole HTTP answer, status line and headers
// ending in CR LF, sent as it stands (so a page may redirect or leave out its length).
#include <sys/types.h>

#include <map>
#include <string>

#include "support/TemporaryDirectory.h"

namespace oil::test {

class LocalTlsServer {
 public:
  // `subjectAltName` is what the certificate is made out to, such as "IP:127.0.0.1".
  // Started() is false when the openssl program is missing or fails.
  explicit LocalTlsServer(const std::string& subjectAltName,
                          const std::map<std::string, std::string>& pages = {});
  ~LocalTlsServer();
  LocalTlsServer(const LocalTlsServer&) = delete;
  LocalTlsServer& operator=(const LocalTlsServer&) = delete;

  bool Started() const { return port_ != 0; }
  std::string Url(const std::string& path) const;
  // The certificate in PEM form: trusting it makes the server's identity checkable.
  std::string CertificateFile() const { return files_.File("cert.pem"); }

 private:
  TemporaryDirectory files_;
  pid_t pid_ = -1;
  int output_ = -1;
  int port_ = 0;
};

}  // namespace oil::test
