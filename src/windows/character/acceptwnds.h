#pragma once
// The accept dialogs: small boxes that ask the player to take or refuse what someone proposes, all
// built on the NPC shop's buy/sell chooser (window 25). The trade request (32) carries the OK and
// cancel buttons the rest share; each subclass differs in the message that sets it up and in the
// game mode message its answer becomes. Only the bind-on-equip question asks for its request
// through the mode's own equip message.
//
// Each keeps what it asks about in a window-state block: a start record, the name shown between the
// brackets of its question (or its one value), and an end record; message 123 reads it back.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "core/shell/gamerequestids.h"
#include "ui/uiframewnd.h"
#include "ui/uistaterecords.h"
#include "ui/windowids.h"

class UITextViewer;

class UIChooseSellBuyWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdChooseSellBuy;
  static constexpr int32_t kBtnBuy = 207;
  static constexpr int32_t kBtnSell = 206;
  static constexpr int kMsgChooserText = 92;
  // The texts wrap at this many bytes; a trade request's two lines use the outlined limit.
  static constexpr int kRowBytes = 38;
  static constexpr uint16_t kTagStart = 20850;
  static constexpr uint16_t kTagEnd = 20851;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override;

  // The NPC of the chooser, or the id the answer refers to (party, guild, proposer).
  int32_t m_subjectId = 0;
  UITextViewer* m_textViewer = nullptr;

 protected:
  // The viewer's text viewer at (10, 22), on the skin's dialog colour.
  void AddTextViewer(int width, int height);
  void ClearQuestion();
  // A text added to the viewer as rows of at most width bytes.
  void ShowText(const std::string& text, int width = kRowBytes);
  // "(" + name + ")" + the message-table text: the question of most subclasses; the name is kept
  // for the state block.
  void ShowNamedQuestion(const std::string& name, int messageId);
  // The message-table text alone: the question of the subclasses that name no one.
  void ShowQuestion(int messageId);

  // The name between the brackets of the question shown last (empty for a question without one).
  std::string m_shownName;

 private:
  void Restore(std::span<const uint8_t> records);
};

// The trade request (window 32): "(" + name + ")" + text 93, with the partner's code and level
// below when the request told them.
class UIExchangeAcceptWnd : public UIChooseSellBuyWnd {
 public:
  static constexpr int kWindowId = kWindowIdExchangeAccept;
  static constexpr int kMsgTradeOffered = 50;  // a1 name, a2 character id, a3 level
  static constexpr int kMsgTradeQuestion = 93;
  static constexpr int kQuestionLimit = 138;  // the outlined text's limit the request's lines use
  static constexpr intptr_t kAnswerAccept = 3;
  static constexpr intptr_t kAnswerRefuse = 4;
  // The placeholder the question shows until its set-up message arrives.
  static constexpr const char* kPlaceholder = "deal";
  static constexpr uint16_t kTagStart = 21650;
  static constexpr uint16_t kTagEnd = 21651;
  static constexpr uint16_t kTagName = 21652;
  // The letters that stand for the decimal digits 0 to 9 of a partner's code.
  static constexpr const char* kCodeLetters = "ABCDEFGHIJ";
  static constexpr int32_t kLevelLowest = 1;
  static constexpr int32_t kLevelHighest = 99;

  void OnCreate(int width, int height) override;
  void SaveLayout() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override;

  // The letters of a character id, one per decimal digit from the highest non-zero one.
  static std::string PartnerCode(uint32_t characterId);
  // The line under the question: "PN : " + code + "     Lv." + level (the services differ).
  static std::string PartnerLine(int32_t characterId, int32_t level);

  // The saved rectangle {x, y, width, height} the window manager hands over, or null.
  int32_t* m_savedRect = nullptr;

 protected:
  // The block of the dialogs whose restore shows nothing: start, the shown name, end.
  UIStateRecords NameRecords(uint16_t start, uint16_t nameTag) const;
  // Message 6 of the subclass of that window id: the command goes into the replay when recorded is set; OK and cancel
  // close the window first, then answer(ok) tells the game mode. Other commands do nothing.
  void TakeAnswer(int windowId, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4, bool recorded,
                  const std::function<void(bool ok)>& answer);
  // A block of start, a name record and end read back: fn(name) for the name record, when the
  // block opens with start.
  void RestoreName(intptr_t a1, intptr_t a2, uint16_t start, uint16_t nameTag,
                   const std::function<void(const std::string&)>& fn);

 private:
  void ShowTradeRequest(const char* name, int32_t characterId, int32_t level);
  void Restore(std::span<const uint8_t> records);
};

// The subclasses keep the trade request's layout; each names its set-up message (with its values),
// the text of its question and its state block.

// What a named invitation is: "(" + name + ")" + its question, set up by one message (a1 the id the
// answer refers to, a2 the name), answered as a mode request (that id, 1 or 0). They differ only in
// these values and in what an answer does besides.
struct AcceptInvite {
  // What the answer does once the window is closed: answer(invite, id, the OK command's a2, ok).
  using Answer = void (*)(const struct AcceptInvite& invite, int32_t subject, intptr_t okValue, bool ok);

  int windowId;
  int setUpMessage;
  int question;
  int request;
  bool recorded;      // the answer goes into the replay
  bool filtered;      // the name goes through the forbidden-word filter
  bool restores;      // the state block is read back (else kept, never read)
  uint16_t tagStart;  // the block: start, the name, start + 1
  uint16_t tagName;
  Answer answer;
};

namespace acceptinvite {
// The request with the id and 1 or 0.
void Send(const AcceptInvite& invite, int32_t subject, intptr_t okValue, bool ok);
// A yes closes the guild windows first.
void ToGuild(const AcceptInvite& invite, int32_t subject, intptr_t okValue, bool ok);
// A yes asks again in the adoption's second question (110).
void AskAgain(const AcceptInvite& invite, int32_t subject, intptr_t okValue, bool ok);
}  // namespace acceptinvite

class UINamedInviteWnd : public UIExchangeAcceptWnd {
 public:
  explicit UINamedInviteWnd(const AcceptInvite& invite) : m_invite(&invite) {}
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override { return NameRecords(m_invite->tagStart, m_invite->tagName); }

 private:
  const AcceptInvite* m_invite;
};

template <const AcceptInvite& kInvite>
class UINamedInviteOf : public UINamedInviteWnd {
 public:
  static constexpr int kWindowId = kInvite.windowId;
  static constexpr int kMsgQuestion = kInvite.question;
  UINamedInviteOf() : UINamedInviteWnd(kInvite) {}
};

// The guild windows an accepted guild invitation closes.
inline constexpr int kGuildWindowsOfInvite[] = {214, 213, 212};

// The block of the invitations that keep one but never read it back: the trade request's.
inline constexpr uint16_t kInviteKeptStart = UIExchangeAcceptWnd::kTagStart;
inline constexpr uint16_t kInviteKeptName = UIExchangeAcceptWnd::kTagName;

// id, set-up, question, request, recorded, filtered, restores, start, name, answer
// A party invitation (35): 56 (party id, party name); mode 60 (party id, 1 or 0).
inline constexpr AcceptInvite kJoinPartyInvite{
    kWindowIdJoinPartyAccept, 56, 94, kReqPartyInviteAnswer, true, false, true, 21750, 21752, acceptinvite::Send};
// A guild invitation (70): 73 (guild id, guild name), the name filtered; mode 114 (guild id, 1 or 0).
inline constexpr AcceptInvite kJoinGuildInvite{
    kWindowIdJoinGuildAccept, 73, 377, kReqGuildInviteAnswer, true, true, true, 21800, 21802, acceptinvite::ToGuild};
// A guild alliance (72): 74 (guild id, guild name); mode 120 (guild id, 1 or 0).
inline constexpr AcceptInvite kAllyGuildInvite{
    kWindowIdAllyGuildAccept, 74, 393, kReqGuildAllyAnswer, false, false, false, kInviteKeptStart, kInviteKeptName,
    acceptinvite::Send};
// A marriage proposal (104): 90 (proposer id, name); mode 167 (proposer id, 1 or 0).
inline constexpr AcceptInvite kCoupleInvite{
    kWindowIdCoupleAccept, 90, 737, kReqCoupleAnswer, false, false, false, kInviteKeptStart, kInviteKeptName,
    acceptinvite::Send};
// An adoption (105): 91 (proposer id, name); OK asks again in window 110, cancel is mode 173
// (proposer id, 0).
inline constexpr AcceptInvite kBabyInvite{
    kWindowIdBabyAccept, 91, 794, kReqBabyAnswer, true, false, true, 21500, 21502, acceptinvite::AskAgain};

class UIJoinPartyAcceptWnd : public UINamedInviteOf<kJoinPartyInvite> {
 public:
  static constexpr int kMsgInvite = kJoinPartyInvite.setUpMessage;
};
class UIJoinGuildAcceptWnd : public UINamedInviteOf<kJoinGuildInvite> {
 public:
  static constexpr int kMsgInvite = kJoinGuildInvite.setUpMessage;
};
class UIAllyGuildAcceptWnd : public UINamedInviteOf<kAllyGuildInvite> {
 public:
  static constexpr int kMsgAsk = kAllyGuildInvite.setUpMessage;
};
class UICoupleAcceptWnd : public UINamedInviteOf<kCoupleInvite> {
 public:
  static constexpr int kMsgPropose = kCoupleInvite.setUpMessage;
};
class UIBabyAcceptWnd : public UINamedInviteOf<kBabyInvite> {
 public:
  static constexpr int kMsgPropose = kBabyInvite.setUpMessage;
};

// The adoption's second question (110): 91 (value); mode 173 (value, 1 or 0).
class UIBabyAcceptWnd2 : public UIExchangeAcceptWnd {
 public:
  static constexpr int kWindowId = kWindowIdBabyAccept2;
  static constexpr int kMsgPropose = 91;
  static constexpr int kMsgQuestion = 2965;
  static constexpr uint16_t kTagStart = 21550;

  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override;
};

// A friend request (109): 95 (account id, character id, name); mode 175 (account id, character id,
// 1 or 0).
class UIJoinFriendAcceptWnd : public UIExchangeAcceptWnd {
 public:
  static constexpr int kWindowId = kWindowIdJoinFriendAccept;
  static constexpr int kMsgRequest = 95;
  static constexpr int kMsgQuestion = 818;
  static constexpr uint16_t kTagStart = 21600;
  static constexpr uint16_t kTagName = 21602;

  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override { return NameRecords(kTagStart, kTagName); }

  int32_t m_accountId = 0;
  int32_t m_characterId = 0;
};

// A place designation (119): 91 (kind); OK is mode 190 (kind).
class UIStarPlaceAcceptWnd : public UIExchangeAcceptWnd {
 public:
  static constexpr int kWindowId = kWindowIdStarPlaceAccept;
  static constexpr int kMsgPlace = 91;
  static constexpr int kMsgQuestionSun = 1263;
  static constexpr int kMsgQuestion = 1028;
  static constexpr int32_t kKindSun = 10;
  static constexpr uint16_t kTagStart = 21700;
  static constexpr uint16_t kTagKind = 21702;

  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override;

  int32_t m_placeKind = 0;
};

// The bind-on-equip question (138): 91 (inventory index, location mask); OK asks the game mode to
// equip (mode 87, which sends the request after its own checks).
class UIYourItemWnd : public UIExchangeAcceptWnd {
 public:
  static constexpr int kWindowId = kWindowIdYourItem;
  static constexpr int kMsgConfirm = 91;
  static constexpr int kMsgQuestion = 1327;

  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t m_inventoryIndex = 0;
  int32_t m_locationMask = 0;
};

// The synthesis question (163): 91 (value); OK hands the sell list in (mode 264).
class UIMixAcceptWnd : public UIExchangeAcceptWnd {
 public:
  static constexpr int kWindowId = kWindowIdMixAccept;
  static constexpr int kMsgConfirm = 91;
  static constexpr int kMsgQuestion = 1584;

  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t m_value = 0;
};
