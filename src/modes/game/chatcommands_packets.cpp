// The chat commands that send a small packet of their own: the camera values kept by the server,
// the macro checks, the cool-time reset and the costume switch.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "context/chatstate.h"
#include "core/lebytes.h"
#include "core/text/numbertext.h"
#include "modes/game/chatcommands.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/requests/requestservices.h"
#include "modes/game/requests/socialpackets.h"
#include "network/packetids.h"
#include "world/view.h"

namespace {

constexpr uint8_t kCameraAsk = 1;
constexpr uint8_t kCameraSet = 0;
constexpr uint8_t kMacroRegister = 2;
constexpr uint8_t kMacroReport = 3;

void SendCamera(uint8_t kind, float distance, float rotation, float latitude) {
  std::vector<uint8_t> packet;
  LEWriter out(packet);
  out.U16(kPacket0A77);
  out.U8(kind);
  out.F32(distance);
  out.F32(rotation);
  out.F32(latitude);
  requests::SendFixed(packet);
}

void RunAskCamera(CGameMode&, const ChatCommandArgs&) { SendCamera(kCameraAsk, 0.0f, 0.0f, 0.0f); }

// One value by its name ("range", "rotation", "latitude" within the first word), or all three.
void RunSetCamera(CGameMode& mode, const ChatCommandArgs& args) {
  const CView* view = GameModeView(mode);
  if (!view) return;
  float distance = view->m_distance;
  float rotation = view->m_longitude;
  float latitude = view->m_pitch;
  if (args.arg1.find("range") != std::string::npos) {
    distance = TextToFloat(args.arg2);
  } else if (args.arg1.find("rotation") != std::string::npos) {
    rotation = TextToFloat(args.arg2);
  } else if (args.arg1.find("latitude") != std::string::npos) {
    latitude = TextToFloat(args.arg2);
  } else {
    distance = TextToFloat(args.arg1);
    rotation = TextToFloat(args.arg2);
    latitude = TextToFloat(args.arg3);
  }
  SendCamera(kCameraSet, distance, rotation, latitude);
}

template <uint8_t Kind>
void RunMacroCheck(CGameMode&, const ChatCommandArgs&) {
  requests::SendBuilt(requests::BuildIdByte(kPacketMacroReporterOpenRequest, Kind));
}

void RunMacroPreview(CGameMode&, const ChatCommandArgs& args) {
  std::array<uint8_t, 6> packet{};
  StoreLE16(packet.data(), kPacket0A69);
  StoreLE32(packet.data() + 2, static_cast<uint32_t>(TextToInt32(args.arg1)));
  requests::SendFixed(packet);
}

template <uint16_t Id>
void RunIdOnly(CGameMode&, const ChatCommandArgs&) {
  std::array<uint8_t, 2> packet{};
  StoreLE16(packet.data(), Id);
  requests::SendFixed(packet);
}

}  // namespace

REGISTER_CHAT_COMMANDS(Packets, {
                                    {225, &RunAskCamera},
                                    {226, &RunSetCamera},
                                    {222, &RunMacroCheck<kMacroRegister>},
                                    {224, &RunMacroCheck<kMacroReport>},
                                    {223, &RunMacroPreview},
                                    {228, &RunIdOnly<kPacket0A88>},
                                    {237, &RunIdOnly<kPacket0AE8>},
                                });
