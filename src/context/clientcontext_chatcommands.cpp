// The chat command table: every accepted spelling of a command word with its command id, and the
// short lists the chat help shows. Korean spellings are CP949 bytes; some spellings are texts of
// the message table, so that each language version supplies its own word.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "context/chatstate.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "data/msgstringtable.h"

namespace {

// One spelling: a literal, or (text null) the text of a message number.
struct CommandSpelling {
  const char* text;
  int32_t id;
  int message;
};

// In the order the table is built: with equal texts the one listed first wins the look-up.
constexpr CommandSpelling kSpellings[] = {
    {"/help", 14, 0},
    {"/h", 14, 0},
    {"/killall", 5, 0},
    {"/wjqthrwk", 6, 0},
    {"/snrn", 6, 0},
    {"/who", 6, 0},
    {"/w", 6, 0},
    {"/dmadkr", 7, 0},
    {"/bgm", 7, 0},
    {"/effect", 8, 0},
    {"/dlvprxm", 8, 0},
    {"/sound", 11, 0},
    {"/tingonly", 193, 0},
    {"/gyrhkdma", 11, 0},
    {"/skip", 10, 0},
    {"/ex", 15, 0},
    {"/inall", 17, 0},
    {"/exall", 16, 0},
    {"/sit", 22, 0},
    {"/dkswrl", 22, 0},
    {"/stand", 21, 0},
    {"/tjrl", 21, 0},
    {"/coxldqkd", 23, 0},
    {"/chat", 23, 0},
    {"/xkfxhl", 27, 0},
    {"/leave", 27, 0},
    {"/stat", 2, 0},
    {nullptr, 29, 544},
    {nullptr, 30, 545},
    {"/delight", 31, 0},
    {"/ghk", 36, 0},
    {"/fret", 35, 0},
    {"/Wkwmd", 35, 0},
    {"/q", 24, 0},
    {"/rlQma", 31, 0},
    {"/heart", 32, 0},
    {"/gkxm", 32, 0},
    {"/sweat", 33, 0},
    {"/Eka", 33, 0},
    {"/wnajr", 40, 0},
    {"/qh", 41, 0},
    {"/bo", 41, 0},
    {"/rkdnl", 39, 0},
    {"/gawi", 39, 0},
    {"/bawi", 40, 0},
    {"/qkdnl", 40, 0},
    {"/whkvy", 9, 0},
    {"/wkdth", 9, 0},
    {"/where", 9, 0},
    {nullptr, 38, 554},
    {"/money", 37, 0},
    {"/ehs", 37, 0},
    {"/anger", 36, 0},
    {"/aha", 34, 0},
    {"/dkgk", 34, 0},
    {"/tip", 42, 0},
    {"/rldjr", 43, 0},
    {"/memo", 43, 0},
    {"/snap", 46, 0},
    {"/tmsoq", 46, 0},
    {"/skillsnap", 45, 0},
    {"/tmzlftmsoq", 45, 0},
    {"/itemsnap", 47, 0},
    {"/dkdlxpatmsoq", 47, 0},
    {"/rkfanfl", 51, 0},
    {"/savechat", 51, 0},
    {"/miss", 53, 0},
    {"/noshift", 103, 0},
    {"/noctrl", 107, 0},
    {"/ns", 103, 0},
    {"/nc", 107, 0},
    {"/window", 139, 0},
    {"/wi", 139, 0},
    {"/aura", 104, 0},
    {"/aura2", 105, 0},
    {"/doridori", 108, 0},
    {"/bingbing", 109, 0},
    {"/bangbang", 110, 0},
    {"/skillfail", 111, 0},
    {"/sf", 111, 0},
    {"/loginout", 163, 0},
    {"/li", 163, 0},
    {"/shopping", 165, 0},
    {"/sh", 165, 0},
    {"/quickspell", 118, 0},
    {"/q1", 118, 0},
    {"/quickspell2", 119, 0},
    {"/q2", 119, 0},
    {"/q3", 120, 0},
    {"/notalkmsg", 112, 0},
    {"/nm", 112, 0},
    {"/notalkmsg2", 146, 0},
    {"/nm2", 146, 0},
    {"/notrade", 134, 0},
    {"/nt", 134, 0},
    {"/set1", 113, 0},
    {"/set2", 136, 0},
    {"/set3", 164, 0},
    {"/camera", 54, 0},
    {"/tp", 59, 0},
    {"/fog", 60, 0},
    {"/\xA4\xC7", 14, 0},  // /ㅗ
    {"/\xC3\xA4\xC6\xC3\xB9\xE6", 23, 0},  // /채팅방
    {"/\xC3\xCE\xA4\xB5", 23, 0},  // /촘ㅅ
    {"/\xC1\xA2\xBC\xD3\xC0\xDA", 6, 0},  // /접속자
    {"/\xB4\xA9\xB1\xB8", 6, 0},  // /누구
    {"/\xA4\xB8", 6, 0},  // /ㅈ
    {"/\xC1\xC8", 6, 0},  // /좨
    {"/\xC0\xBD\xBE\xC7", 7, 0},  // /음악
    {"/\xA4\xD0\xC8\xE5", 7, 0},  // /ㅠ흐
    {"/\xC0\xCC\xC6\xE5\xC6\xAE", 8, 0},  // /이펙트
    {"/\xC8\xBF\xB0\xFA\xC0\xBD", 11, 0},  // /효과음
    {"/\xB3\xAA\xA4\xC1\xA4\xC4", 10, 0},  // /나ㅑㅔ
    {"/\xC2\xF7\xB4\xDC", 15, 0},  // /차단
    {"/\xC7\xD8\xC1\xA6\xC0\xFC\xBA\xCE", 17, 0},  // /해제전부
    {"/\xC2\xF7\xB4\xDC\xC0\xFC\xBA\xCE", 16, 0},  // /차단전부
    {"/\xBE\xC9\xB1\xE2", 22, 0},  // /앉기
    {"/\x86n", 22, 0},  // /냣
    {"/\xBC\xAD\xB1\xE2", 21, 0},  // /서기
    {"/\xA4\xA4\xA4\xB5\xB9\xB6", 21, 0},  // /ㄴㅅ뭉
    {"/\xA4\xB2", 24, 0},  // /ㅂ
    {"/\xC5\xBB\xC5\xF0", 27, 0},  // /탈퇴
    {nullptr, 31, 546},
    {nullptr, 32, 547},
    {nullptr, 33, 549},
    {"/\xC1\xD6\xB8\xD4", 40, 0},  // /주먹
    {"/\xBA\xB8", 41, 0},  // /보
    {"/\xB0\xA1\xC0\xA7", 39, 0},  // /가위
    {"/\xB9\xD9\xC0\xA7", 40, 0},  // /바위
    {"/\xC1\xC2\xC7\xA5", 9, 0},  // /좌표
    {"/\xC0\xE5\xBC\xD2", 9, 0},  // /장소
    {nullptr, 37, 553},
    {nullptr, 36, 552},
    {nullptr, 35, 551},
    {nullptr, 34, 550},
    {"/\xBB\xFE\xA4\xC4", 42, 0},  // /샤ㅔ
    {"/\xB1\xE2\xBE\xEF", 43, 0},  // /기억
    {"/\xB4\xA9\xB8\xDE", 46, 0},  // /누메
    {"/\xBD\xBA\xB3\xC0", 46, 0},  // /스냅
    {"/\xB3\xAA\xA4\xC1\xA4\xD3\xA4\xD3\xB4\xA9\xB8\xDE", 45, 0},  // /나ㅑㅣㅣ누메
    {"/\xBD\xBA\xC5\xB3\xBD\xBA\xB3\xC0", 45, 0},  // /스킬스냅
    {"/\xA4\xC1\xA4\xB5\xB5\xE5\xB4\xA9\xB8\xDE", 47, 0},  // /ㅑㅅ드누메
    {"/\xBE\xC6\xC0\xCC\xC5\xDB\xBD\xBA\xB3\xC0", 47, 0},  // /아이템스냅
    {"/\xB0\xA5\xB9\xAB\xB8\xAE", 51, 0},  // /갈무리
    {"/autosavechat", 102, 0},
    {"/objlight", 65, 0},
    {"/loading", 143, 0},
    {"/minigame", 171, 0},
    {"/battlemode", 133, 0},
    {"/bm", 133, 0},
    {"/battlechat", 184, 0},
    {"/\xC0\xFC\xC0\xE5", 184, 0},  // /전장
    {"/\xC0\xDA\xB5\xBF\xC0\xC0\xB4\xE4", 151, 0},  // /자동응답
    {"/automsg", 151, 0},
    {"/am", 151, 0},
    {"/traceai", 160, 0},
    {"/\xC8\xA3\xB9\xAE\xC1\xF6\xB4\xC9", 162, 0},  // /호문지능
    {"/hoai", 162, 0},
    {"/\xBF\xEB\xBA\xB4\xC1\xF6\xB4\xC9", 172, 0},  // /용병지능
    {"/merai", 172, 0},
    {"/\xBB\xF3\xC5\xC2\xC1\xA4\xBA\xB8", 199, 0},  // /상태정보
    {"/stateinfo", 199, 0},
    {"/monsterhp", 211, 0},
    {"/\xA4\xD1\xA4\xC0\xA4\xCC\xA4\xA4\xA4\xB5\xA4\xA7\xB0\xED\xA4\xC4", 211, 0},  // /ㅡㅐㅜㄴㅅㄷ고ㅔ
    {nullptr, 79, 548},
    {nullptr, 66, 555},
    {"/\xA4\xA3", 66, 0},  // /ㄳ
    {nullptr, 67, 556},
    {nullptr, 68, 557},
    {"/sorry", 68, 0},
    {nullptr, 69, 558},
    {"/\xC7\xCF\xC7\xCF", 69, 0},  // /하하
    {"/\xA4\xB7", 69, 0},  // /ㅇ
    {"/smile", 69, 0},
    {"/\xA4\xA1", 31, 0},  // /ㄱ
    {nullptr, 70, 559},
    {nullptr, 71, 560},
    {nullptr, 72, 561},
    {"/\xBF\xF8\xC3\xF2", 72, 0},  // /원츄
    {"/\xA4\xBA", 72, 0},  // /ㅊ
    {"/emotion", 86, 0},
    {"/clipmouse", 116, 0},
    {"/lightmap", 117, 0},
    {nullptr, 73, 562},
    {nullptr, 74, 563},
    {"/\xA4\xBE", 74, 0},  // /ㅎ
    {nullptr, 75, 564},
    {"/o", 75, 0},
    {nullptr, 76, 565},
    {"/x", 76, 0},
    {nullptr, 77, 566},
    {"/\xA4\xBA\xA4\xBA", 77, 0},  // /ㅊㅊ
    {"/help", 77, 0},
    {nullptr, 78, 567},
    {nullptr, 80, 568},
    {nullptr, 81, 569},
    {"/\xC5\xB1", 81, 0},  // /킥
    {"/\xA4\xBB", 81, 0},  // /ㅋ
    {"/\xC4\xC9\xC4\xC9", 81, 0},  // /케케
    {nullptr, 82, 570},
    {nullptr, 83, 571},
    {nullptr, 84, 572},
    {"/\xB2\xF4\xB4\xF6", 85, 0},  // /끄덕
    {nullptr, 85, 573},
    {"/\xC0\xCC\xB8\xF0\xBC\xC7", 86, 0},  // /이모션
    {nullptr, 121, 772},
    {"/\xA4\xB9", 121, 0},  // /ㅉ
    {nullptr, 122, 773},
    {nullptr, 123, 774},
    {nullptr, 124, 775},
    {nullptr, 125, 776},
    {"/\xBA\xCE", 125, 0},  // /부
    {nullptr, 126, 777},
    {nullptr, 127, 778},
    {"/\xBF\xA5", 127, 0},  // /엠
    {nullptr, 128, 779},
    {nullptr, 129, 780},
    {nullptr, 130, 781},
    {"/\xA4\xB8", 130, 0},  // /ㅈ
    {nullptr, 131, 782},
    {"/\xA4\xBA\xA4\xBB", 131, 0},  // /ㅊㅋ
    {nullptr, 132, 783},
    {"/\xC7\xC7", 132, 0},  // /피
    {"/e1", 121, 0},
    {"/e2", 122, 0},
    {"/e3", 123, 0},
    {"/e4", 124, 0},
    {"/e5", 125, 0},
    {"/e6", 126, 0},
    {"/e7", 127, 0},
    {"/e8", 128, 0},
    {"/e9", 129, 0},
    {"/e10", 130, 0},
    {"/e11", 131, 0},
    {"/e12", 132, 0},
    {nullptr, 152, 945},
    {nullptr, 153, 946},
    {nullptr, 154, 947},
    {"/\xC7\xD1\xBC\xFB", 154, 0},  // /한숨
    {nullptr, 155, 948},
    {nullptr, 156, 949},
    {"/\xBD\xC3\xB2\xF8\xBD\xC3\xB2\xF8", 156, 0},  // /시끌시끌
    {nullptr, 157, 950},
    {nullptr, 158, 951},
    {"/dice", 158, 0},
    {"/e19", 158, 0},
    {"/e13", 152, 0},
    {"/e14", 153, 0},
    {"/e15", 154, 0},
    {"/e16", 155, 0},
    {"/e17", 156, 0},
    {"/e18", 157, 0},
    {"/otl", 157, 0},
    {"/\xB7\xAF\xBA\xEA", 169, 0},  // /러브
    {"/e20", 169, 0},
    {"/e27", 185, 0},
    {"/e28", 186, 0},
    {"/e29", 187, 0},
    {"/e30", 188, 0},
    {"/e31", 189, 0},
    {"/e32", 190, 0},
    {"/e33", 191, 0},
    {"/\xC8\xEC", 185, 0},  // /흠
    {"/\xB8\xDB", 186, 0},  // /멍
    {"/\xBF\xF3", 187, 0},  // /웁
    {"/\xC0\xA1", 188, 0},  // /웩
    {"/\xC5\xBB\xB7\xC2", 189, 0},  // /탈력
    {"/\xB0\xF8\xC8\xB2", 190, 0},  // /공황
    {"/\xC0\xA7\xBD\xBA\xC6\xDB", 191, 0},  // /위스퍼
    {"/hum", 185, 0},
    {"/abs", 186, 0},
    {"/oops", 187, 0},
    {"/spit", 188, 0},
    {"/ene", 189, 0},
    {"/panic", 190, 0},
    {"/whisp", 191, 0},
    {"/hw", 161, 0},
    {"/\xA4\xC7\xA4\xB8", 161, 0},  // /ㅗㅈ
    {"/blacksmith", 144, 0},
    {"/alchemist", 145, 0},
    {"/taekwon", 150, 0},
    {"/lv", 147, 0},
    {"/sp", 148, 0},
    {"/pk", 159, 0},
    {"/cn", 179, 0},
    {"/\xC3\xCA\xB4\xEB\xB0\xC5\xBA\xCE", 181, 0},  // /초대거부
    {"/\xC3\xCA\xB4\xEB\xBC\xF6\xB6\xF4", 180, 0},  // /초대수락
    {"/refuse", 181, 0},
    {"/accept", 180, 0},
    {"/\xC0\xE5\xBA\xF1\xB0\xF8\xB0\xB3", 183, 0},  // /장비공개
    {"/wkdqlrhdro", 183, 0},
    {"/eqopen", 183, 0},
    {"/show_addressbar", 203, 0},
    {"/buildinfo", 205, 0},
    {nullptr, 221, 2861},
    {"/viewpointvalue", 225, 0},
    {"/mable", 238, 0},
    {nullptr, 239, 3513},
    {nullptr, 241, 3532},
};
static_assert(std::size(kSpellings) == 299);

// The commands the chat help lists first, in this order.
constexpr ChatCommandEntry kShortCommands[] = {
    {"/taekwon", 150}, {"/hi", 149},      {"/blacksmith", 144}, {"/alchemist", 145}, {"/help", 14},
    {"/sit", 22},      {"/stand", 21},    {"/q", 24},           {"/leave", 27},      {"/where", 9},
    {"/memo", 43},     {"/chat", 23},     {"/savechat", 51},    {"/doridori", 108},  {"/bangbang", 110},
    {"/bingbing", 109}, {"/ex", 15},      {"/inall", 17},       {"/exall", 16},
};

// The windows of the Alt shortcuts: key letter, English name, and the name for service type 12
// (Windows-1252 bytes; a '?' there is the byte itself).
struct WindowShortcut {
  char key;
  const char* name;
  const char* name12;
};
constexpr WindowShortcut kWindowShortcuts[] = {
    {'C', "Chat", "Sala de Chat"},
    {'A', "Status", "Atributos"},
    {'D', "DetailLevel", "Detalhes"},
    {'O', "Option", "Configura\xE7\xE3o"},
    {'E', "Items", "Invent?io"},
    {'W', "Merchant", "Carrinho"},
    {'S', "Skill", "Habilidades"},
    {'Q', "Equipment", "Equipamentos"},
    {'V', "BasicInfo", "Inf. B?icas"},
    {'G', "Guild", "Cl?"},
    {'P', "PartySetting", "Conf. Grupo"},
    {'I', "FriendOption", "Conf. Contatos"},
    {'Z', "Messenger", "Grupo"},
    {'H', "WhisperList", "Contatos"},
    {'M', "Emotion", "Atalhos"},
    {'L', "EmotionList", "Lista Emoticons"},
    {'J', "PetInfo", "Bicho de Est."},
};
constexpr const char* kAltKeyTexts[] = {"Alt + C", "Alt + A", "Alt + D", "Alt + O", "Alt + E", "Alt + W",
                                        "Alt + S", "Alt + Q", "Alt + V", "Alt + G", "Alt + P", "Alt + I",
                                        "Alt + Z", "Alt + H", "Alt + M", "Alt + L", "Alt + J"};
static_assert(std::size(kWindowShortcuts) == std::size(kAltKeyTexts));

// Byte order of unsigned bytes, as strcmp gives it.
bool TextLess(const ChatCommandEntry& a, const ChatCommandEntry& b) { return std::strcmp(a.text, b.text) < 0; }

// Servers of type 3 decide these two switches themselves: their words are no commands there.
constexpr int32_t kServerTypeFixedSwitches = 3;
bool IsLeftOutForServer(const char* text) {
  if (ClientInfo.ServerType != kServerTypeFixedSwitches || !text) return false;
  for (const char* word : {"/noshift", "/ns", "/noctrl", "/nc"}) {
    if (std::strcmp(text, word) == 0) return true;
  }
  return false;
}

}  // namespace

void ChatState::BuildChatCommandTable() {
  m_chatCommandTable.clear();
  for (const CommandSpelling& spelling : kSpellings) {
    const char* text = spelling.text;
    if (IsLeftOutForServer(text)) continue;
    if (!text) {
      // The message table's texts may move when it is reloaded or replaced: the table keeps its own
      // copies, stable for the whole run.
      m_chatCommandTexts.emplace_back(GetMsgString(spelling.message));
      text = m_chatCommandTexts.back().c_str();
    }
    m_chatCommandTable.push_back({text, spelling.id});
  }
  std::stable_sort(m_chatCommandTable.begin(), m_chatCommandTable.end(), TextLess);

  m_shortChatCommands.insert(m_shortChatCommands.end(), std::begin(kShortCommands), std::end(kShortCommands));
  for (const WindowShortcut& shortcut : kWindowShortcuts) {
    m_windowNameKeys.push_back(
        {ClientInfo.ServiceType == kServiceBrazil ? shortcut.name12 : shortcut.name, shortcut.key});
  }
  m_altKeyTexts.insert(m_altKeyTexts.end(), std::begin(kAltKeyTexts), std::end(kAltKeyTexts));
}

int32_t ChatState::LookupChatCommand(const char* word) const {
  if (!word) return kUnknownCommand;
  const ChatCommandEntry key{word, 0};
  auto at = std::lower_bound(m_chatCommandTable.begin(), m_chatCommandTable.end(), key, TextLess);
  if (at == m_chatCommandTable.end() || std::strcmp(at->text, word) != 0) return kUnknownCommand;
  return at->id;
}
