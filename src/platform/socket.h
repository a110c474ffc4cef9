#pragma once
// TCP sockets over IPv4 for the server connection (and the tests' scripted server). Every socket
// is non-blocking; waiting, where a caller wants it, is an explicit time-out.
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

// What a socket call came to.
enum class SocketStatus {
  Ok,            // done (for Recv: bytes taken; 0 bytes means the peer closed the connection)
  WouldBlock,    // nothing possible now (includes a connect under way)
  NotConnected,  // the connection is still being established
  Failed,        // a hard error: the connection is unusable
};

struct SocketResult {
  SocketStatus status = SocketStatus::Failed;
  size_t bytes = 0;  // Send/Recv: bytes moved when status is Ok
};

// Readiness of a socket after a wait.
enum class SocketReady { Ready, NotReady, Failed };

class TcpSocket {
 public:
  TcpSocket() = default;
  ~TcpSocket() { Close(); }
  TcpSocket(TcpSocket&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
  TcpSocket& operator=(TcpSocket&& other) noexcept;
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  // A new IPv4 stream socket (closes the one held). False when the system gives none.
  bool Create();
  // Switches the socket to non-blocking mode.
  bool SetNonBlocking();
  // Starts a connection to a dotted IPv4 address. Ok when connected at once, WouldBlock while it
  // completes in the background, Failed otherwise (also for a text that is no IPv4 address).
  SocketStatus Connect(const std::string& dottedAddress, uint16_t port);

  // Waits at most timeoutMs (0: just looks) for the socket to become readable (data, a close by
  // the peer or an error to collect) or writable.
  SocketReady WaitReadable(int timeoutMs) const;
  SocketReady WaitWritable(int timeoutMs) const;
  // Never raises SIGPIPE: a closed peer gives Failed.
  SocketResult Send(const void* data, size_t count);
  SocketResult Recv(void* destination, size_t count);

  // Listening side: binds to the dotted address and port (0 picks a free one) and listens.
  bool Listen(const std::string& dottedAddress, uint16_t port, int backlog = 4);
  uint16_t LocalPort() const;
  // Waits at most timeoutMs for a connection and hands it over, non-blocking.
  bool Accept(TcpSocket& accepted, int timeoutMs);

  void Close();
  bool IsOpen() const { return m_fd >= 0; }

 private:
  SocketReady Wait(short events, int timeoutMs) const;
  int m_fd = -1;
};

// Resolves a host name to its first IPv4 address as dotted text. Blocks while the name is looked up.
bool ResolveHostIPv4(const std::string& name, std::string& dottedAddress);

}  // namespace plat
