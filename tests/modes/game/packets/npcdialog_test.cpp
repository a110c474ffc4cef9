// A non-player character's dialog, shops, one-shot windows, requests and results: what each packet
// tells which window (windows of the test's own behind the ids, made and closed by the manager),
// the dialog flag and partner, the texts cut at a character boundary and ended at a NUL, the shop
// lists and the chat lines of the results.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/messagenumbers.h"
#include "data/bartermarketitemmgr.h"
#include "modes/game/chatroomstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/npcdialogstate.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "serverpackets/mappackets.h"
#include "serverpackets/packetbytes.h"
#include "support/item_packet_fixture.h"
#include "support/window_makers.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/uiwindow.h"
#include "ui/windowids.h"
#include "windows/character/choosewarpwnd.h"
#include "windows/character/choosewnd.h"
#include "windows/character/saydialogwnd.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

constexpr uint32_t kTalkingNpc = 110001;
constexpr int kNpcShopStockMsg = 36;
constexpr int kNpcPartyInviteMsg = 56;
constexpr int kNpcCoupleProposalMsg = 90;
constexpr int kNpcJoinPartyWindow = 35;
constexpr int kNpcCoupleWindow = 104;

// One message a window of the test got; texts are copied where the message carries one.
struct HeardMessage {
  int window;
  int message;
  intptr_t a1;
  intptr_t a2;
  std::string text;
  bool operator==(const HeardMessage&) const = default;
};

struct HeardTextArg {
  int window, message, arg;  // arg 1 or 2: which value is the text
};
constexpr HeardTextArg kHeardTextArgs[] = {
    {kWindowIdSayDialog, kWndMsgDialogText, 1},
    {kWindowIdChoose, UIChooseWnd::kMsgAddOption, 1},
    {kWindowIdChooseWarp, UIChooseWarpWnd::kMsgAddDestination, 1},
    {kWindowIdNewChat, kWndMsgAddChatLine, 1},
    {kWindowIdNewChat, kWndMsgAddChatLine2, 1},
    {kNpcJoinPartyWindow, kNpcPartyInviteMsg, 2},
    {kNpcCoupleWindow, kNpcCoupleProposalMsg, 2},
};

class HearingWindow : public UIWindow {
 public:
  explicit HearingWindow(std::vector<HeardMessage>& log) : m_log(log) {}
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    HeardMessage h{GetId(), message, a1, a2, {}};
    for (const HeardTextArg& t : kHeardTextArgs) {
      if (t.window != h.window || t.message != message) continue;
      const intptr_t text = t.arg == 1 ? a1 : a2;
      h.text = text ? reinterpret_cast<const char*>(text) : "";
      (t.arg == 1 ? h.a1 : h.a2) = 0;
    }
    m_log.push_back(h);
    return 0;
  }

 private:
  std::vector<HeardMessage>& m_log;
};

constexpr int kHeardWindows[] = {kWindowIdNewChat,          kWindowIdSayDialog,     kWindowIdChoose,
                                 kWindowIdChooseWarp,       kWindowIdItemShop,      kWindowIdItemPurchase,
                                 kWindowIdItemSell,         kWindowIdChooseSellBuy, kWindowIdParaItemShop,
                                 kWindowIdParaItemPurchase, kWindowIdBartermarket,  kWindowIdBarterItemPurchase,
                                 kNpcJoinPartyWindow,       kNpcCoupleWindow,       kWindowIdMessenger};

class NpcDialogPackets : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    for (int id : kHeardWindows) makers.Set(id, [this] { return new HearingWindow(log); });
    UseTexts(kTexts);
  }
  void TearDown() override {
    for (int id : kHeardWindows) Windows().CloseWindowById(id);
    ClientInfo.ServiceType = savedService;
    ItemPacketTest::TearDown();
  }
  bool IsOpen(int id) { return Windows().FindWindowById(id) != nullptr; }
  std::vector<HeardMessage> HeardBy(int id) const {
    std::vector<HeardMessage> out;
    for (const HeardMessage& h : log) {
      if (h.window == id) out.push_back(h);
    }
    return out;
  }
  // The messages the window got, without the manager's own set-up and show messages.
  std::vector<int> MessagesOf(int id) const {
    std::vector<int> out;
    for (const HeardMessage& h : HeardBy(id)) {
      if (h.message != kWndMsgSetUp && h.message != kWndMsgChatShown) out.push_back(h.message);
    }
    return out;
  }
  // The last page the say window got.
  std::string PageText() const {
    std::string page = "<none>";
    for (const HeardMessage& h : HeardBy(kWindowIdSayDialog)) {
      if (h.message == kWndMsgDialogText) page = h.text;
    }
    return page;
  }
  static constexpr std::pair<int, const char*> kTexts[] = {
      {54, "deal done"}, {57, "deal failed"}, {77, "party made"}, {1387, "no party here"}, {217, "saved"}};
  kestest::ScopedWindowMakers makers;
  std::vector<HeardMessage> log;
  int32_t savedService = ClientInfo.ServiceType;
};

// ---- Pages ----

struct PageCase {
  const char* name;
  std::string sent;
  std::string shown;
};

class PageTexts : public NpcDialogPackets, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageTexts, ThePageReachesTheSayWindowWithThePartner) {
  const PageCase& c = GetParam();
  Feed(serverpackets::DialogTextPacket(kTalkingNpc, c.sent));
  EXPECT_EQ(GameModeNpcDialog(*mode).m_isNpcTalking, 1);
  EXPECT_EQ(GameModeNpcDialog(*mode).m_npcTalkPartnerId, kTalkingNpc);
  const std::vector<HeardMessage> heard = HeardBy(kWindowIdSayDialog);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(),
            (HeardMessage{kWindowIdSayDialog, kWndMsgDialogText, 0, static_cast<intptr_t>(kTalkingNpc), c.shown}));
}

// Two bytes of ASCII, then double-byte characters: a cut at the buffer's last byte would split one.
const std::string kNpcHangul = "\xB0\xA1";
std::string RepeatPiece(const std::string& piece, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += piece;
  return out;
}

INSTANTIATE_TEST_SUITE_P(NpcDialog, PageTexts,
                         ::testing::Values(PageCase{"plain", "[Guide Maren] Welcome.", "[Guide Maren] Welcome."},
                                           PageCase{"percent signs stay text", "100% %s %d", "100% %s %d"},
                                           PageCase{"a NUL ends the text", std::string("ab\0cd", 5), "ab"},
                                           PageCase{"empty", "", ""},
                                           PageCase{"long pages cut at a character boundary",
                                                    "ab" + RepeatPiece(kNpcHangul, 1500),
                                                    "ab" + RepeatPiece(kNpcHangul, 1023)}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

TEST_F(NpcDialogPackets, TheMultiLanguageServiceSetsACharsetPrefixBeforeThePage) {
  ClientInfo.ServiceType = kServiceGermany;
  Feed(serverpackets::DialogTextPacket(kTalkingNpc, "Hallo"));
  const std::string page = PageText();
  ASSERT_EQ(page.size(), 3 + 5u);
  EXPECT_EQ(page[0], '|');
  EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(page[1])) && std::isxdigit(static_cast<unsigned char>(page[2])));
  EXPECT_EQ(page.substr(3), "Hallo");
  // The prefix takes its three bytes from the page's buffer.
  Feed(serverpackets::DialogTextPacket(kTalkingNpc, std::string(3000, 'x')));
  EXPECT_EQ(PageText().size(), 2049u);
}

TEST_F(NpcDialogPackets, NextOpensTheSayWindowWithItsButton) {
  Feed(serverpackets::NextButtonPacket(kTalkingNpc));
  EXPECT_EQ(MessagesOf(kWindowIdSayDialog), std::vector<int>{UISayDialogWnd::kMsgOfferNext});
  EXPECT_EQ(GameModeNpcDialog(*mode).m_isNpcTalking, 1);
  EXPECT_EQ(GameModeNpcDialog(*mode).m_npcTalkPartnerId, kTalkingNpc);
}

TEST_F(NpcDialogPackets, CloseOffersTheButtonWhileTheSayWindowIsOpenElseEndsTheTalk) {
  Feed(serverpackets::DialogTextPacket(kTalkingNpc, "page"));
  log.clear();
  Feed(serverpackets::CloseButtonPacket(kTalkingNpc));
  EXPECT_EQ(MessagesOf(kWindowIdSayDialog),
            (std::vector<int>{UISayDialogWnd::kMsgWithdrawButton, UISayDialogWnd::kMsgOfferClose}));
  EXPECT_EQ(GameModeNpcDialog(*mode).m_isNpcTalking, 1) << "the talk goes on until the player closes";

  Windows().CloseWindowById(kWindowIdSayDialog);
  Feed(serverpackets::ChoiceMenuPacket(kTalkingNpc, "a"));
  ASSERT_TRUE(IsOpen(kWindowIdChoose));
  Feed(serverpackets::CloseButtonPacket(kTalkingNpc + 1));
  EXPECT_EQ(GameModeNpcDialog(*mode).m_isNpcTalking, 0);
  EXPECT_EQ(GameModeNpcDialog(*mode).m_npcTalkPartnerId, kTalkingNpc + 1);
  EXPECT_FALSE(IsOpen(kWindowIdSayDialog));
  EXPECT_FALSE(IsOpen(kWindowIdChoose));
}

// ---- Menus ----

struct MenuCase {
  const char* name;
  std::string menu;
  std::vector<std::string> options;
};

class MenuTexts : public NpcDialogPackets, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuTexts, EachNonEmptyPieceIsAnOptionThenThePartner) {
  const MenuCase& c = GetParam();
  Feed(serverpackets::ChoiceMenuPacket(kTalkingNpc, c.menu));
  std::vector<HeardMessage> expected;
  for (const std::string& option : c.options) {
    expected.push_back({kWindowIdChoose, UIChooseWnd::kMsgAddOption, 0, 0, option});
  }
  expected.push_back({kWindowIdChoose, UIChooseWnd::kMsgNpcId, static_cast<intptr_t>(kTalkingNpc), 0, {}});
  std::vector<HeardMessage> got;
  for (const HeardMessage& h : HeardBy(kWindowIdChoose)) {
    if (h.message != kWndMsgSetUp) got.push_back(h);
  }
  EXPECT_EQ(got, expected);
  EXPECT_EQ(GameModeNpcDialog(*mode).m_isNpcTalking, 1);
}

INSTANTIATE_TEST_SUITE_P(NpcDialog, MenuTexts,
                         ::testing::Values(MenuCase{"two", "a::b", {"a", "b"}},
                                           MenuCase{"one without separator", "Goodbye", {"Goodbye"}},
                                           MenuCase{"separators at the ends", ":x:", {"x"}},
                                           MenuCase{"only separators", ":::", {}},
                                           MenuCase{"a NUL ends the menu", std::string("a:b\0:c", 7), {"a", "b"}},
                                           MenuCase{"long menus cut at a character boundary",
                                                    "a:b" + RepeatPiece(kNpcHangul, 1500),
                                                    {"a", "b" + RepeatPiece(kNpcHangul, 1021)}}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

TEST_F(NpcDialogPackets, AMenuReplacesTheOpenOneAndWithdrawsTheSayWindowsButton) {
  Feed(serverpackets::DialogTextPacket(kTalkingNpc, "page"));
  Feed(serverpackets::ChoiceMenuPacket(kTalkingNpc, "old"));
  UIWindow* first = Windows().FindWindowById(kWindowIdChoose);
  log.clear();
  Feed(serverpackets::ChoiceMenuPacket(kTalkingNpc, "new"));
  EXPECT_NE(Windows().FindWindowById(kWindowIdChoose), first) << "closed and opened anew";
  EXPECT_EQ(MessagesOf(kWindowIdSayDialog), std::vector<int>{UISayDialogWnd::kMsgWithdrawButton});
}

// ---- Shops ----

Bytes NpcStock13(const std::vector<std::pair<int32_t, uint32_t>>& priceAndNumber) {
  Bytes p = kestest::Fixed(kPacketShopStock);
  Put16(p, 0);
  for (const auto& [price, number] : priceAndNumber) {
    Put32(p, static_cast<uint32_t>(price));
    Put32(p, static_cast<uint32_t>(price - 1));
    Put8(p, 0);
    Put32(p, number);
  }
  p.push_back(0x55);  // part of a record: not read
  return serverpackets::SetLength(p);
}

TEST_F(NpcDialogPackets, ShopStockFillsTheListAndOpensBothWindowsEvenWhenEmpty) {
  for (size_t count : {size_t{2}, size_t{0}}) {
    SCOPED_TRACE(count);
    log.clear();
    std::vector<std::pair<int32_t, uint32_t>> records{{50, 501}, {200, 502}};
    records.resize(count);
    Feed(NpcStock13(records));
    ASSERT_EQ(context->GetShopStockCount(), static_cast<int32_t>(count));
    for (size_t n = 0; n < count; ++n) {
      CItemRecord item;
      context->GetShopStockItemAt(item, static_cast<int>(n));
      EXPECT_EQ(item.GetItemNumber(), static_cast<int32_t>(records[n].second));
    }
    for (int id : {kWindowIdItemShop, kWindowIdItemPurchase}) {
      EXPECT_EQ(MessagesOf(id), (std::vector<int>{kNpcShopStockMsg, kWndMsgRefreshData})) << id;
    }
  }
}

TEST_F(NpcDialogPackets, SecondShopStockKeepsTheFirstValueAndATenthOfTheSecond) {
  Bytes p = kestest::Fixed(kPacketSecondShopStock);
  Put16(p, 0);
  Put32(p, 601);  // item number
  Put8(p, 0);
  Put32(p, 900);  // price
  Put32(p, 7);    // first value
  Put16(p, 25);   // second value
  Feed(serverpackets::SetLength(p));
  ASSERT_EQ(context->GetShopStockCount(), 1);
  CItemRecord item;
  context->GetShopStockItemAt(item, 0);
  EXPECT_EQ(item.GetItemNumber(), 601);
  EXPECT_EQ(item.m_count, 7);
  EXPECT_EQ(context->GetShopStockShortValueByNumber(item), 2);  // a copy leaves the list value out
  EXPECT_EQ(item.m_listValue1, 2);                              // the unit weight the purchase list sums
  EXPECT_EQ(MessagesOf(kWindowIdParaItemShop), (std::vector<int>{kNpcShopStockMsg, kWndMsgRefreshData}));
}

TEST_F(NpcDialogPackets, BarterStockTruncatesTheTenthsTowardZero) {
  InstanceCBarterMarketItemMgr()->Clear();
  Bytes p = kestest::Fixed(kPacketBarterStock);
  Put16(p, 0);
  for (int32_t weight : {-15, 27}) {
    Put32(p, 701);
    Put8(p, 0);
    for (int32_t v : {3, 702, 10, weight, 0}) Put32(p, static_cast<uint32_t>(v));
  }
  Feed(serverpackets::SetLength(p));
  const std::vector<BarterItemEntry>& items = InstanceCBarterMarketItemMgr()->GetMarketItems();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].weight, -1.0f);
  EXPECT_EQ(items[1].weight, 2.0f);
  EXPECT_EQ(MessagesOf(kWindowIdBarterItemPurchase), std::vector<int>{kWndMsgRefreshData});
  InstanceCBarterMarketItemMgr()->Clear();
}

TEST_F(NpcDialogPackets, TheDealResultShowsItsLineClearsTheListsAndClosesTheShop) {
  struct Case {
    uint8_t result;
    std::vector<std::string> lines;
  };
  for (const Case& c : {Case{0, {"deal done"}}, Case{1, {"deal failed"}}, Case{2, {}}}) {
    SCOPED_TRACE(static_cast<int>(c.result));
    Feed(NpcStock13({{50, 501}}));
    ASSERT_TRUE(IsOpen(kWindowIdItemShop));
    log.clear();
    Bytes p = kestest::Fixed(kPacketDealResult);
    Put8(p, c.result);
    Feed(p);
    std::vector<std::string> lines;
    for (const HeardMessage& h : HeardBy(kWindowIdNewChat)) {
      if (h.message == kWndMsgAddChatLine) lines.push_back(h.text);
    }
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(context->GetShopStockCount(), 0);
    EXPECT_FALSE(IsOpen(kWindowIdItemShop));
  }
}

// ---- One-shot windows, requests and results ----

TEST_F(NpcDialogPackets, WarpDestinationsOfferTheNamedOnesAndCancel) {
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> offered;
  };
  const Case cases[] = {
      {{"prontera", "", "geffen", ""}, {"prontera", "geffen", "cancel"}},
      {{"", "", "", ""}, {"cancel"}},
      {{std::string(16, 'm'), "", "", ""}, {std::string(16, 'm'), "cancel"}},  // a full field has no NUL
  };
  for (const Case& c : cases) {
    log.clear();
    Bytes p = kestest::Fixed(kPacketWarpDestinations);
    Put16(p, 27);
    for (const std::string& name : c.names) serverpackets::PutText(p, name, 16);
    Feed(p);
    std::vector<std::string> offered;
    bool skillFirst = false;
    for (const HeardMessage& h : HeardBy(kWindowIdChooseWarp)) {
      if (h.message == UIChooseWarpWnd::kMsgSkillId) skillFirst = offered.empty() && h.a1 == 27;
      if (h.message == UIChooseWarpWnd::kMsgAddDestination) offered.push_back(h.text);
    }
    EXPECT_TRUE(skillFirst);
    EXPECT_EQ(offered, c.offered);
  }
}

TEST_F(NpcDialogPackets, APartyInvitationKeepsTheNameWithinItsFieldAndStarsForbiddenWords) {
  InstanceCForbiddenWordFilter()->AddWord("zqxparty");
  struct Case {
    uint16_t id;
    std::string sent, kept;
  };
  const Case cases[] = {
      {kPacketPartyInvitation00FE, std::string(24, 'P'), std::string(24, 'P')},  // a full field has no NUL
      {kPacketPartyInvitation02C6, "our zqxparty", "our ********"},
      {kPacketPartyInvitation00FE, "100%s", "100%s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent);
    Bytes p = kestest::Fixed(c.id);
    Put32(p, 77);
    serverpackets::PutText(p, c.sent, 24);
    Feed(p);
    EXPECT_EQ(GameModeChatRooms(*mode).m_lastPartyInviteName, c.kept);
    const std::vector<HeardMessage> heard = HeardBy(kNpcJoinPartyWindow);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), (HeardMessage{kNpcJoinPartyWindow, kNpcPartyInviteMsg, 77, 0, c.kept}));
  }
}

TEST_F(NpcDialogPackets, ACoupleProposalKeepsBothIdsAndNamesTheSecond) {
  Bytes p = kestest::Fixed(kPacketCoupleProposal);
  Put32(p, 11);
  Put32(p, 22);
  serverpackets::PutText(p, "Romeo", 24);
  Feed(p);
  EXPECT_EQ(GameModeChatRooms(*mode).m_adoptRequesterIds[0], 11u);
  EXPECT_EQ(GameModeChatRooms(*mode).m_adoptRequesterIds[1], 22u);
  const std::vector<HeardMessage> heard = HeardBy(kNpcCoupleWindow);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), (HeardMessage{kNpcCoupleWindow, kNpcCoupleProposalMsg, 22, 0, "Romeo"}));
}

TEST_F(NpcDialogPackets, PartyAndWarpPointResultsShowTheirLines) {
  struct Case {
    uint16_t id;
    uint8_t result;
    std::vector<std::pair<int, std::string>> lines;  // message and text
    bool partyWindow;
  };
  const Case cases[] = {
      {kPacketPartyCreated, 0, {{kWndMsgAddChatLine, "party made"}}, true},
      {kPacketPartyCreated, 3, {{kWndMsgAddChatLine, "no party here"}}, false},
      {kPacketPartyCreated, 4, {}, false},
      {kPacketWarpPointSaved, 0, {{kWndMsgAddChatLine, "saved"}, {kWndMsgAddChatLine2, "saved"}}, false},
      {kPacketWarpPointSaved, 9, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.result));
    Windows().OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
    Windows().CloseWindowById(kWindowIdMessenger);
    log.clear();
    Bytes p = kestest::Fixed(c.id);
    Put8(p, c.result);
    Feed(p);
    std::vector<std::pair<int, std::string>> lines;
    for (const HeardMessage& h : HeardBy(kWindowIdNewChat)) {
      if (h.message == kWndMsgAddChatLine || h.message == kWndMsgAddChatLine2) lines.emplace_back(h.message, h.text);
    }
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(IsOpen(kWindowIdMessenger), c.partyWindow);
  }
}

// The text does not end in the lead byte of a character whose second byte was cut away.
bool EndsInWholeCharacter(const std::string& text) {
  const plat::CodePage& codePage = plat::ProcessCodePage();
  const char* const end = text.data() + text.size();
  for (const char* p = text.data(); p < end;) {
    const char* next = codePage.Next(p, end);
    if (next == end && next - p == 1 && codePage.IsLeadByte(static_cast<unsigned char>(*p))) return false;
    p = next;
  }
  return true;
}

// The fuzz target's seed of these ids (long and cut pages and menus, part records, every result)
// played as a stream: every text a window got fits its buffer and ends at a character boundary.
TEST_F(NpcDialogPackets, TheFuzzSeedsStreamKeepsEveryTextWithinItsBuffer) {
  std::ifstream in(std::string(KES_SOURCE_DIR) + "/tests/fuzz/seeds/gamepackets/npc_dialogs_shops_and_requests",
                   std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_GT(bytes.size(), 1u);
  InstanceCKesConnection()->PrependReceived(static_cast<int>(bytes.size() - 1), bytes.data() + 1);
  for (int pass = 0; pass < 4; ++pass) mode->DispatchPackets();
  EXPECT_EQ(InstanceCKesConnection()->ReceivedSize(), 0) << "every packet was read";
  size_t pages = 0, options = 0;
  for (const HeardMessage& h : log) {
    const bool page = h.window == kWindowIdSayDialog && h.message == kWndMsgDialogText;
    const bool option = h.window == kWindowIdChoose && h.message == UIChooseWnd::kMsgAddOption;
    if (!page && !option) continue;
    (page ? pages : options) += 1;
    EXPECT_LE(h.text.size(), page ? 2049u : 2046u);
    EXPECT_TRUE(EndsInWholeCharacter(h.text)) << "no character is cut";
    EXPECT_FALSE(option && h.text.empty());
  }
  EXPECT_GE(pages, 3u);
  EXPECT_GE(options, 3u);
  EXPECT_TRUE(GameModeNpcDialog(*mode).m_isNpcTalking == 0 || GameModeNpcDialog(*mode).m_isNpcTalking == 1);
}

// What the trace says, for whoever drives the client from outside: a window the first time it
// opens (with its place), the page, each option numbered as its answer counts it, the close.
TEST_F(NpcDialogPackets, TheTraceNamesTheWindowsOnceAndThePagesMenusAndClose) {
  const bool tracing = plat::TraceEnabled();
  plat::SetTraceEnabled(true);
  plat::LogCapture capture;
  Feed(serverpackets::DialogTextPacket(kTalkingNpc, "Hello"));
  Feed(serverpackets::NextButtonPacket(kTalkingNpc));  // the same window again: not opened anew
  Feed(serverpackets::ChoiceMenuPacket(kTalkingNpc, "a::b"));
  Windows().CloseWindowById(kWindowIdSayDialog);
  Feed(serverpackets::CloseButtonPacket(kTalkingNpc));
  plat::SetTraceEnabled(tracing);
  // The places of the windows are the table's; each follows its window's line, and each window
  // that closes says so.
  std::vector<std::string> traced;
  for (const plat::LogLine& line : capture.Lines()) {
    if (line.level != plat::LogLevel::kTrace || line.text.rfind("game: ", 0) != 0) continue;
    const size_t place = line.text.find(" at ");
    traced.push_back(place == std::string::npos ? line.text : line.text.substr(0, place) + " at");
  }
  const std::string npc = std::to_string(kTalkingNpc);
  const std::vector<std::string> expected = {
      "game: npc " + npc + " page Hello", "game: window 16 opened",         "game: window 16 at",
      "game: npc " + npc + " page next",  "game: window 17 opened",         "game: window 17 at",
      "game: npc " + npc + " menu 1 a",   "game: npc " + npc + " menu 2 b", "game: window 16 closed",
      "game: npc " + npc + " close",      "game: window 17 closed"};
  EXPECT_EQ(traced, expected);
}

}  // namespace
