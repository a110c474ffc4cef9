// The emotion commands: each posts the emotion request with its emotion number. Within a range the
// command ids and the emotion numbers rise together; "/dice" throws one of six faces.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/shell/gamerequestids.h"
#include "core/syslib/random.h"
#include "modes/game/chatcommands.h"
#include "modes/game/gamemodeapi.h"

namespace {

constexpr int32_t kDiceFirstFace = 58;
constexpr int kDiceFaces = 6;

template <int32_t Emotion>
void RunEmotion(CGameMode& mode, const ChatCommandArgs&) {
  SendGameModeMsg(mode, kReqEmotion, Emotion, 0, 0, 0);
}

// A negative remainder counts as face 0.
void RunDice(CGameMode& mode, const ChatCommandArgs&) {
  const int face = Rand() % kDiceFaces;
  SendGameModeMsg(mode, kReqEmotion, kDiceFirstFace + (face < 0 ? 0 : face), 0, 0, 0);
}

template <int32_t First, int32_t FirstEmotion, size_t... I>
int RegisterRange(std::index_sequence<I...>) {
  return RegisterChatCommands(
      {{First + static_cast<int32_t>(I), &RunEmotion<FirstEmotion + static_cast<int32_t>(I)>}...});
}

// Ids First to Last post the emotions from FirstEmotion on.
template <int32_t First, int32_t Last, int32_t FirstEmotion>
int RegisterRange() {
  return RegisterRange<First, FirstEmotion>(std::make_index_sequence<static_cast<size_t>(Last - First + 1)>{});
}

[[maybe_unused]] const int kEmotionRows = RegisterRange<29, 41, 0>() + RegisterRange<79, 79, 14>() +
                                          RegisterRange<66, 78, 15>() + RegisterRange<80, 85, 28>() +
                                          RegisterRange<121, 132, 36>() + RegisterRange<152, 157, 52>() +
                                          RegisterRange<169, 169, 65>() + RegisterRange<173, 178, 68>() +
                                          RegisterRange<185, 191, 74>() + RegisterChatCommands({{158, &RunDice}});

}  // namespace
