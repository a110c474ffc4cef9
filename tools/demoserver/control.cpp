#include "demoserver/control.h"

#include <algorithm>

#include "demoserver/barter.h"
#include "demoserver/cashshop.h"
#include "demoserver/companions.h"
#include "demoserver/services.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

// What of a line an error repeats: enough to know it by.
constexpr size_t kEchoedBytes = 40;

std::string Echo(const std::string& text) {
  return "\"" + text.substr(0, kEchoedBytes) + (text.size() > kEchoedBytes ? "...\"" : "\"");
}

// The actor of the name, or of the id when the text is all digits.
LiveActor* ControlledActor(DemoWorld& world, const std::string& text) {
  if (LiveActor* named = world.FindActorNamed(text)) return named;
  if (text.empty() || text.size() > 10 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return nullptr;
  }
  return world.FindActor(static_cast<uint32_t>(std::stoull(text)));
}

// A step played once already was passed over: it rested.
std::string StepAnswer(const LiveActor& actor, int index, bool rested) {
  const ActorStep& step = actor.data->steps[static_cast<size_t>(index)];
  return "ok step " + std::to_string(actor.mover.id) + " " + std::to_string(index) + " " +
         ActorStepActionName(rested ? ActorStep::Action::kRest : step.action);
}

// Whether the actor's step at the index is played when run (a step marked once only the first time).
bool Plays(const LiveActor& actor, size_t index) { return !actor.data->steps[index].once || !actor.PlayedOnce(index); }

// "step ACTOR" or "step ACTOR KIND": a name may hold spaces, so the whole is an actor first.
std::string CarryStep(DemoWorld& world, const std::string& rest) {
  LiveActor* actor = ControlledActor(world, rest);
  bool byKind = false;
  ActorStep::Action kind = ActorStep::Action::kRest;
  if (const size_t space = rest.rfind(' '); !actor && space != std::string::npos) {
    byKind = ActorStepActionNamed(rest.substr(space + 1), kind);
    if (byKind) actor = ControlledActor(world, rest.substr(0, space));
  }
  if (!actor) return "error no actor " + Echo(rest);
  const std::vector<ActorStep>& steps = actor->data->steps;
  if (steps.empty()) return "error " + actor->data->name + " has no steps";
  if (!byKind) {
    const bool plays = Plays(*actor, world.NextStepIndex(*actor));
    return StepAnswer(*actor, world.RunNextStep(*actor), !plays);
  }
  if (std::none_of(steps.begin(), steps.end(), [kind](const ActorStep& s) { return s.action == kind; })) {
    return "error " + actor->data->name + " has no step " + ActorStepActionName(kind);
  }
  const auto lands = [&](size_t i) { return steps[i].action == kind && Plays(*actor, i); };
  bool any = false;
  for (size_t i = 0; i < steps.size(); ++i) any = any || lands(i);
  if (!any) return "error " + actor->data->name + " played its step " + ActorStepActionName(kind) + " once";
  // At most a round: the step of the kind comes within it. A step marked once on the way is passed
  // over, its one time left for an ask of its own kind or for the beat.
  int index = -1;
  for (size_t i = 0; i < steps.size(); ++i) {
    const bool last = lands(world.NextStepIndex(*actor));
    index = world.RunNextStep(*actor, !last);
    if (last) break;
  }
  return StepAnswer(*actor, index, false);
}

// "lights ACTOR KIND": the actor's light of that kind at once, as its talk would show it.
std::string CarryLight(DemoWorld& world, const std::string& rest) {
  const size_t space = rest.rfind(' ');
  LiveActor* actor = space == std::string::npos ? nullptr : ControlledActor(world, rest.substr(0, space));
  if (!actor) return "error no actor " + Echo(rest);
  const std::string kindText = rest.substr(space + 1);
  constexpr size_t kMostKindDigits = 9;
  if (kindText.empty() || kindText.size() > kMostKindDigits ||
      !std::all_of(kindText.begin(), kindText.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return "error no light " + Echo(kindText);
  }
  const auto kind = static_cast<int32_t>(std::stol(kindText));
  if (!ShowLight(world, *actor, kind)) return "error " + actor->data->name + " has no light " + kindText;
  return "ok lights " + std::to_string(actor->mover.id) + " " + kindText;
}

// "open ACTOR KIND": the actor's shop of the kind opens for every player at once.
std::string CarryOpen(DemoWorld& world, const std::string& rest) {
  const size_t space = rest.rfind(' ');
  LiveActor* actor = space == std::string::npos ? nullptr : ControlledActor(world, rest.substr(0, space));
  if (!actor) return "error no actor " + Echo(rest);
  const std::string kind = rest.substr(space + 1);
  if (IsServiceKind(kind)) return OpenServiceOnDemand(world, *actor->data, kind);
  if (IsBarterKind(kind)) return OpenBarterOnDemand(world, *actor->data, kind);
  if (kind == kCompanionsKind) return GiveCompanionsOnDemand(world, *actor->data);
  return OpenShopOnDemand(world, *actor->data, kind);
}

}  // namespace

std::string DemoControl::Carry(DemoWorld& world, const std::string& line) {
  if (line == "ping") return "ok";
  const std::string stepWord = "step ";
  if (line.rfind(stepWord, 0) == 0) return CarryStep(world, line.substr(stepWord.size()));
  const std::string lightsWord = "lights ";
  if (line.rfind(lightsWord, 0) == 0) return CarryLight(world, line.substr(lightsWord.size()));
  const std::string openWord = "open ";
  if (line.rfind(openWord, 0) == 0) return CarryOpen(world, line.substr(openWord.size()));
  return "error unknown command " + Echo(line);
}

bool DemoControl::Listen(uint16_t port) {
  // Like the demo's servers, the control is for this machine only.
  if (!m_listener.Listen("127.0.0.1", port, static_cast<int>(kMaxControllers))) return false;
  m_port = m_listener.LocalPort();
  return m_port != 0;
}

void DemoControl::Run() {
  if (!m_listener.IsOpen()) return;
  plat::TcpSocket socket;
  while (m_listener.Accept(socket, 0)) {
    if (m_controllers.size() >= kMaxControllers) {
      m_world.LogLine("control: a controller turned away");
      socket.Close();
      continue;
    }
    auto controller = std::make_unique<Controller>();
    controller->socket = std::move(socket);
    m_controllers.push_back(std::move(controller));
  }
  for (auto& controller : m_controllers) ReadLines(*controller);
}

void DemoControl::ReadLines(Controller& controller) {
  char chunk[kMaxLineBytes + 1];
  while (!controller.closing) {
    const plat::SocketResult r = controller.socket.Recv(chunk, sizeof chunk);
    if (r.status == plat::SocketStatus::WouldBlock) break;
    if (r.status != plat::SocketStatus::Ok || r.bytes == 0) {
      controller.closing = true;
      break;
    }
    controller.read.append(chunk, r.bytes);
    for (size_t end = controller.read.find('\n'); end != std::string::npos; end = controller.read.find('\n')) {
      std::string line = controller.read.substr(0, end);
      controller.read.erase(0, end + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.size() > kMaxLineBytes) {
        controller.read = line;
        break;
      }
      m_world.LogLine("control: " + line);
      controller.answers += Carry(m_world, line) + "\n";
    }
    if (controller.read.size() > kMaxLineBytes) {
      controller.answers += "error a line is at most " + std::to_string(kMaxLineBytes) + " bytes\n";
      controller.read.clear();
      controller.closing = true;
    }
  }
}

void DemoControl::SendAnswers() {
  for (auto& controller : m_controllers) {
    std::string& answers = controller->answers;
    while (!answers.empty()) {
      const plat::SocketResult r = controller->socket.Send(answers.data(), answers.size());
      if (r.status != plat::SocketStatus::Ok || r.bytes == 0) {
        if (r.status == plat::SocketStatus::Failed) {
          controller->closing = true;
          answers.clear();
        }
        break;
      }
      answers.erase(0, r.bytes);
    }
  }
  // A controller that left, or was closed for a long line, goes once its answers are written.
  std::erase_if(m_controllers, [](const auto& c) { return c->closing && c->answers.empty(); });
}

}  // namespace demoserver
