// The chat words of the client's own switches: the two volumes, which without a number show the
// current one, and the display switches that take no argument.
#include <optional>
#include <string>

#include "context/chatcommandline.h"
#include "context/chatstate.h"
#include "context/chatwordrules.h"
#include "context/chatwords.h"
#include "core/sound/soundmgr.h"

namespace {

constexpr int kMsgChatWordMinEffect = 698;

std::optional<int32_t> ChatWordEffectVolume(const ChatCommandLine& line, ChatCommandArgs& args) {
  CSoundMgr* sound = InstanceCSoundMgr();
  args.arg1 = line.Count() >= 2 ? line.Word(2) : std::to_string(sound ? sound->GetSoundVolume() : 0);
  return -1;
}

std::optional<int32_t> ChatWordMusicVolume(const ChatCommandLine& line, ChatCommandArgs& args) {
  CSoundMgr* sound = InstanceCSoundMgr();
  args.arg1 = line.Count() >= 2 ? line.Word(2) : std::to_string(sound ? sound->GetStreamVolume() : 0);
  return -1;
}

// The name switch gives 0 for the chat input, not -1.
std::optional<int32_t> ChatWordShowName(const ChatCommandLine&, ChatCommandArgs&) { return 0; }

const ChatWordRow kChatWordsSwitches[] = {
    {14, 12, {"/v", "/\xA4\xBD"}, &ChatWordEffectVolume},          // /ㅍ
    {15, 13, {"/bv", "/\xA4\xD0\xA4\xBD"}, &ChatWordMusicVolume},  // /ㅠㅍ
    // /엠블렘, /앰블렘
    {31,
     64,
     {"/emblem", "/\xBF\xA5\xBA\xED\xB7\xBD", "/\xBE\xDA\xBA\xED\xB7\xBD", "/dpaqmffpa", "/doaqmffpa"},
     &ChatWordAlone},
    {33, 92, {"/\xC6\xF9\xC6\xAE", "/font"}, &ChatWordAlone},  // /폰트
    {34, 227, {"/mineffect"}, &ChatWordAlone, kMsgChatWordMinEffect},
    {42, 106, {"/\xC0\xCC\xB8\xA7\xC7\xA5\xBD\xC3", "/showname"}, &ChatWordShowName},  // /이름표시
    {58, 216, {"/cashshop"}, &ChatWordAlone},
    {59, 217, {"/goldpc"}, &ChatWordAlone},
    {60, 218, {"/roulette"}, &ChatWordAlone},
    {61, 219, {"/quake"}, &ChatWordAlone},
    {70, 248, {"/\xB3\xEB\xC1\xA1\xBA\xB8\xB1\xE2", "/showshop"}, &ChatWordAlone},  // /노점보기
};

}  // namespace

REGISTER_CHAT_WORDS(kChatWordsSwitches);
