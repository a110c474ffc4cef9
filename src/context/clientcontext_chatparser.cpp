// The chat command parser: whether a typed line is ordinary chat or a command, which command, and
// which of its words or bytes are the arguments. The commands that take arguments are tested here,
// in a fixed order, before the word is looked up in the command table.
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/windownotices.h"
#include "core/shell/mode.h"
#include "core/sound/soundmgr.h"
#include "core/text/textutil.h"
#include "core/text/tokenizer.h"
#include "data/msgstringtable.h"

namespace {

constexpr int kMsgMinEffect = 698;
constexpr int kMsgLimitedSale = 2527;
constexpr int kMsgInviteNoName = 2532;
constexpr int kMsgGuildInviteNoName = 2533;
constexpr int kGameMsgStatRaise = 30;

// Status numbers of the stat-raise request.
constexpr int kStatStr = 13;
constexpr int kStatAgi = 14;
constexpr int kStatVit = 15;
constexpr int kStatInt = 16;
constexpr int kStatDex = 17;
constexpr int kStatLuk = 18;

// One typed line split into words, with the word-1 tests and the argument builders of the rows.
class ChatLine {
 public:
  explicit ChatLine(const char* line) : m_line(line), m_length(std::strlen(line)) {
    m_words.TokenizeWords(line);
    m_word1 = m_words[0];
    StrToLowerMbcs(m_word1);
  }

  size_t Count() const { return m_words.size(); }
  bool Is(std::initializer_list<const char*> words) const {
    for (const char* word : words) {
      if (m_word1 == word) return true;
    }
    return false;
  }
  const std::string& Word1() const { return m_word1; }
  // Word i, counting word 1 as the command word.
  const std::string& Word(size_t i) const { return m_words[i - 1]; }
  // The bytes of the line from byte k to its end, unchanged.
  std::string Rest(size_t k) const { return k < m_length ? std::string(m_line + k) : std::string(); }
  // Byte k, then past the blanks that follow: where a message text begins.
  int32_t TextFrom(size_t k) const {
    size_t at = k < m_length ? k : m_length;
    while (m_line[at] == ' ') ++at;
    return static_cast<int32_t>(at);
  }
  // Words first to n, each followed by one blank.
  std::string WordsEachWithBlank(size_t first) const {
    std::string out;
    for (size_t i = first; i <= Count(); ++i) out += Word(i) + " ";
    return out;
  }
  // Words first to n joined by one blank.
  std::string WordsJoined(size_t first) const {
    std::string out;
    for (size_t i = first; i <= Count(); ++i) {
      if (i > first) out += ' ';
      out += Word(i);
    }
    return out;
  }
  // The bytes after the first blank, or null when the line has none.
  const char* AfterFirstBlank() const {
    const char* blank = std::strchr(m_line, ' ');
    return blank ? blank + 1 : nullptr;
  }

 private:
  const char* m_line;
  size_t m_length;
  CTokenizer m_words;
  std::string m_word1;
};

// A stat raise goes to the game mode; without one nothing is sent.
void RequestStatRaise(int status, const std::string& amount) {
  if (CMode* game = GetContextHooks().gameMode()) {
    game->HandleMessage(kGameMsgStatRaise, status, std::atoi(amount.c_str()), 0, 0);
  }
}

// The invite rows: the rest of the line after its first blank names who is invited; a line without
// a blank puts the message's hint into the chat input instead.
void TakeInviteName(const ChatLine& line, ChatCommandArgs& args, int hintMessage) {
  if (const char* name = line.AfterFirstBlank()) args.arg1 = name;
  else ContextWindowNotices().SetChatInputText(GetMsgString(hintMessage));
}

}  // namespace

int32_t CClientContext::ParseChatCommand(const char* text, int32_t& commandId, ChatCommandArgs& args) {
  commandId = kUnknownCommand;
  if (!text) return -1;
  const ChatLine line(text);
  const size_t n = line.Count();
  if (n == 0) return -1;
  if (text[0] != '/') {
    commandId = 0;
    return 0;
  }

  // The message commands: the text after the word is the message.
  struct MessageRow {
    const char* word;
    int32_t id;
    size_t textFrom;
  };
  static constexpr MessageRow kMessageRows[] = {
      {"/\xA4\xD0", 1, 3},                                      // /ㅠ
      {"/b", 1, 2},
      {"/lb", 87, 3},
      {"/\xA4\xD3\xA4\xD0", 87, 5},                             // /ㅣㅠ
      {"/nb", 90, 3},
      {"/\xC6\xC4\xB6\xF5\xB8\xBB", 100, 7},                    // /파란말
      {"/\xA4\xCC\xA4\xD0", 90, 5},                             // /ㅜㅠ
      {"/nlb", 91, 4},
      {"/\xA4\xCF\xA4\xD0", 91, 5},                             // /ㅟㅠ
      {"/bb", 100, 3},
      {"/\xC1\xF6\xBF\xAA\xC6\xC4\xB6\xF5\xB8\xBB", 101, 11},  // /지역파란말
      {"/mb", 101, 3},
      {"/kill", 4, 5},
  };
  for (const MessageRow& row : kMessageRows) {
    if (line.Word1() == row.word) {
      commandId = row.id;
      return line.TextFrom(row.textFrom);
    }
  }

  auto set = [&](int32_t id) {
    commandId = id;
    return -1;
  };

  if (line.Is({"/v", "/\xA4\xBD"})) {  // /ㅍ
    CSoundMgr* sound = InstanceCSoundMgr();
    args.arg1 = n >= 2 ? line.Word(2) : std::to_string(sound ? sound->GetSoundVolume() : 0);
    return set(12);
  }
  if (line.Is({"/bv", "/\xA4\xD0\xA4\xBD"})) {  // /ㅠㅍ
    CSoundMgr* sound = InstanceCSoundMgr();
    args.arg1 = n >= 2 ? line.Word(2) : std::to_string(sound ? sound->GetStreamVolume() : 0);
    return set(13);
  }
  if (line.Is({"/gc", "/guildchat"}) && n >= 2) {
    args.arg1 = line.Rest(line.Word1() == "/gc" ? 4 : 11);
    return set(57);
  }
  if (line.Is({"/ex", "/\xC2\xF7\xB4\xDC"}) && n >= 2) {  // /차단
    args.arg1 = line.Rest(line.Word1() == "/ex" ? 4 : 6);
    return set(18);
  }
  if (line.Is({"/in", "/\xC7\xD8\xC1\xA6"}) && n >= 2) {  // /해제
    args.arg1 = line.Rest(line.Word1() == "/in" ? 4 : 6);
    return set(19);
  }
  if (line.Is({"/red"})) {
    args.arg1 = line.WordsEachWithBlank(2);
    return set(20);
  }

  // The rows that take exactly one name.
  struct NameRow {
    std::initializer_list<const char*> words;
    int32_t id;
  };
  const NameRow nameRows[] = {
      // /거래, /교환, /ㅇㄷ미
      {{"/\xB0\xC5\xB7\xA1", "/rjfo", "/\xB1\xB3\xC8\xAF", "/ryghks", "/deal", "/\xA4\xB7\xA4\xA7\xB9\xCC"}, 25},
      {{"/\xB1\xE6\xB5\xE5", "/rlfem", "/guild"}, 55},        // /길드
      {{"/\xC7\xD8\xC3\xBC", "/gocp", "/breakguild"}, 56},    // /해체
      {{"/\xB0\xE1\xBC\xBA", "/ruftjd", "/organize"}, 26},    // /결성
  };
  for (const NameRow& row : nameRows) {
    if (line.Is(row.words) && n == 2) {
      args.arg1 = line.Word(2);
      return set(row.id);
    }
  }
  // /몬스터, /아이템
  if (line.Is({"/\xB8\xF3\xBD\xBA\xC5\xCD", "/\xBE\xC6\xC0\xCC\xC5\xDB", "/item", "/monster"}) && n >= 2) {
    args.arg1 = line.WordsJoined(2);
    return set(48);
  }
  if (line.Is({"/\xB8\xCA\xC0\xCC\xB5\xBF", "/mapmove", "/mm"}) && n >= 2) {  // /맵이동
    args.arg1 = line.Word(2);
    args.arg2 = n == 4 ? line.Word(3) : "0";
    args.arg3 = n == 4 ? line.Word(4) : "0";
    return set(49);
  }
  if (line.Is({"/\xC1\xA6\xB8\xED", "/wpaud", "/expel"}) && n == 2) {  // /제명
    args.arg1 = line.Word(2);
    return set(28);
  }
  if (line.Is({"/sm"}) && n == 2) {
    args.arg1 = line.Word(2);
    return set(58);
  }
  if (line.Is({"/resetstate"})) return set(61);
  if (line.Is({"/resetskill"})) return set(62);
  if (line.Is({"/changemaptype", "/cmt"}) && n == 4) {
    args.arg1 = line.Word(2);
    args.arg2 = line.Word(3);
    args.arg3 = line.Word(4);
    return set(63);
  }
  // /엠블렘, /앰블렘
  if (line.Is({"/emblem", "/\xBF\xA5\xBA\xED\xB7\xBD", "/\xBE\xDA\xBA\xED\xB7\xBD", "/dpaqmffpa", "/doaqmffpa"})) {
    return set(64);
  }
  if (line.Is({"/hide"})) return set(88);
  if (line.Is({"/\xC6\xF9\xC6\xAE", "/font"})) return set(92);  // /폰트
  if (line.Word1() == "/mineffect" || line.Word1() == GetMsgString(kMsgMinEffect)) return set(227);
  const NameRow oneNameRows[] = {{{"/remove"}, 93}, {{"/summon"}, 96}};
  for (const NameRow& row : oneNameRows) {
    if (line.Is(row.words) && n == 2) {
      args.arg1 = line.Word(2);
      return set(row.id);
    }
  }
  if (line.Is({"/shift"})) {
    // As many of words 2 to 4 as there are; further words are left out.
    if (n >= 2) args.arg1 = line.Word(2);
    if (n >= 3) args.arg2 = line.Word(3);
    if (n >= 4) args.arg3 = line.Word(4);
    return set(94);
  }
  const NameRow lastNameRows[] = {{{"/recall"}, 95}, {{"/check"}, 141}, {{"/rc"}, 142}};
  for (const NameRow& row : lastNameRows) {
    if (line.Is(row.words) && n == 2) {
      args.arg1 = line.Word(2);
      return set(row.id);
    }
  }
  if (line.Is({"/\xBF\xE4\xB1\xDD"})) return set(99);  // /요금
  if (line.Is({"/\xC0\xCC\xB8\xA7\xC7\xA5\xBD\xC3", "/showname"})) {  // /이름표시
    commandId = 106;
    return 0;
  }

  struct StatRow {
    const char* word;
    int status;
  };
  static constexpr StatRow kStatRows[] = {{"/str+", kStatStr}, {"/agi+", kStatAgi}, {"/luk+", kStatLuk},
                                          {"/int+", kStatInt}, {"/vit+", kStatVit}, {"/dex+", kStatDex}};
  for (const StatRow& row : kStatRows) {
    if (line.Word1() == row.word && n >= 2) {
      RequestStatRaise(row.status, line.Word(2));
      commandId = 135;
      return 0;
    }
  }

  if (line.Is({"/hi"})) {
    if (n >= 2) {
      args.arg1 = line.Word(2);
      ContextWindowNotices().SetChatInputText(line.WordsEachWithBlank(2).c_str());
    }
    return set(149);
  }
  if (line.Is({"/\xC3\xCA\xB4\xEB", "/cheo", "/invite"})) {  // /초대
    TakeInviteName(line, args, kMsgInviteNoName);
    return set(182);
  }
  if (line.Is({"/\xB1\xE6\xB5\xE5\xC3\xCA\xB4\xEB", "/rlfemcheo", "/guildinvite"})) {  // /길드초대
    TakeInviteName(line, args, kMsgGuildInviteNoName);
    return set(209);
  }
  if (line.Is({"/web"}) && n >= 2) {
    args.arg1 = line.Word(2);
    commandId = 206;
    return 0;
  }
  if (line.Is({"/navi", "/navigation"}) && n >= 3) {
    args.arg1 = line.Word(2);
    args.arg2 = line.Word(3);
    return set(207);
  }
  if (line.Is({"/navi2", "/navigation2"}) && n >= 4) {
    args.arg1 = line.Word(2);
    args.arg2 = line.Word(3);
    args.arg3 = line.Word(4);
    return set(208);
  }
  if (line.Is({"/naviopen"})) return set(215);
  if (line.Is({"/cl", "/clanchat"}) && n >= 2) {
    args.arg1 = line.Rest(line.Word1() == "/cl" ? 4 : 10);
    return set(212);
  }
  if (line.Word1() == GetMsgString(kMsgLimitedSale)) return set(214);
  if (line.Is({"/cashshop"})) return set(216);
  if (line.Is({"/goldpc"})) return set(217);
  if (line.Is({"/roulette"})) return set(218);
  if (line.Is({"/quake"})) return set(219);
  if (line.Is({"/\xC6\xAE\xC0\xAD", "/\xC6\xAE\xC0\xA7\xC5\xCD", "/twitter"})) return set(220);  // /트윗, /트위터
  // /매크로등록, /매크로확인, /매크로신고
  if (line.Is({"/\xB8\xC5\xC5\xA9\xB7\xCE\xB5\xEE\xB7\xCF", "/macro_register", "/mr"})) return set(222);
  if (line.Is({"/\xB8\xC5\xC5\xA9\xB7\xCE\xC8\xAE\xC0\xCE", "/macro_preview", "/mp"})) {
    if (n >= 2) args.arg1 = line.Word(2);
    return set(223);
  }
  if (line.Is({"/\xB8\xC5\xC5\xA9\xB7\xCE\xBD\xC5\xB0\xED", "/macro_detector", "/md"})) return set(224);
  if (line.Is({"/setcamera"}) && n >= 3) {
    args.arg1 = line.Word(2);
    args.arg2 = line.Word(3);
    if (n == 4) args.arg3 = line.Word(4);
    return set(226);
  }
  if (line.Is({"/resetcooltime", "/rct"})) return set(228);
  if (line.Is({"/call", "/\xC8\xA3\xC3\xE2"})) return set(229);                           // /호출
  if (line.Is({"/\xC8\xAF\xBA\xB9", "/changedress", "/nocosplay"})) return set(237);       // /환복
  if (line.Is({"/\xB3\xEB\xC1\xA1\xBA\xB8\xB1\xE2", "/showshop"})) return set(248);     // /노점보기
  if (line.Is({"/prison"})) {
    if (n >= 2) args.arg1 = line.Word(2);
    return set(249);
  }

  return set(LookupChatCommand(line.Word1().c_str()));
}

void CClientContext::BuildHiText(const char* text) {
  ContextHooks& hooks = GetContextHooks();
  if (!hooks.gameMode()) return;
  const std::string greeting = std::string("(Hi) ") + (text ? text : "*^_^*");
  for (const CPartyMemberRecord& friendEntry : m_friendList) hooks.whisper(friendEntry.m_name.c_str(), greeting);
}
