// The demo's login server: plays the login road of the scripted test server on 127.0.0.1 so that
// the client started from the demo data can log in (any account, one server, two characters, the
// demo map). Prints every packet it receives.
//
//   loginserver [port]        (default 6900, the port of the demo's clientinfo.xml)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/login_script.h"
#include "support/scripted_server.h"

int main(int argc, char** argv) {
  const int port = argc > 1 ? std::atoi(argv[1]) : 6900;
  if (port <= 0 || port > 65535) {
    std::fprintf(stderr, "usage: loginserver [port]\n");
    return 2;
  }
  // A person takes their time: an hour for the whole road.
  constexpr int kTimeLimitMs = 60 * 60 * 1000;
  kestest::ScriptedServer server;
  server.EchoReceived(true);
  kestest::login::AddDemoLoginScript(server, static_cast<uint16_t>(port));
  if (!server.Start(kTimeLimitMs, static_cast<uint16_t>(port))) {
    std::fprintf(stderr, "loginserver: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::printf("loginserver: listening on 127.0.0.1:%d\n", port);
  std::fflush(stdout);
  const bool ok = server.Wait(kTimeLimitMs + 1000);
  std::printf("loginserver: %s\n%s", ok ? "the login road ended" : "the login road failed", server.Report().c_str());
  return ok ? 0 : 1;
}
