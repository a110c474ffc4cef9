#pragma once
// The tests' control of the demo world, off unless the server is started with --control-port: a
// small line protocol on a port of 127.0.0.1 of its own, so that a test asks for what the world
// does at once instead of waiting for its beats. A person who runs the server as the README says
// never has it, and sees the world as it always goes.
//
// One command a line (at most kMaxLineBytes, ended by '\n'); each is answered by one line, "ok ..."
// once the world has carried it out and its packets have gone out to the clients, or "error ...":
//   ping                  ok
//   step ACTOR            the actor's next step at once (ACTOR: its name or id, as in the world
//                         file); "ok step ID INDEX KIND", the index and kind of the step run (a
//                         step marked once and played already rests: KIND is "rest")
//   step ACTOR KIND       the actor's steps at once up to its next step of that kind, the world
//                         file's word for it (walk, attack, say, effect, ...): the row of the file
//                         that names it; answered as above with the last step run. A step marked
//                         once is played by the ask of its kind, one not played yet on the way to
//                         another kind is passed over; an error when every step of the kind is a
//                         step marked once and played
//   lights ACTOR KIND     the actor's light of that kind of its lights row at once, as a pick of
//                         its talk's option shows it (0x01F3 to all in view); "ok lights ID KIND"
//   open ACTOR KIND       the actor's shop of the kind (cashshop: its cash shop option; styling:
//                         its styling shop; repair, weaponrefine, make: the item service its
//                         talk offers; barter, luckbox: its barter market or its luck box;
//                         companions: the companions its talk gives) opens for every player on
//                         the map; "ok KIND COUNT"
// Any other line is answered with an error; a longer one too, and its controller is closed. More
// than kMaxControllers at once are turned away as they come.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/socket.h"

namespace demoserver {

class DemoWorld;

class DemoControl {
 public:
  static constexpr size_t kMaxLineBytes = 256;
  static constexpr size_t kMaxControllers = 4;

  explicit DemoControl(DemoWorld& world) : m_world(world) {}
  DemoControl(const DemoControl&) = delete;
  DemoControl& operator=(const DemoControl&) = delete;

  // Listens on 127.0.0.1 only (port 0 takes a free one); false when the port cannot be had.
  bool Listen(uint16_t port);
  uint16_t Port() const { return m_port; }
  // Takes new controllers and the lines they sent, and carries out each line on the world; the
  // answers wait for SendAnswers, which the server calls once the round's packets are written.
  void Run();
  void SendAnswers();

  // The answer to one line, carried out on the world (the protocol without its sockets).
  static std::string Carry(DemoWorld& world, const std::string& line);

 private:
  struct Controller {
    plat::TcpSocket socket;
    std::string read;
    std::string answers;
    bool closing = false;
  };
  void ReadLines(Controller& controller);

  DemoWorld& m_world;
  plat::TcpSocket m_listener;
  uint16_t m_port = 0;
  std::vector<std::unique_ptr<Controller>> m_controllers;
};

}  // namespace demoserver
