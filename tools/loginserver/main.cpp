// The demo's login server: plays the login road of the scripted test server on 127.0.0.1 so that
// the client started from the demo data can log in (any account, one server, two characters, the
// demo map). Prints the id and length of every packet it receives.
//
//   loginserver [port [seconds]]   (default 6900, the port of the demo's clientinfo.xml, and an
//                                   hour for the whole road)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/singletons.h"
#include "support/login_script.h"
#include "support/scripted_server.h"

namespace {

int Serve(int port, int timeLimitMs) {
  kestest::ScriptedServer server;
  server.EchoReceived(true);
  kestest::login::AddDemoLoginScript(server, static_cast<uint16_t>(port));
  if (!server.Start(timeLimitMs, static_cast<uint16_t>(port))) {
    std::fprintf(stderr, "loginserver: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::printf("loginserver: listening on 127.0.0.1:%d\n", port);
  std::fflush(stdout);
  const bool ok = server.Wait(timeLimitMs + 1000);
  std::printf("loginserver: %s\n%s", ok ? "the login road ended" : "the login road failed", server.Report().c_str());
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const int port = argc > 1 ? std::atoi(argv[1]) : 6900;
  // A person takes their time: an hour for the whole road unless told otherwise.
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 60 * 60;
  if (port <= 0 || port > 65535 || seconds <= 0 || seconds > 24 * 60 * 60) {
    std::fprintf(stderr, "usage: loginserver [port [seconds]]\n");
    return 2;
  }
  const int timeLimitMs = seconds * 1000;
  // The process-wide managers, as the client has them: the packet framing reads the length table.
  if (!CreateSingletons(StartupStep::Process).ok) {
    std::fprintf(stderr, "loginserver: cannot make the process-wide managers\n");
    return 1;
  }
  const int result = Serve(port, timeLimitMs);
  DestroyAllSingletons();
  return result;
}
