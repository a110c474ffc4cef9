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

// A party invitation (35): 56 (party id, party name); mode 60 (party id, 1 or 0).
class UIJoinPartyAcceptWnd : public UIExchangeAcceptWnd {
 public:
  static constexpr int kWindowId = kWindowIdJoinPartyAccept;
  static constexpr int kMsgInvite = 56;
  static constexpr int kMsgQuestion = 94;
  static constexpr uint16_t kTagStart = 21750;
  static constexpr uint16_t kTagName = 21752;

  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override { return NameRecords(kTagStart, kTagName); }
};

// A guild invitation (70): 73 (guild id, guild name), the name filtered; mode 114 (guild id, 1 or 0).
class UIJoinGuildAcceptWnd : public UIExchangeAcceptWnd {
 public:
  static constexpr int kWindowId = kWindowIdJoinGuildAccept;
  static constexpr int kMsgInvite = 73;
  static constexpr int kMsgQuestion = 377;
  static constexpr uint16_t kTagStart = 21800;
  static constexpr uint16_t kTagName = 21802;
  // The guild windows an accepted invitation closes.
  static constexpr int kGuildWindows[] = {214, 213, 212};

  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override { return NameRecords(kTagStart, kTagName); }
};

// A guild alliance (72): 74 (guild id, guild name); mode 120 (guild id, 1 or 0).
class UIAllyGuildAcceptWnd : public UIExchangeAcceptWnd {
 public:
  static constexpr int kWindowId = kWindowIdAllyGuildAccept;
  static constexpr int kMsgAsk = 74;
  static constexpr int kMsgQuestion = 393;

  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
};

// A marriage proposal (104): 90 (proposer id, name); mode 167 (proposer id, 1 or 0).
class UICoupleAcceptWnd : public UIExchangeAcceptWnd {
 public:
  static constexpr int kWindowId = kWindowIdCoupleAccept;
  static constexpr int kMsgPropose = 90;
  static constexpr int kMsgQuestion = 737;

  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
};

// An adoption (105): 91 (proposer id, name); OK asks again in window 110, cancel is mode 173
// (proposer id, 0).
class UIBabyAcceptWnd : public UIExchangeAcceptWnd {
 public:
  static constexpr int kWindowId = kWindowIdBabyAccept;
  static constexpr int kMsgPropose = 91;
  static constexpr int kMsgQuestion = 794;
  static constexpr uint16_t kTagStart = 21500;
  static constexpr uint16_t kTagName = 21502;

  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override { return NameRecords(kTagStart, kTagName); }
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
