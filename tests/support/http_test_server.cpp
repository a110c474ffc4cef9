#include "support/http_test_server.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include <strings.h>

namespace kestest {

namespace {

constexpr int kSliceMs = 20;
constexpr int kRequestLimitMs = 5000;
constexpr size_t kRequestByteLimit = 1 << 20;

// The value of a header line (case-insensitive name), or empty.
std::string HeaderValue(const std::string& head, const char* name) {
  const std::string key = std::string("\r\n") + name + ":";
  for (size_t at = 0; at + key.size() <= head.size(); ++at) {
    if (strncasecmp(head.c_str() + at, key.c_str(), key.size()) != 0) continue;
    size_t start = at + key.size();
    while (start < head.size() && head[start] == ' ') ++start;
    const size_t end = head.find("\r\n", start);
    return head.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }
  return {};
}

const char* ReasonOf(int code) {
  switch (code) {
    case 200: return "OK";
    case 404: return "Not Found";
    default: return "Status";
  }
}

}  // namespace

void HttpTestServer::SetReply(HttpTestReply reply) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_reply = std::move(reply);
}

bool HttpTestServer::Start() {
  if (!m_listener.Listen("127.0.0.1", 0)) return false;
  m_stop = false;
  m_thread = std::thread([this] { Serve(); });
  return true;
}

void HttpTestServer::Stop() {
  m_stop = true;
  if (m_thread.joinable()) m_thread.join();
  m_listener.Close();
}

std::string HttpTestServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(m_listener.LocalPort()) + path;
}

std::vector<std::string> HttpTestServer::Bodies() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_bodies;
}

std::vector<std::string> HttpTestServer::Heads() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_heads;
}

void HttpTestServer::Serve() {
  while (!m_stop) {
    plat::TcpSocket client;
    if (!m_listener.Accept(client, kSliceMs)) continue;
    Answer(client);
  }
}

bool HttpTestServer::SendAll(plat::TcpSocket& client, const std::string& bytes) {
  size_t sent = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kRequestLimitMs);
  while (sent < bytes.size() && !m_stop && std::chrono::steady_clock::now() < deadline) {
    const plat::SocketResult result = client.Send(bytes.data() + sent, bytes.size() - sent);
    if (result.status == plat::SocketStatus::Ok) sent += result.bytes;
    else if (result.status == plat::SocketStatus::Failed) return false;
    else client.WaitWritable(kSliceMs);
  }
  return sent == bytes.size();
}

bool HttpTestServer::ReadRequest(plat::TcpSocket& client, std::string& head, std::string& body) {
  std::string data;
  size_t headEnd = std::string::npos;
  size_t wanted = 0;
  bool continued = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kRequestLimitMs);
  while (!m_stop && std::chrono::steady_clock::now() < deadline && data.size() < kRequestByteLimit) {
    if (headEnd == std::string::npos) {
      headEnd = data.find("\r\n\r\n");
      if (headEnd != std::string::npos) {
        head = data.substr(0, headEnd + 2);
        wanted = std::strtoul(HeaderValue(head, "Content-Length").c_str(), nullptr, 10);
        headEnd += 4;
      }
    }
    if (headEnd != std::string::npos) {
      if (data.size() - headEnd >= wanted) {
        body = data.substr(headEnd, wanted);
        return true;
      }
      if (!continued && !HeaderValue(data.substr(0, headEnd - 2), "Expect").empty()) {
        continued = true;
        if (!SendAll(client, "HTTP/1.1 100 Continue\r\n\r\n")) return false;
      }
    }
    char chunk[4096];
    const plat::SocketResult result = client.Recv(chunk, sizeof chunk);
    if (result.status == plat::SocketStatus::Ok) {
      if (result.bytes == 0) return false;
      data.append(chunk, result.bytes);
    } else if (result.status == plat::SocketStatus::Failed) {
      return false;
    } else {
      client.WaitReadable(kSliceMs);
    }
  }
  return false;
}

void HttpTestServer::Answer(plat::TcpSocket& client) {
  std::string head, body;
  if (!ReadRequest(client, head, body)) return;
  HttpTestReply reply;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bodies.push_back(body);
    m_heads.push_back(head);
    reply = m_reply;
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.stallMs);
  while (!m_stop && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kSliceMs));
  }
  if (m_stop) return;
  const std::string status = "HTTP/1.1 " + std::to_string(reply.code) + " " + ReasonOf(reply.code) +
                             "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                             "\r\nConnection: close\r\n\r\n";
  SendAll(client, status + reply.body);
}

}  // namespace kestest
