// The NPC shop chooser and the trade request: what each button hands the game mode and what
// becomes of the window, the request's question and partner line, the saved place, and the state
// blocks read back into a new window.
#include "windows/character/acceptwnds.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "context/itemliststate.h"
#include "context/tradestate.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/textviewer.h"
#include "ui/uihooks.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

// Mode messages as "message a1 a2 a3".
class AcceptLogMode : public CMode {
 public:
  AcceptLogMode(std::function<void()> body, std::vector<std::string>* log) : m_body(std::move(body)), m_log(log) {}
  int RunLoop() override {
    m_body();
    CModeRunner::Quit();
    return 0;
  }
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) override {
    m_log->push_back(std::to_string(message) + " " + std::to_string(a1) + " " + std::to_string(a2) + " " +
                     std::to_string(a3));
    return 0;
  }

 private:
  std::function<void()> m_body;
  std::vector<std::string>* m_log;
};

class AcceptDialogTest : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    SetMsgStringForTest(UIChooseSellBuyWnd::kMsgChooserText, "Buy or sell?");
    SetMsgStringForTest(UIExchangeAcceptWnd::kMsgTradeQuestion, " asks to trade.");
    m_savedService = ClientInfo.ServiceType;
    TradeState.Reset();
  }
  void TearDown() override {
    SetMsgStringForTest(UIChooseSellBuyWnd::kMsgChooserText, nullptr);
    SetMsgStringForTest(UIExchangeAcceptWnd::kMsgTradeQuestion, nullptr);
    ClientInfo.ServiceType = m_savedService;
    GetUIHooks().resumeNpcConversation = [] {};
    TradeState.Reset();
    UiHarness::TearDown();
  }
  std::vector<std::string> InGame(const std::function<void()>& body) {
    std::vector<std::string> log;
    CModeRunner::Reset();
    CModeRunner::SetModeFactory([&](int) -> CMode* { return new AcceptLogMode(body, &log); });
    CModeRunner::Run(kModeGame, "scene.rsw");
    CModeRunner::SetModeFactory(nullptr);
    CModeRunner::Reset();
    return log;
  }
  template <class W>
  W* Open(int id) {
    return dynamic_cast<W*>(Manager().CreateWindowById(id));
  }
  static void Send(UIWindow* w, int message, intptr_t a1 = 0, intptr_t a2 = 0, intptr_t a3 = 0) {
    w->HandleMessage(nullptr, message, a1, a2, a3, 0);
  }
  static std::vector<std::string> Rows(const UIChooseSellBuyWnd* w) {
    return w && w->m_textViewer ? w->m_textViewer->GetRows() : std::vector<std::string>{};
  }
  static void Restore(UIWindow* w, const std::vector<uint8_t>& bytes) {
    w->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(bytes.data()),
                     static_cast<intptr_t>(bytes.size()), 0, 0);
  }

  kestest::ScopedClientContext context;

 private:
  int32_t m_savedService = 0;
};

// ---- the chooser ----

struct ChooserCase {
  const char* what;
  int32_t button;
  bool hiddenBefore;
  std::vector<std::string> mode;
  bool open;     // the window is still the open window of its id
  bool shown;    // and is shown
  bool emptied;  // the NPC shop lists were emptied
};
void PrintTo(const ChooserCase& c, std::ostream* os) { *os << c.what; }

class ChooserButtons : public AcceptDialogTest, public testing::WithParamInterface<ChooserCase> {};

TEST_P(ChooserButtons, HandTheChoiceOn) {
  const ChooserCase& c = GetParam();
  CItemRecord item;
  item.SetItemNumber(501);
  item.m_count = 1;
  context->AddPurchaseItem(item);
  UIChooseSellBuyWnd* chooser = nullptr;
  const std::vector<std::string> log = InGame([&] {
    chooser = Open<UIChooseSellBuyWnd>(UIChooseSellBuyWnd::kWindowId);
    ASSERT_NE(chooser, nullptr);
    Send(chooser, kWndMsgOwnerActor, 110042);
    if (c.hiddenBefore) chooser->SetShow(0);
    Send(chooser, kWndMsgCommand, c.button);
  });
  EXPECT_EQ(log, c.mode);
  const bool open =
      Manager().FindWindowById(UIChooseSellBuyWnd::kWindowId) == chooser && Manager().PendingDeletes().empty();
  EXPECT_EQ(open, c.open);
  if (open) {
    EXPECT_EQ(chooser->GetShow() != 0, c.shown);
  }
  EXPECT_EQ(context->GetPurchaseCount() == 0, c.emptied);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooserButtons,
    testing::Values(
        // The conversation ends, and closing the chooser tells the server the shop closed.
        ChooserCase{"cancel", kBtnCancel, false, {"40 0 0 0", "289 0 0 0"}, false, false, true},
        ChooserCase{"sell", UIChooseSellBuyWnd::kBtnSell, false, {"37 110042 0 0"}, true, false, true},
        ChooserCase{"buy", UIChooseSellBuyWnd::kBtnBuy, false, {"38 110042 0 0"}, true, false, true},
        ChooserCase{"another button", kBtnOk, false, {}, true, true, false},
        ChooserCase{"buy while hidden", UIChooseSellBuyWnd::kBtnBuy, true, {}, true, false, false},
        ChooserCase{"cancel while hidden", kBtnCancel, true, {}, true, false, false}));

TEST_F(AcceptDialogTest, TheChooserAsksWithItsTextAndEnterBuys) {
  auto* chooser = Open<UIChooseSellBuyWnd>(UIChooseSellBuyWnd::kWindowId);
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(Rows(chooser), (std::vector<std::string>{"Buy or sell?"}));
  EXPECT_EQ(chooser->m_enterCommandId, UIChooseSellBuyWnd::kBtnBuy);
  EXPECT_EQ(chooser->GetWidth(), 280);
  EXPECT_EQ(chooser->GetHeight(), 120);
}

struct ChooserRestoreCase {
  const char* what;
  std::vector<uint8_t> bytes;
  bool restores;
};
void PrintTo(const ChooserRestoreCase& c, std::ostream* os) { *os << c.what; }

std::vector<uint8_t> AcceptChooserBlock(std::vector<UIStateRecord> records) { return JoinStateRecords(records); }

class ChooserRestore : public AcceptDialogTest, public testing::WithParamInterface<ChooserRestoreCase> {};

TEST_P(ChooserRestore, ResumesTheConversationOnlyForAWholeBlock) {
  const ChooserRestoreCase& c = GetParam();
  int resumed = 0;
  GetUIHooks().resumeNpcConversation = [&] { ++resumed; };
  for (int id : {kWindowIdItemShop, kWindowIdItemPurchase, kWindowIdItemSell}) AddWindowOfId(id, "shop", 0, 0, 10, 10);
  auto* chooser = Open<UIChooseSellBuyWnd>(UIChooseSellBuyWnd::kWindowId);
  ASSERT_NE(chooser, nullptr);
  Send(chooser, kWndMsgOwnerActor, 77);
  InGame([&] { Restore(chooser, c.bytes); });
  EXPECT_EQ(resumed, c.restores ? 1 : 0);
  EXPECT_EQ(chooser->m_subjectId, c.restores ? 0 : 77);
  for (int id : {kWindowIdItemShop, kWindowIdItemPurchase, kWindowIdItemSell})
    EXPECT_EQ(Manager().FindWindowById(id) == nullptr, c.restores) << id;
}

constexpr uint16_t kChooserStart = UIChooseSellBuyWnd::kTagStart;
constexpr uint16_t kChooserEnd = UIChooseSellBuyWnd::kTagEnd;

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooserRestore,
    testing::Values(
        ChooserRestoreCase{"start and end", AcceptChooserBlock({{kChooserStart, {}}, {kChooserEnd, {}}}), true},
        ChooserRestoreCase{"another record between",
                           AcceptChooserBlock({{kChooserStart, {}}, {9, {1, 2, 3}}, {kChooserEnd, {}}}), true},
        ChooserRestoreCase{"no end", AcceptChooserBlock({{kChooserStart, {}}, {9, {1, 2}}}), false},
        ChooserRestoreCase{"the end's tag inside a payload",
                           AcceptChooserBlock({{kChooserStart, {}}, {9, {0x73, 0x51, 0, 0, 0, 0}}}), false},
        ChooserRestoreCase{"the end first", AcceptChooserBlock({{kChooserEnd, {}}, {kChooserStart, {}}}), false},
        ChooserRestoreCase{"an end cut short", {0x72, 0x51, 0, 0, 0, 0, 0x73, 0x51, 0}, false}));

TEST_F(AcceptDialogTest, TheChoosersOwnBlockRestoresIt) {
  int resumed = 0;
  GetUIHooks().resumeNpcConversation = [&] { ++resumed; };
  auto* chooser = Open<UIChooseSellBuyWnd>(UIChooseSellBuyWnd::kWindowId);
  ASSERT_NE(chooser, nullptr);
  Restore(chooser, JoinStateRecords(chooser->GetStateRecords()));
  EXPECT_EQ(resumed, 1);
}

// ---- the trade request ----

struct TradeQuestionCase {
  const char* what;
  int32_t service;
  int32_t characterId;
  int32_t level;
  std::vector<std::string> rows;
};
void PrintTo(const TradeQuestionCase& c, std::ostream* os) { *os << c.what; }

class TradeQuestion : public AcceptDialogTest, public testing::WithParamInterface<TradeQuestionCase> {};

TEST_P(TradeQuestion, ShowsTheRequestAndThePartnersLine) {
  const TradeQuestionCase& c = GetParam();
  ClientInfo.ServiceType = c.service;
  auto* request = Open<UIExchangeAcceptWnd>(UIExchangeAcceptWnd::kWindowId);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(Rows(request), (std::vector<std::string>{UIExchangeAcceptWnd::kPlaceholder}));
  Send(request, UIExchangeAcceptWnd::kMsgTradeOffered, reinterpret_cast<intptr_t>("Wanderer"), c.characterId, c.level);
  EXPECT_EQ(Rows(request), c.rows);
}

const char* const kTradeAsked = "(Wanderer) asks to trade.";

INSTANTIATE_TEST_SUITE_P(
    Cases, TradeQuestion,
    testing::Values(
        TradeQuestionCase{"id 123 level 50", kServiceKorea, 123, 50, {kTradeAsked, "PN : BCD     Lv.50"}},
        TradeQuestionCase{"zeros inside the id", kServiceKorea, 100203, 1, {kTradeAsked, "PN : BAACAD     Lv.1"}},
        TradeQuestionCase{"level 99", kServiceKorea, 5, 99, {kTradeAsked, "PN : F     Lv.99"}},
        TradeQuestionCase{"level 0", kServiceKorea, 123, 0, {kTradeAsked}},
        TradeQuestionCase{"level 100", kServiceKorea, 123, 100, {kTradeAsked}},
        TradeQuestionCase{"no id", kServiceKorea, 0, 50, {kTradeAsked}},
        TradeQuestionCase{"a negative id", kServiceKorea, -5, 50, {kTradeAsked}},
        TradeQuestionCase{"the service without the code", kServiceIndonesia, 123, 50, {kTradeAsked, "     Lv.50"}},
        TradeQuestionCase{"the service of Nv.", kServiceBrazil, 123, 50, {kTradeAsked, "PN : BCD     Nv.50"}}));

TEST_F(AcceptDialogTest, TheCodeWritesEveryDigitOfTheLargestIds) {
  EXPECT_EQ(UIExchangeAcceptWnd::PartnerCode(999999999), "JJJJJJJJJ");
  EXPECT_EQ(UIExchangeAcceptWnd::PartnerCode(2147483647), "CBEHEIDGEH");
  EXPECT_EQ(UIExchangeAcceptWnd::PartnerCode(0), "A");
}

struct TradeAnswerCase {
  int32_t button;
  std::vector<std::string> mode;
  bool closes;
};

TEST_F(AcceptDialogTest, TheAnswerClosesTheRequestAndGoesToTheMode) {
  const TradeAnswerCase cases[] = {
      {kBtnOk, {"50 3 0 0"}, true}, {kBtnCancel, {"50 4 0 0"}, true}, {UIChooseSellBuyWnd::kBtnBuy, {}, false}};
  for (const TradeAnswerCase& c : cases) {
    UIExchangeAcceptWnd* request = nullptr;
    const std::vector<std::string> log = InGame([&] {
      request = Open<UIExchangeAcceptWnd>(UIExchangeAcceptWnd::kWindowId);
      ASSERT_NE(request, nullptr);
      Send(request, kWndMsgCommand, c.button);
    });
    EXPECT_EQ(log, c.mode) << c.button;
    EXPECT_EQ(Manager().FindWindowById(UIExchangeAcceptWnd::kWindowId) == nullptr, c.closes) << c.button;
    Manager().CloseWindowById(UIExchangeAcceptWnd::kWindowId);
    Frame();
  }
}

struct SavedPlaceCase {
  const char* what;
  int32_t given[4];
  int32_t kept[4];
};

TEST_F(AcceptDialogTest, TheSavedPlaceIsKeptOnlyWhenItFitsTheScreen) {
  const SavedPlaceCase cases[] = {
      {"on the screen", {300, 250, 280, 120}, {300, 250, 280, 120}},
      {"another size", {300, 250, 200, 120}, {200, 200, 280, 120}},
      {"past the right edge", {kScreenWidth - 279, 10, 280, 120}, {200, 200, 280, 120}},
      {"above the top", {10, -1, 280, 120}, {200, 200, 280, 120}},
  };
  for (const SavedPlaceCase& c : cases) {
    int32_t rect[4] = {c.given[0], c.given[1], c.given[2], c.given[3]};
    UIExchangeAcceptWnd request;
    request.Create(280, 120);
    Send(&request, kWndMsgSetUp, reinterpret_cast<intptr_t>(rect));
    EXPECT_EQ(std::vector<int32_t>(rect, rect + 4), std::vector<int32_t>(c.kept, c.kept + 4)) << c.what;
    EXPECT_EQ(request.GetX(), c.kept[0]) << c.what;
    request.Move(12, 34);
    request.SaveLayout();
    EXPECT_EQ(rect[0], 12) << c.what;
    EXPECT_EQ(rect[1], 34) << c.what;
  }
}

struct TradeRecordCase {
  const char* what;
  std::string name;
  std::string restored;
};

TEST_F(AcceptDialogTest, TheRequestsBlockRestoresTheQuestionAndThePartner) {
  const TradeRecordCase cases[] = {
      {"a name", "Wanderer", "Wanderer"},
      {"percent signs", "50%s%n", "50%s%n"},
      {"brackets in the name", "a(b)c", "a(b)c"},
      {"a name past the text field", std::string(300, 'x'), std::string(259, 'x')},
  };
  for (const TradeRecordCase& c : cases) {
    auto* request = Open<UIExchangeAcceptWnd>(UIExchangeAcceptWnd::kWindowId);
    ASSERT_NE(request, nullptr);
    Send(request, UIExchangeAcceptWnd::kMsgTradeOffered, reinterpret_cast<intptr_t>(c.name.c_str()), 123, 50);
    const std::vector<uint8_t> bytes = JoinStateRecords(request->GetStateRecords());
    Manager().CloseWindowById(UIExchangeAcceptWnd::kWindowId);
    Frame();
    auto* again = Open<UIExchangeAcceptWnd>(UIExchangeAcceptWnd::kWindowId);
    ASSERT_NE(again, nullptr);
    Restore(again, bytes);
    EXPECT_EQ(TradeState.m_partnerName, c.restored) << c.what;
    ASSERT_FALSE(Rows(again).empty()) << c.what;
    // The restored request knows the name only: no partner line.
    std::string shown;
    for (const std::string& row : Rows(again)) shown += row;
    EXPECT_EQ(shown, "(" + c.restored + ") asks to trade.") << c.what;
    Manager().CloseWindowById(UIExchangeAcceptWnd::kWindowId);
    Frame();
  }
}

TEST_F(AcceptDialogTest, ARequestBlockWithoutItsStartChangesNothing) {
  auto* request = Open<UIExchangeAcceptWnd>(UIExchangeAcceptWnd::kWindowId);
  ASSERT_NE(request, nullptr);
  UIStateRecords records;
  AddStateText(records, UIExchangeAcceptWnd::kTagName, "Briar");
  AddStateRecord(records, UIExchangeAcceptWnd::kTagEnd);
  Restore(request, JoinStateRecords(records));
  EXPECT_EQ(Rows(request), (std::vector<std::string>{UIExchangeAcceptWnd::kPlaceholder}));
  EXPECT_TRUE(TradeState.m_partnerName.empty());
}

// ---- the questions built on the trade request ----

// The texts of the questions, each with its id so that a row shows which one was asked.
const std::pair<int, const char*> kAcceptQuestionTexts[] = {
    {UIJoinPartyAcceptWnd::kMsgQuestion, " invites you."},
    {UIJoinGuildAcceptWnd::kMsgQuestion, " asks you in."},
    {UIAllyGuildAcceptWnd::kMsgQuestion, " asks for an alliance."},
    {UICoupleAcceptWnd::kMsgQuestion, " proposes."},
    {UIBabyAcceptWnd::kMsgQuestion, " would adopt you."},
    {UIBabyAcceptWnd2::kMsgQuestion, "Sure?"},
    {UIJoinFriendAcceptWnd::kMsgQuestion, "%s asks for friendship."},
    {UIStarPlaceAcceptWnd::kMsgQuestionSun, "The sun's place?"},
    {UIStarPlaceAcceptWnd::kMsgQuestion, "A place?"},
    {UIYourItemWnd::kMsgQuestion, "Bind it?"},
    {UIMixAcceptWnd::kMsgQuestion, "Mix them?"},
};

struct AcceptSetUp {
  int message;
  intptr_t a1;
  const char* text;  // the name, as a2 (a3 for the friend request)
  intptr_t a2;
};

struct QuestionCase {
  const char* what;
  int window;
  AcceptSetUp setUp;
  std::string shown;
  int32_t button;
  std::vector<std::string> mode;
  std::vector<int> closed;  // windows of these ids (made beforehand) are gone after the answer
  std::vector<int> kept;    // and these are still there
};
void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.what; }

class AcceptQuestionTest : public AcceptDialogTest {
 protected:
  void SetUp() override {
    AcceptDialogTest::SetUp();
    for (const auto& [id, text] : kAcceptQuestionTexts) SetMsgStringForTest(id, text);
  }
  void TearDown() override {
    for (const auto& [id, text] : kAcceptQuestionTexts) SetMsgStringForTest(id, nullptr);
    AcceptDialogTest::TearDown();
  }
  UIChooseSellBuyWnd* Ask(int window, const AcceptSetUp& setUp) {
    auto* dialog = Open<UIChooseSellBuyWnd>(window);
    if (!dialog) return nullptr;
    const auto text = reinterpret_cast<intptr_t>(setUp.text);
    if (setUp.message == UIJoinFriendAcceptWnd::kMsgRequest) Send(dialog, setUp.message, setUp.a1, setUp.a2, text);
    else if (setUp.text) Send(dialog, setUp.message, setUp.a1, text);
    else Send(dialog, setUp.message, setUp.a1, setUp.a2);
    return dialog;
  }
  static std::string Shown(const UIChooseSellBuyWnd* w) {
    std::string shown;
    for (const std::string& row : Rows(w)) shown += row;
    return shown;
  }
};

class AcceptQuestions : public AcceptQuestionTest, public testing::WithParamInterface<QuestionCase> {};

TEST_P(AcceptQuestions, AskAndAnswer) {
  const QuestionCase& c = GetParam();
  for (int id : c.closed) AddWindowOfId(id, "other", 0, 0, 10, 10);
  for (int id : c.kept) AddWindowOfId(id, "other", 0, 0, 10, 10);
  const std::vector<std::string> log = InGame([&] {
    UIChooseSellBuyWnd* dialog = Ask(c.window, c.setUp);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Shown(dialog), c.shown);
    Send(dialog, kWndMsgCommand, 229);  // not an answer: the question stays
    EXPECT_EQ(Manager().FindWindowById(c.window), dialog);
    Send(dialog, kWndMsgCommand, c.button);
    EXPECT_EQ(Manager().FindWindowById(c.window), nullptr);
  });
  EXPECT_EQ(log, c.mode);
  for (int id : c.closed) EXPECT_EQ(Manager().FindWindowById(id), nullptr) << id;
  for (int id : c.kept) EXPECT_NE(Manager().FindWindowById(id), nullptr) << id;
}

constexpr int kAcceptParty = UIJoinPartyAcceptWnd::kWindowId;
constexpr int kAcceptGuild = UIJoinGuildAcceptWnd::kWindowId;
constexpr int kAcceptAlly = UIAllyGuildAcceptWnd::kWindowId;
constexpr int kAcceptCouple = UICoupleAcceptWnd::kWindowId;
constexpr int kAcceptBaby = UIBabyAcceptWnd::kWindowId;
constexpr int kAcceptBaby2 = UIBabyAcceptWnd2::kWindowId;
constexpr int kAcceptFriend = UIJoinFriendAcceptWnd::kWindowId;
constexpr int kAcceptPlace = UIStarPlaceAcceptWnd::kWindowId;
constexpr int kAcceptYourItem = UIYourItemWnd::kWindowId;
constexpr int kAcceptMix = UIMixAcceptWnd::kWindowId;

INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptQuestions,
    testing::Values(
        QuestionCase{"party yes",
                     kAcceptParty,
                     {56, 7001, "Wanderers", 0},
                     "(Wanderers) invites you.",
                     kBtnOk,
                     {"60 7001 1 0"},
                     {},
                     {}},
        QuestionCase{"party no",
                     kAcceptParty,
                     {56, 7001, "Wanderers", 0},
                     "(Wanderers) invites you.",
                     kBtnCancel,
                     {"60 7001 0 0"},
                     {},
                     {}},
        QuestionCase{"guild yes closes the guild windows",
                     kAcceptGuild,
                     {73, 55, "Oak", 0},
                     "(Oak) asks you in.",
                     kBtnOk,
                     {"114 55 1 0"},
                     {212, 213, 214},
                     {}},
        QuestionCase{"guild no keeps them",
                     kAcceptGuild,
                     {73, 55, "Oak", 0},
                     "(Oak) asks you in.",
                     kBtnCancel,
                     {"114 55 0 0"},
                     {},
                     {212, 213, 214}},
        QuestionCase{"alliance yes",
                     kAcceptAlly,
                     {74, 77, "Foo", 0},
                     "(Foo) asks for an alliance.",
                     kBtnOk,
                     {"120 77 1 0"},
                     {},
                     {}},
        QuestionCase{"alliance no",
                     kAcceptAlly,
                     {74, 77, "Foo", 0},
                     "(Foo) asks for an alliance.",
                     kBtnCancel,
                     {"120 77 0 0"},
                     {},
                     {}},
        QuestionCase{
            "marriage yes", kAcceptCouple, {90, 9, "Ivy", 0}, "(Ivy) proposes.", kBtnOk, {"167 9 1 0"}, {}, {}},
        QuestionCase{
            "marriage no", kAcceptCouple, {90, 9, "Ivy", 0}, "(Ivy) proposes.", kBtnCancel, {"167 9 0 0"}, {}, {}},
        QuestionCase{"adoption no answers at once",
                     kAcceptBaby,
                     {91, 9, "Ivy", 0},
                     "(Ivy) would adopt you.",
                     kBtnCancel,
                     {"173 9 0 0"},
                     {},
                     {}},
        QuestionCase{
            "adoption's second yes", kAcceptBaby2, {91, 167, nullptr, 0}, "Sure?", kBtnOk, {"173 167 1 0"}, {}, {}},
        QuestionCase{
            "adoption's second no", kAcceptBaby2, {91, 167, nullptr, 0}, "Sure?", kBtnCancel, {"173 167 0 0"}, {}, {}},
        QuestionCase{"friend yes",
                     kAcceptFriend,
                     {95, 100, "Ivy", 200},
                     "Ivy asks for friendship.",
                     kBtnOk,
                     {"175 100 200 1"},
                     {},
                     {}},
        QuestionCase{"friend no",
                     kAcceptFriend,
                     {95, 100, "Ivy", 200},
                     "Ivy asks for friendship.",
                     kBtnCancel,
                     {"175 100 200 0"},
                     {},
                     {}},
        QuestionCase{"a name with a conversion stays text",
                     kAcceptFriend,
                     {95, 1, "%s%d", 2},
                     "%s%d asks for friendship.",
                     kBtnOk,
                     {"175 1 2 1"},
                     {},
                     {}},
        QuestionCase{
            "the sun's place", kAcceptPlace, {91, 10, nullptr, 0}, "The sun's place?", kBtnOk, {"190 10 0 0"}, {}, {}},
        QuestionCase{"another place", kAcceptPlace, {91, 3, nullptr, 0}, "A place?", kBtnOk, {"190 3 0 0"}, {}, {}},
        QuestionCase{"a place refused", kAcceptPlace, {91, 3, nullptr, 0}, "A place?", kBtnCancel, {}, {}, {}},
        // The bind-on-equip question asks the mode's plain equip, which sends after its own checks.
        QuestionCase{
            "bind yes", kAcceptYourItem, {91, 12, nullptr, 0x8000}, "Bind it?", kBtnOk, {"87 12 32768 0"}, {}, {}},
        QuestionCase{"bind no", kAcceptYourItem, {91, 12, nullptr, 0x8000}, "Bind it?", kBtnCancel, {}, {}, {}},
        QuestionCase{"mix yes",
                     kAcceptMix,
                     {91, 4, nullptr, 0},
                     "Mix them?",
                     kBtnOk,
                     {"264 0 0 0"},
                     {kWindowIdItemShop2, kWindowIdItemSell2},
                     {}},
        QuestionCase{"mix no",
                     kAcceptMix,
                     {91, 4, nullptr, 0},
                     "Mix them?",
                     kBtnCancel,
                     {},
                     {},
                     {kWindowIdItemShop2, kWindowIdItemSell2}}));

TEST_F(AcceptQuestionTest, ASecondGuildInvitationReplacesTheFirst) {
  const std::vector<std::string> log = InGame([&] {
    auto* guild = Open<UIJoinGuildAcceptWnd>(kAcceptGuild);
    ASSERT_NE(guild, nullptr);
    Send(guild, UIJoinGuildAcceptWnd::kMsgInvite, 1, reinterpret_cast<intptr_t>("First"));
    Send(guild, UIJoinGuildAcceptWnd::kMsgInvite, 2, reinterpret_cast<intptr_t>("Second"));
    EXPECT_EQ(Rows(guild), (std::vector<std::string>{"(Second) asks you in."}));
    Send(guild, kWndMsgCommand, kBtnOk);
  });
  EXPECT_EQ(log, (std::vector<std::string>{"114 2 1 0"}));
}

TEST_F(AcceptQuestionTest, AnAcceptedAdoptionAsksAgainBeforeItAnswers) {
  const std::vector<std::string> log = InGame([&] {
    auto* first = Open<UIBabyAcceptWnd>(kAcceptBaby);
    ASSERT_NE(first, nullptr);
    Send(first, UIBabyAcceptWnd::kMsgPropose, 9, reinterpret_cast<intptr_t>("Ivy"));
    Send(first, kWndMsgCommand, kBtnOk, 5);
    EXPECT_EQ(Manager().FindWindowById(kAcceptBaby), nullptr);
    auto* second = dynamic_cast<UIBabyAcceptWnd2*>(Manager().FindWindowById(kAcceptBaby2));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Rows(second), (std::vector<std::string>{"Sure?"}));
    Send(second, kWndMsgCommand, kBtnOk);
  });
  EXPECT_EQ(log, (std::vector<std::string>{"173 167 1 0"}));
}

TEST_F(AcceptDialogTest, TheSynthesisEmptiesTheShopListsOnlyWhenAccepted) {
  for (const bool ok : {false, true}) {
    CItemRecord item;
    item.SetItemNumber(501);
    item.m_count = 1;
    context->AddPurchaseItem(item);
    InGame([&] {
      auto* mix = Open<UIMixAcceptWnd>(kAcceptMix);
      ASSERT_NE(mix, nullptr);
      Send(mix, kWndMsgCommand, ok ? kBtnOk : kBtnCancel);
    });
    EXPECT_EQ(context->GetPurchaseCount() == 0, ok);
  }
}

// ---- their state blocks ----

struct QuestionRecordCase {
  const char* what;
  int window;
  AcceptSetUp setUp;
  std::vector<uint16_t> tags;  // the block's tags in order
  bool restores;               // a new window shows the same question from it
};
void PrintTo(const QuestionRecordCase& c, std::ostream* os) { *os << c.what; }

class QuestionRecords : public AcceptQuestionTest, public testing::WithParamInterface<QuestionRecordCase> {};

std::vector<uint16_t> AcceptTagsOf(const UIStateRecords& records) {
  std::vector<uint16_t> tags;
  for (const UIStateRecord& r : records) tags.push_back(r.tag);
  return tags;
}

TEST_P(QuestionRecords, RoundTrip) {
  const QuestionRecordCase& c = GetParam();
  UIChooseSellBuyWnd* dialog = Ask(c.window, c.setUp);
  ASSERT_NE(dialog, nullptr);
  const std::string asked = Shown(dialog);
  const UIStateRecords records = dialog->GetStateRecords();
  EXPECT_EQ(AcceptTagsOf(records), c.tags);
  Manager().CloseWindowById(c.window);
  Frame();
  auto* again = Open<UIChooseSellBuyWnd>(c.window);
  ASSERT_NE(again, nullptr);
  const std::string before = Shown(again);
  Restore(again, JoinStateRecords(records));
  EXPECT_EQ(Shown(again), c.restores ? asked : before);
  // The restored question's own block is the same as the one it came from.
  if (c.restores) {
    EXPECT_EQ(JoinStateRecords(again->GetStateRecords()), JoinStateRecords(records));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuestionRecords,
    testing::Values(
        QuestionRecordCase{"party", kAcceptParty, {56, 7001, "Wanderers", 0}, {21750, 21752, 21751}, true},
        QuestionRecordCase{"guild", kAcceptGuild, {73, 55, "Oak", 0}, {21800, 21802, 21801}, true},
        QuestionRecordCase{"alliance", kAcceptAlly, {74, 77, "Foo", 0}, {21650, 21652, 21651}, false},
        QuestionRecordCase{"marriage", kAcceptCouple, {90, 9, "Ivy", 0}, {21650, 21652, 21651}, false},
        QuestionRecordCase{"adoption", kAcceptBaby, {91, 9, "Ivy", 0}, {21500, 21502, 21501}, true},
        QuestionRecordCase{"adoption's second", kAcceptBaby2, {91, 167, nullptr, 0}, {21550, 21551}, false},
        QuestionRecordCase{"friend", kAcceptFriend, {95, 100, "Ivy", 200}, {21600, 21602, 21601}, true},
        QuestionRecordCase{"the sun's place", kAcceptPlace, {91, 10, nullptr, 0}, {21700, 21702, 21701}, true},
        QuestionRecordCase{"another place", kAcceptPlace, {91, 3, nullptr, 0}, {21700, 21702, 21701}, true},
        QuestionRecordCase{"bind", kAcceptYourItem, {91, 12, nullptr, 0x8000}, {21650, 21652, 21651}, false},
        QuestionRecordCase{"mix", kAcceptMix, {91, 4, nullptr, 0}, {21650, 21652, 21651}, false}));

}  // namespace
