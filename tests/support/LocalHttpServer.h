#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: answers GET requests from a table of routes
// on its own thread, one connection at a time, closing each after the answer.
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace oil::test {

struct HttpRoute {
  int status = 200;
  std::string contentType = "text/plain";
  std::string body;
  // Seconds to wait after sending the headers and half of the body, for time-out tests.
  float stallSeconds = 0;
};

class LocalHttpServer {
 public:
  // Listens on a free port at once; requests may be sent as soon as this returns.
  LocalHttpServer();
  ~LocalHttpServer();  // stops waiting stalls and the thread
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // Paths are matched without their query; unknown paths get 404.
  void Route(const std::string& path, HttpRoute route);
  int Port() const { return port_; }
  std::string Url(const std::string& pathAndQuery) const;
  // The request target (path and query) of the last request received.
  std::string LastTarget();

 private:
  void Serve();
  void Answer(int connection);
  bool Stall(float seconds);

  int listener_ = -1;
  int port_ = 0;
  int wakePipe_[2] = {-1, -1};
  std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  std::map<std::string, HttpRoute> routes_;
  std::string lastTarget_;
  std::thread thread_;
};

}  // namespace oil::test
