// The demo server: the login, account, character and map servers of the demo on one port of
// 127.0.0.1, for one client or several (see kUsage). build/tools/loginserver is the same program.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/syslib/singleton.h"
#include "demoserver/server.h"
#include "network/packetlengthtable.h"
#include "platform/files.h"
#include "platform/signals.h"

namespace {

constexpr const char* kUsage =
    "usage: demoserver [--world FILE] [--data DIR] [--beat-ms MS] [--control-port CPORT] [PORT [SECONDS]]\n"
    "\n"
    "The demo's login, account, character and map servers, all on PORT of 127.0.0.1 (default 6900,\n"
    "the port of the demo's clientinfo.xml; 0 takes a free one, named on the first line). Any account name logs in "
    "with a password of at least\n"
    "six characters; every account starts with the demo's characters and may make more. On the map\n"
    "a player walks where it clicks, sees the other players and the demo's actors, and talks with\n"
    "them (public chat, whispers). The server prints one line per connection and per packet id it\n"
    "receives, never their bytes. It runs until Ctrl+C, or for SECONDS.\n"
    "\n"
    "  --world FILE  the world: map, characters, items, actors and what they do\n"
    "                (default: demoworld.tsv beside this program, from tools/demoserver/)\n"
    "  --data DIR    the demo data the build made; the map's cells are read from DIR/data.hvf\n"
    "                (default: ../demo beside this program, that is build/demo)\n"
    "  --beat-ms MS  the time between two steps of the actors (default: the world file's beat)\n"
    "  --control-port CPORT\n"
    "                for tests: a control on CPORT of 127.0.0.1 (0 takes a free one, named on\n"
    "                the second line), off without this switch. One command a line, at most 256\n"
    "                bytes, each answered by one line (\"ok ...\" once carried out, or \"error ...\"):\n"
    "                \"step ACTOR\" runs the actor's next step at once, \"step ACTOR KIND\" its\n"
    "                steps up to its next one of that kind (walk, attack, say, effect, ...), \"ping\"\n"
    "                answers ok; ACTOR is a name or an id of the world file\n"
    "  --help        this text\n"
    "\n"
    "Two clients side by side: start this server once, then the client twice, each in a folder\n"
    "of its own (scripts/run.sh makes build/demo-run; copy build/demo to a second folder and start\n"
    "../src/kestrune plume there), and log in with two different account names.\n";

struct Options {
  std::string world;
  std::string data;
  int port = 6900;
  int seconds = 0;       // 0: until Ctrl+C
  int beatMs = 0;        // 0: the world file's
  int controlPort = -1;  // -1: no control
};

// False with the reason in `why` (empty for --help).
bool ReadOptions(int argc, char** argv, Options& options, std::string& why) {
  const std::filesystem::path beside(plat::ExecutableFolder());
  options.world = (beside / "demoworld.tsv").string();
  options.data = (beside.parent_path() / "demo").string();
  std::vector<std::string> numbers;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") return false;
    if ((arg == "--world" || arg == "--data") && i + 1 < argc) {
      (arg == "--world" ? options.world : options.data) = argv[++i];
    } else if ((arg == "--beat-ms" || arg == "--control-port") && i + 1 < argc) {
      const std::string value = argv[++i];
      const bool digits =
          !value.empty() && value.size() <= 6 && value.find_first_not_of("0123456789") == std::string::npos;
      const int number = digits ? std::atoi(value.c_str()) : -1;
      if (arg == "--beat-ms" ? number <= 0 : number < 0 || number > 65535) {
        why = arg == "--beat-ms" ? "MS is more than 0" : "CPORT is 0 to 65535";
        return false;
      }
      (arg == "--beat-ms" ? options.beatMs : options.controlPort) = number;
    } else if (!arg.empty() && arg[0] != '-' && numbers.size() < 2) {
      numbers.push_back(arg);
    } else {
      why = "unknown argument " + arg;
      return false;
    }
  }
  if (!numbers.empty()) options.port = std::atoi(numbers[0].c_str());
  if (numbers.size() > 1) options.seconds = std::atoi(numbers[1].c_str());
  if (options.port < 0 || options.port > 65535 || (numbers.size() > 1 && options.seconds <= 0)) {
    why = "PORT is 0 to 65535 and SECONDS more than 0";
    return false;
  }
  return true;
}

void PrintLine(const std::string& line) {
  std::printf("demoserver: %s\n", line.c_str());
  std::fflush(stdout);
}

int Serve(const Options& options) {
  demoserver::WorldData data;
  std::string error;
  if (!demoserver::ReadWorldFile(options.world, data, error)) {
    std::fprintf(stderr, "demoserver: %s\n", error.c_str());
    return 1;
  }
  auto map = std::make_unique<demoserver::DemoMap>();
  const std::string pack = options.data + "/data.hvf";
  if (!map->LoadFromPack(pack, data.mapName, error)) {
    std::fprintf(stderr, "demoserver: %s\n", error.c_str());
    return 1;
  }
  const std::string mapText = data.mapName + " (" + std::to_string(map->Width()) + " x " +
                              std::to_string(map->Height()) + " cells) from " + pack;
  auto world = std::make_unique<demoserver::DemoWorld>(std::move(data), std::move(map));
  world->SetLog(PrintLine);
  if (options.beatMs > 0) world->SetBeatMs(options.beatMs);
  demoserver::DemoServer server(std::move(world));
  if (!server.Listen(static_cast<uint16_t>(options.port))) {
    std::fprintf(stderr, "demoserver: cannot listen on 127.0.0.1:%d\n", options.port);
    return 1;
  }
  PrintLine("listening on 127.0.0.1:" + std::to_string(server.Port()) + "; map " + mapText + "; world from " +
            options.world);
  if (options.controlPort >= 0) {
    if (!server.ListenControl(static_cast<uint16_t>(options.controlPort))) {
      std::fprintf(stderr, "demoserver: cannot listen on 127.0.0.1:%d for the control\n", options.controlPort);
      return 1;
    }
    PrintLine("control on 127.0.0.1:" + std::to_string(server.ControlPort()));
  }
  // The client's data scripts name the web service's port, so another server may hold it (a second
  // demo server beside this one): this one then plays without it.
  if (const int webPort = server.World().Data().webPort; webPort >= 0) {
    if (server.ListenWeb(static_cast<uint16_t>(webPort))) {
      PrintLine("web service on 127.0.0.1:" + std::to_string(server.WebPort()));
    } else {
      PrintLine("web service: 127.0.0.1:" + std::to_string(webPort) +
                " is taken; the linked settings are not served here");
    }
  }
  plat::InstallTerminationHandlers();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(options.seconds);
  constexpr int kRoundWaitMs = 5;
  while (!plat::TakeTerminationRequest() && (options.seconds == 0 || std::chrono::steady_clock::now() < until)) {
    server.Step(kRoundWaitMs);
  }
  PrintLine("stopped");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string why;
  if (!ReadOptions(argc, argv, options, why)) {
    if (!why.empty()) std::fprintf(stderr, "demoserver: %s\n\n", why.c_str());
    std::fputs(kUsage, why.empty() ? stdout : stderr);
    return why.empty() ? 0 : 2;
  }
  // The framing reads the packet list's lengths; no other manager of the client is made, so no
  // data the server does not need is read.
  if (!CSingleton<CPacketLengthTable>::CreateInstance()) return 1;
  const int result = Serve(options);
  CSingleton<CPacketLengthTable>::DestroyInstance();
  return result;
}
