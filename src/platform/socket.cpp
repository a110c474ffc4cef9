#include "platform/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {

namespace {

SocketStatus StatusOfErrno(int error) {
  switch (error) {
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case EINPROGRESS:
    case EALREADY:
    case EINTR:
      return SocketStatus::WouldBlock;
    case ENOTCONN:
      return SocketStatus::NotConnected;
    default:
      return SocketStatus::Failed;
  }
}

bool MakeAddress(const std::string& dottedAddress, uint16_t port, sockaddr_in& address) {
  std::memset(&address, 0, sizeof(address));
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  return inet_pton(AF_INET, dottedAddress.c_str(), &address.sin_addr) == 1;
}

}  // namespace

TcpSocket& TcpSocket::operator=(TcpSocket&& other) noexcept {
  if (this != &other) {
    Close();
    m_fd = other.m_fd;
    other.m_fd = -1;
  }
  return *this;
}

bool TcpSocket::Create() {
  Close();
  m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  return m_fd >= 0;
}

bool TcpSocket::SetNonBlocking() {
  if (m_fd < 0) return false;
  int flags = ::fcntl(m_fd, F_GETFL, 0);
  return flags >= 0 && ::fcntl(m_fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

SocketStatus TcpSocket::Connect(const std::string& dottedAddress, uint16_t port) {
  sockaddr_in address;
  if (m_fd < 0 || !MakeAddress(dottedAddress, port, address)) return SocketStatus::Failed;
  if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) return SocketStatus::Ok;
  SocketStatus status = StatusOfErrno(errno);
  return status == SocketStatus::WouldBlock ? status : SocketStatus::Failed;
}

SocketReady TcpSocket::Wait(short events, int timeoutMs) const {
  if (m_fd < 0) return SocketReady::Failed;
  // poll rather than select: no limit on the descriptor's number.
  pollfd entry{m_fd, events, 0};
  int n = ::poll(&entry, 1, timeoutMs < 0 ? 0 : timeoutMs);
  if (n < 0) return errno == EINTR ? SocketReady::NotReady : SocketReady::Failed;
  if (n == 0) return SocketReady::NotReady;
  if (entry.revents & POLLNVAL) return SocketReady::Failed;
  // An error or hang-up counts as ready: the next call collects it.
  return SocketReady::Ready;
}

SocketReady TcpSocket::WaitReadable(int timeoutMs) const { return Wait(POLLIN, timeoutMs); }

SocketReady TcpSocket::WaitWritable(int timeoutMs) const { return Wait(POLLOUT, timeoutMs); }

SocketResult TcpSocket::Send(const void* data, size_t count) {
  if (m_fd < 0) return {SocketStatus::Failed, 0};
  ssize_t n = ::send(m_fd, data, count, MSG_NOSIGNAL);
  if (n >= 0) return {SocketStatus::Ok, static_cast<size_t>(n)};
  return {StatusOfErrno(errno), 0};
}

SocketResult TcpSocket::Recv(void* destination, size_t count) {
  if (m_fd < 0) return {SocketStatus::Failed, 0};
  ssize_t n = ::recv(m_fd, destination, count, 0);
  if (n >= 0) return {SocketStatus::Ok, static_cast<size_t>(n)};
  return {StatusOfErrno(errno), 0};
}

bool TcpSocket::Listen(const std::string& dottedAddress, uint16_t port, int backlog) {
  sockaddr_in address;
  if (!MakeAddress(dottedAddress, port, address) || !Create()) return false;
  int yes = 1;
  ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  if (::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(m_fd, backlog) != 0 || !SetNonBlocking()) {
    Close();
    return false;
  }
  return true;
}

uint16_t TcpSocket::LocalPort() const {
  sockaddr_in address;
  socklen_t size = sizeof(address);
  if (m_fd < 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
  return ntohs(address.sin_port);
}

bool TcpSocket::Accept(TcpSocket& accepted, int timeoutMs) {
  if (WaitReadable(timeoutMs) != SocketReady::Ready) return false;
  int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (fd < 0) return false;
  accepted.Close();
  accepted.m_fd = fd;
  return true;
}

void TcpSocket::Close() {
  if (m_fd >= 0) {
    ::close(m_fd);
    m_fd = -1;
  }
}

bool ResolveHostIPv4(const std::string& name, std::string& dottedAddress) {
  addrinfo hints;
  std::memset(&hints, 0, sizeof(hints));
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* result = nullptr;
  if (name.empty() || ::getaddrinfo(name.c_str(), nullptr, &hints, &result) != 0 || !result) return false;
  char text[INET_ADDRSTRLEN] = {};
  const auto* address = reinterpret_cast<const sockaddr_in*>(result->ai_addr);
  bool ok = inet_ntop(AF_INET, &address->sin_addr, text, sizeof(text)) != nullptr;
  ::freeaddrinfo(result);
  if (ok) dottedAddress = text;
  return ok;
}

}  // namespace plat
