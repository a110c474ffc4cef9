#pragma once
// A tiny HTTP server for tests of the web transfers: listens on 127.0.0.1 (a free port), takes one
// connection at a time on its own thread, reads a whole request (headers, then the body by its
// Content-Length, answering "Expect: 100-continue"), records the body and sends the reply set
// for it. Every wait is bounded and Stop ends a stalled reply at once.
//
//   kestest::HttpTestServer server;
//   server.SetReply({200, "emblem bytes"});
//   ASSERT_TRUE(server.Start());
//   ... post to server.Url("/emblem") ...
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/socket.h"

namespace kestest {

struct HttpTestReply {
  int code = 200;
  std::string body;
  // How long the server waits before it answers (a reply slower than the client's time limit).
  uint32_t stallMs = 0;
};

class HttpTestServer {
 public:
  HttpTestServer() = default;
  ~HttpTestServer() { Stop(); }
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  // The reply to every request from now on.
  void SetReply(HttpTestReply reply);
  bool Start();
  void Stop();
  // "http://127.0.0.1:<port>" followed by the path.
  std::string Url(const std::string& path) const;
  // The bodies of the requests received so far, in order.
  std::vector<std::string> Bodies() const;
  // Their request lines and headers (up to the blank line), in order.
  std::vector<std::string> Heads() const;

 private:
  void Serve();
  void Answer(plat::TcpSocket& client);
  bool ReadRequest(plat::TcpSocket& client, std::string& head, std::string& body);
  bool SendAll(plat::TcpSocket& client, const std::string& bytes);

  plat::TcpSocket m_listener;
  std::thread m_thread;
  std::atomic<bool> m_stop{false};
  mutable std::mutex m_mutex;
  HttpTestReply m_reply;
  std::vector<std::string> m_bodies;
  std::vector<std::string> m_heads;
};

}  // namespace kestest
