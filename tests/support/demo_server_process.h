#pragma once
// The demo server (tools/demoserver) as a program of its own, for the tests that drive the client
// against it as a person's run does: started on a free port of 127.0.0.1, its output kept, stopped
// as Ctrl+C stops it.
#include <cstdint>
#include <string>

#include "platform/socket.h"
#include "support/child_process.h"

namespace kestest {

// How the walks start it: with its control (tools/demoserver/control.h) on a free port, and the
// actors' beat of the world file or another (0).
struct DemoServerOptions {
  bool control = false;
  int beatMs = 0;
  // The world file to play (empty: the one beside the program).
  std::string world;
  // Wait for the web service's port too (the world file's `web` row must ask for one).
  bool web = false;
};

// Writes to `path` the world file shipped beside the demo server `program` with its web service on a
// free port: the shipped port may be held by another demo server on this machine (a walk's beside
// this one's, a person's). False when it cannot be written.
bool WriteWorldWithFreeWebPort(const std::string& program, const std::string& path);

class DemoServerProcess {
 public:
  ~DemoServerProcess();

  // Starts the program in the folder and waits for its first lines; false with the reason.
  bool Start(const std::string& program, const std::string& folder, std::string& why,
             const DemoServerOptions& options = {});
  uint16_t Port() const { return m_port; }
  uint16_t ControlPort() const { return m_controlPort; }
  uint16_t WebPort() const { return m_webPort; }
  // One line to its control, and the answer once the world has carried it out ("ok ...", "error
  // ..."); empty when the server has no control or gave no answer in time.
  std::string Ask(const std::string& line, int timeoutMs = 10000) const;
  // What it printed so far.
  std::string Output() const { return m_child.Stdout() + m_child.Stderr(); }
  // Waits until its output holds the text after `from` (an offset into Output()).
  bool WaitForOutput(const std::string& text, int timeoutMs, size_t from = 0) const;
  // SIGINT, then its exit code (-1 when it did not end in time or ended by a signal).
  int Stop();

 private:
  // The port printed after the key in the output so far (0 when none is).
  uint16_t PortAfter(const std::string& key) const;
  // Waits for the key, then its port (0 when it never came).
  uint16_t WaitForPort(const std::string& key) const;

  ChildProcess m_child;
  uint16_t m_port = 0;
  uint16_t m_controlPort = 0;
  uint16_t m_webPort = 0;
  // The connection to the control, made by the first question: asking changes the world, not
  // what this object tells of the process.
  mutable plat::TcpSocket m_control;
  bool m_running = false;
};

}  // namespace kestest
