/*
 * A small HTTP server on the loopback address, run by one background thread. The constructor opens
 * the socket and starts the thread, which waits in `Serve` and answers one connection at a time
 * from the routes the test has set. `mutex_` guards the routes, the last target and the stop flag,
 * which both threads use.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace oil::test {
namespace {

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

void SendAll(int connection, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    // `send` may take only part of the data, hence the loop. `MSG_NOSIGNAL` turns a client that
    // has hung up into an error instead of a SIGPIPE that would end the process.
    ssize_t put = ::send(connection, data.data() + done, data.size() - done, MSG_NOSIGNAL);
    if (put <= 0) return;
    done += static_cast<size_t>(put);
  }
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port is left at 0, so the system picks a free one and `getsockname` reads it back.
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      ::pipe2(wakePipe_, O_CLOEXEC) != 0)
    std::abort();  // a test machine without loopback sockets cannot run these tests at all
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopped_.notify_all();
  // The flag ends a `Stall`, and the byte in the pipe ends the `poll`. The thread is joined before
  // the descriptors it uses are closed.
  char wake = 1;
  (void)::write(wakePipe_[1], &wake, 1);
  thread_.join();
  ::close(listener_);
  ::close(wakePipe_[0]);
  ::close(wakePipe_[1]);
}

void LocalHttpServer::Route(const std::string& path, HttpRoute route) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(route);
}

std::string LocalHttpServer::Url(const std::string& pathAndQuery) const {
  return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
}

std::string LocalHttpServer::LastTarget() {
  std::lock_guard lock(mutex_);
  return lastTarget_;
}

void LocalHttpServer::Serve() {
  for (;;) {
    pollfd waits[2] = {{listener_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
    if (::poll(waits, 2, -1) < 0) continue;
    if (waits[1].revents != 0) return;
    int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    Answer(connection);
    ::close(connection);
  }
}

// Waits unless the server is stopping; returns false when it is.
bool LocalHttpServer::Stall(float seconds) {
  std::unique_lock lock(mutex_);
  return !stopped_.wait_for(lock, std::chrono::duration<float>(seconds),
                            [this] { return stopping_; });
}

void LocalHttpServer::Answer(int connection) {
  std::string request;
  char chunk[4096];
  while (request.find("\r\n\r\n") == std::string::npos) {
    ssize_t got = ::recv(connection, chunk, sizeof chunk, 0);
    if (got <= 0) return;
    request.append(chunk, static_cast<size_t>(got));
  }
  // For "GET /a?b=1 HTTP/1.1" the target is "/a?b=1" and the path "/a".
  size_t targetStart = request.find(' ') + 1;
  std::string target = request.substr(targetStart, request.find(' ', targetStart) - targetStart);
  std::string path = target.substr(0, target.find('?'));

  HttpRoute route{404, "text/plain", "not found: " + path, 0};
  {
    std::lock_guard lock(mutex_);
    lastTarget_ = target;
    // The route is copied so that the lock is free again before sending: `Stall` takes the same
    // mutex.
    if (auto found = routes_.find(path); found != routes_.end()) route = found->second;
  }
  std::string head = "HTTP/1.1 " + std::to_string(route.status) + " " + Reason(route.status) +
                     "\r\nContent-Type: " + route.contentType +
                     "\r\nContent-Length: " + std::to_string(route.body.size()) +
                     "\r\nConnection: close\r\n\r\n";
  // With a stall, 9 bytes of body go out as 4, a pause, then 5, while Content-Length already says
  // 9. Without one, `half` is the whole size and the second part is skipped.
  size_t half = route.stallSeconds > 0 ? route.body.size() / 2 : route.body.size();
  SendAll(connection, head + route.body.substr(0, half));
  if (half < route.body.size() && Stall(route.stallSeconds))
    SendAll(connection, route.body.substr(half));
}

}  // namespace oil::test
