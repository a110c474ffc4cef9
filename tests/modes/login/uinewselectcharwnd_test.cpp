// The character selection window over a login mode whose records the test gives: pages and labels,
// the remembered slot, keyboard moves, the right-press choices, the start and delete refusals, the
// requests it sends itself, and records that stop the client.
#include <gtest/gtest.h>

#include <cstring>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/config/clientinfodefaults.h"
#include "core/shell/loginmessageids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "data/msgstringtable.h"
#include "modes/login/loginmode.h"
#include "modes/login/uinewselectcharwnd.h"
#include "platform/registry.h"
#include "support/login_window_fixture.h"
#include "ui/controls/uislotbuttons.h"
#include "ui/controls/uistatictext.h"
#include "ui/windowids.h"

namespace {

using kestest::RecordingLoginMode;

class SelectCharWndTest : public kestest::LoginWindowTest {
 protected:
  // Sets the slot information reply's counts.
  void Slots(int32_t normal, int32_t premium, int32_t billing, int32_t open, int32_t creatable) {
    LoginContextValues& login = context->m_login;
    login.normalSlots = normal;
    login.premiumSlots = premium;
    login.billingSlots = billing;
    login.openSlots = open;
    login.creatableSlots = creatable;
  }

  // Runs the body over the window, opened inside a login mode; setUp fills the mode's records before
  // the window opens.
  void Run(const std::function<void(RecordingLoginMode&)>& setUp,
           const std::function<void(UINewSelectCharWnd*, RecordingLoginMode&)>& body) {
    kestest::RunInLoginMode([&](RecordingLoginMode& mode) {
      setUp(mode);
      context->m_login.charCount = mode.m_charCount;
      UINewSelectCharWnd* w = OpenPlaced();
      ASSERT_NE(w, nullptr);
      body(w, mode);
    });
  }

  // Opens the window through the window manager, placed at the screen's corner for clicks.
  UINewSelectCharWnd* OpenPlaced() {
    auto* w = dynamic_cast<UINewSelectCharWnd*>(Manager().CreateWindowById(kWindowIdNewSelectChar));
    if (w) {
      w->SetPacketSender([this](const std::vector<uint8_t>& p) { sent.push_back(p); });
      w->UIWindow::Move(0, 0);
      Frame();
    }
    return w;
  }

  // The screen point inside slot j of the page.
  static std::pair<int, int> SlotPoint(int j) { return {(j % 5) * 157 + 60, (j / 5) * 195 + 100}; }

  // The pointer goes to slot j of the page and presses the right button there.
  void PressRightOn(int j) {
    const auto [x, y] = SlotPoint(j);
    MoveTo(x, y);
    Frame();
    PressRight();
    Frame();
  }

  // A whole right click on slot j: pressed and released.
  void RightClickOn(int j) {
    PressRightOn(j);
    ReleaseRight();
    Frame();
  }

  // The window's command of the id, with its first value.
  static void Command(UINewSelectCharWnd* w, int32_t id, intptr_t value = 0) {
    w->HandleMessage(nullptr, kWndMsgCommand, id, value, 0, 0);
  }

  DWORD CurSlot() {
    DWORD value = 0xFFFFFFFF;
    plat::CRegistryStore::Instance().GetDword(HKEY_LOCAL_MACHINE, clientdefaults::kClientRegistryKey, "CURSLOT", value);
    return value;
  }

  std::vector<std::vector<uint8_t>> sent;
};

TEST_F(SelectCharWndTest, PremiumLabelsAndLockedSlotsOfOnePage) {
  Slots(9, 3, 0, 12, 12);
  Run([](RecordingLoginMode&) {},
      [&](UINewSelectCharWnd* w, RecordingLoginMode&) {
        EXPECT_EQ(w->Paging().pages, 1);
        EXPECT_EQ(w->PageText()->m_fullText, "1 / 1");
        w->Invalidate();
        Frame();
        std::vector<int> labelled;
        for (const auto& label : w->DrawnLabels()) labelled.push_back((label.x - 136) / 163);
        EXPECT_EQ(labelled, (std::vector<int>{9, 10, 11}));
        for (int j = 0; j < 15; ++j) EXPECT_EQ(w->SlotButton(j)->m_disabled, j >= 12 ? 1 : 0) << "slot " << j;
      });
}

// The premium slots follow the normal ones and the billing slots the premium ones; the slots past
// them have no label.
struct ServiceLabelCase {
  int32_t normal, premium, billing, open;
  std::vector<const char*> labels;  // of slots 0, 1, ...
};

class SelectCharServiceLabelTest : public SelectCharWndTest, public testing::WithParamInterface<ServiceLabelCase> {};

TEST_P(SelectCharServiceLabelTest, LabelsFollowTheSlotCounts) {
  const ServiceLabelCase& c = GetParam();
  Slots(c.normal, c.premium, c.billing, c.open, c.open);
  Run([](RecordingLoginMode&) {},
      [&](UINewSelectCharWnd* w, RecordingLoginMode&) {
        for (size_t slot = 0; slot < c.labels.size(); ++slot)
          EXPECT_STREQ(w->ServiceLabelOf(static_cast<int>(slot)), c.labels[slot]) << slot;
      });
}

constexpr const char* kPremium = "Premium ";
constexpr const char* kBilling = "Billing ";

INSTANTIATE_TEST_SUITE_P(
    Counts, SelectCharServiceLabelTest,
    testing::Values(ServiceLabelCase{9,
                                     3,
                                     0,
                                     12,
                                     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      kPremium, kPremium, kPremium, nullptr, nullptr, nullptr}},
                    ServiceLabelCase{2, 1, 2, 5, {nullptr, nullptr, kPremium, kBilling, kBilling, nullptr}}));

TEST_F(SelectCharWndTest, RememberedSlotOnAMissingPageStartsOnTheFirstPage) {
  Slots(30, 0, 0, 30, 30);
  plat::CRegistryStore::Instance().SetDword(HKEY_LOCAL_MACHINE, clientdefaults::kClientRegistryKey, "CURSLOT", 40);
  Run([](RecordingLoginMode&) {},
      [&](UINewSelectCharWnd* w, RecordingLoginMode&) {
        EXPECT_EQ(w->Paging().pages, 2);
        EXPECT_EQ(w->Paging().page, 0);
        EXPECT_EQ(w->Paging().index, 10);
        EXPECT_EQ(context->m_login.selectedSlot, 10);
        EXPECT_EQ(w->SlotButton(10)->m_selected, 1);
        EXPECT_EQ(w->SlotButton(0)->m_selected, 0);
      });
}

TEST_F(SelectCharWndTest, KeyboardMovesTurnPagesAndRememberTheSlot) {
  Slots(30, 0, 0, 30, 30);
  plat::CRegistryStore::Instance().SetDword(HKEY_LOCAL_MACHINE, clientdefaults::kClientRegistryKey, "CURSLOT", 12);
  Run([](RecordingLoginMode& mode) { mode.Add(7, 17, "Dana"); },
      [&](UINewSelectCharWnd* w, RecordingLoginMode&) {
        KeyDown(VK_DOWN);
        Frame();
        EXPECT_EQ(w->Paging().page, 1);
        EXPECT_EQ(w->Paging().index, 2);
        EXPECT_EQ(CurSlot(), 17u);
        EXPECT_EQ(context->m_login.selectedSlot, 17);
        EXPECT_EQ(w->PageText()->m_fullText, "2 / 2");
        EXPECT_EQ(w->NameText(2)->m_fullText, "Dana");
        EXPECT_EQ(w->SlotButton(2)->m_slotStyle, UISlotBmpButton::kStyleCharacter);
        // The page's one character is drawn, again in every frame.
        Frame();
        EXPECT_EQ(w->CharactersDrawn(), 1);
        Frame();
        EXPECT_EQ(w->CharactersDrawn(), 1);
        // To the last slot of the last page; a further move right changes nothing.
        for (int i = 0; i < 12; ++i) KeyDown(VK_RIGHT);
        Frame();
        EXPECT_EQ(w->Paging().index, 14);
        KeyDown(VK_RIGHT);
        Frame();
        EXPECT_EQ(w->Paging().page, 1);
        EXPECT_EQ(w->Paging().index, 14);
        EXPECT_EQ(CurSlot(), 29u);
        // Up from the first row of page 1 goes back to page 0.
        KeyDown(VK_UP);
        KeyDown(VK_UP);
        KeyDown(VK_UP);
        Frame();
        EXPECT_EQ(w->Paging().page, 0);
        EXPECT_EQ(w->Paging().index, 14);
      });
}

TEST_F(SelectCharWndTest, RightPressQueuesMoveAndRenameChoices) {
  Slots(5, 0, 0, 5, 5);
  Run(
      [](RecordingLoginMode& mode) {
        CharacterRecord& a = mode.Add(11, 0, "Ann");
        a.moveAllowance = 2;
        a.renameAllowance = 1;
        mode.Add(12, 1, "Ben").moveAllowance = 1;
      },
      [&](UINewSelectCharWnd* w, RecordingLoginMode& mode) {
        RightClickOn(0);
        EXPECT_EQ(mode.m_pendingListCommands, (std::vector<int32_t>{'-', '/'}));
        EXPECT_TRUE(screens.Has("open 18"));
        // The choice "reserve a move" comes back as command 415; then a right press on slot 1.
        Command(w, UINewSelectCharWnd::kIdReserveMove);
        EXPECT_EQ(w->MoveSource(), 0);
        RightClickOn(1);
        EXPECT_EQ(mode.m_pendingListCommands, (std::vector<int32_t>{'.', '-'}));
        // The move source itself offers no move.
        PressRightOn(0);
        EXPECT_EQ(mode.m_pendingListCommands, (std::vector<int32_t>{'/'}));
      });
}

TEST_F(SelectCharWndTest, MoveSendsSourceTargetAndTheSourcesAllowance) {
  Slots(5, 0, 0, 5, 5);
  Run([](RecordingLoginMode& mode) { mode.Add(11, 0, "Ann").moveAllowance = 0x10003; },
      [&](UINewSelectCharWnd* w, RecordingLoginMode&) {
        Command(w, UINewSelectCharWnd::kIdReserveMove);
        KeyDown(VK_RIGHT);
        KeyDown(VK_RIGHT);
        Frame();
        ASSERT_EQ(w->Paging().index, 2);
        screens.answers = {kBtnNo};
        Command(w, UINewSelectCharWnd::kIdMoveHere);
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(w->MoveSource(), -1);  // a refused move forgets its source too
        Command(w, UINewSelectCharWnd::kIdReserveMove);
        EXPECT_EQ(w->MoveSource(), 2);  // slot 2 is empty: the move there finds no record
        Command(w, UINewSelectCharWnd::kIdMoveHere);
        EXPECT_TRUE(sent.empty());
        KeyDown(VK_LEFT);
        KeyDown(VK_LEFT);
        Frame();
        Command(w, UINewSelectCharWnd::kIdReserveMove);
        KeyDown(VK_RIGHT);
        KeyDown(VK_RIGHT);
        KeyDown(VK_RIGHT);
        Frame();
        Command(w, UINewSelectCharWnd::kIdMoveHere);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], (std::vector<uint8_t>{0xD4, 0x08, 0x00, 0x00, 0x03, 0x00, 0x03, 0x00}));
        EXPECT_EQ(screens.boxes.size(), 3u);
      });
}

TEST_F(SelectCharWndTest, JobThatDoesNotFitTheSexQuitsWithABox) {
  Slots(3, 0, 0, 3, 3);
  SetMsgStringForTest(2420, "slot %d error %d");
  Run(
      [](RecordingLoginMode& mode) {
        mode.Add(11, 0, "Ann");
        CharacterRecord& b = mode.Add(12, 1, "Bea");
        b.job = 4021;
        b.sex = 1;
      },
      [&](UINewSelectCharWnd*, RecordingLoginMode& mode) {
        ASSERT_EQ(screens.boxes.size(), 1u);
        EXPECT_EQ(screens.boxes[0].text, "slot 1 error 40001");
        EXPECT_EQ(mode.messages, (std::vector<std::pair<int, intptr_t>>{{kModeMsgQuit, 0}}));
        // The half-built window takes no commands.
        KeyDown(VK_RETURN);
        Frame();
        EXPECT_EQ(mode.messages.size(), 1u);
      });
}

TEST_F(SelectCharWndTest, AccountSexStandsForSex99InTheJobCheck) {
  Slots(3, 0, 0, 3, 3);
  context->m_login.accountSex = 0;
  Run(
      [](RecordingLoginMode& mode) {
        CharacterRecord& a = mode.Add(11, 0, "Ann");
        a.job = 4021;
        a.sex = 99;
      },
      [&](UINewSelectCharWnd*, RecordingLoginMode& mode) {
        EXPECT_TRUE(screens.boxes.empty());
        EXPECT_TRUE(mode.messages.empty());
        EXPECT_EQ(mode.m_chars[0].sex, 0);
      });
}

TEST_F(SelectCharWndTest, BlockedCharacterCanNeitherStartNorBeDeleted) {
  Slots(3, 0, 0, 3, 3);
  SetMsgStringForTest(823, "blocked until %s");
  context->m_login.restricted[0].charId = 11;
  CopyTextField(context->m_login.restricted[0].text, sizeof(context->m_login.restricted[0].text), "2027-01-01");
  context->m_login.restrictedCount = 1;
  Run([](RecordingLoginMode& mode) { mode.Add(11, 0, "Ann"); },
      [&](UINewSelectCharWnd* w, RecordingLoginMode& mode) {
        KeyDown(VK_RETURN);
        Frame();
        ASSERT_EQ(screens.boxes.size(), 1u);
        EXPECT_EQ(screens.boxes[0].text, "blocked until 2027-01-01");
        EXPECT_FALSE(w->IsBusy());
        Command(w, UINewSelectCharWnd::kIdDelete);
        ASSERT_EQ(screens.boxes.size(), 2u);
        EXPECT_EQ(screens.boxes[1].text, "blocked until 2027-01-01");
        EXPECT_TRUE(mode.messages.empty());
        EXPECT_TRUE(sent.empty());
        EXPECT_FALSE(screens.Has("email box"));
      });
}

TEST_F(SelectCharWndTest, StartSelectsTheCharacterOrOpensTheCreation) {
  Slots(3, 0, 0, 3, 3);
  Run(
      [&](RecordingLoginMode& mode) {
        CharacterRecord& a = mode.Add(11, 0, "Ann");
        a.sex = 99;
        mode.Add(12, 1, "Ben").deleteTime = 5;
        context->m_login.accountSex = 1;
      },
      [&](UINewSelectCharWnd* w, RecordingLoginMode& mode) {
        KeyDown(VK_RETURN);
        Frame();
        EXPECT_TRUE(mode.Received(kModeMsgButton, kLoginCmdSelectCharacter));
        EXPECT_EQ(context->GetCharacterName(), "Ann");
        EXPECT_EQ(context->GetSex(), 1);
        EXPECT_TRUE(w->IsBusy());
        mode.messages.clear();
        // A character about to be deleted does not start.
        Command(w, UINewSelectCharWnd::kIdCreate, 1);
        KeyDown(VK_RETURN);
        Frame();
        EXPECT_TRUE(mode.messages.empty());
        // An empty slot opens the creation window in place of this one.
        Command(w, UINewSelectCharWnd::kIdCreate, 2);
        EXPECT_EQ(w->Paging().index, 2);
        EXPECT_TRUE(screens.Has("open 278"));
      });
}

TEST_F(SelectCharWndTest, DeleteAsksThenTakesTheAddressThenTellsTheMode) {
  Slots(3, 0, 0, 3, 3);
  Run([](RecordingLoginMode& mode) { mode.Add(11, 0, "Ann"); },
      [&](UINewSelectCharWnd* w, RecordingLoginMode& mode) {
        screens.answers = {kBtnNo, kBtnYes, kBtnYes};
        screens.emailAnswers = {kBtnCancel};
        Command(w, UINewSelectCharWnd::kIdDelete);  // no
        EXPECT_FALSE(screens.Has("email box"));
        Command(w, UINewSelectCharWnd::kIdDelete);  // no address
        EXPECT_TRUE(screens.Has("email box"));
        EXPECT_TRUE(mode.messages.empty());
        Command(w, UINewSelectCharWnd::kIdDelete);
        EXPECT_EQ(mode.messages, (std::vector<std::pair<int, intptr_t>>{{kModeMsgButton, kLoginCmdDeleteCharacter}}));
        EXPECT_FALSE(w->IsBusy());
        EXPECT_EQ(screens.boxes.size(), 3u);
      });
}

TEST_F(SelectCharWndTest, ReservationsGoOutWithTheCharacterId) {
  Slots(3, 0, 0, 3, 3);
  Run([](RecordingLoginMode& mode) { mode.Add(0x01020304, 0, "Ann").deleteTime = 0; },
      [&](UINewSelectCharWnd* w, RecordingLoginMode&) {
        EXPECT_EQ(w->ReserveButton()->m_disabled, 0);
        EXPECT_EQ(w->CancelButton()->GetShow(), 0);
        Command(w, UINewSelectCharWnd::kIdReserveDeletion);
        Command(w, UINewSelectCharWnd::kIdCancelDeletion);
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x27, 0x08, 0x04, 0x03, 0x02, 0x01}));
        EXPECT_EQ(sent[1], (std::vector<uint8_t>{0x2B, 0x08, 0x04, 0x03, 0x02, 0x01}));
        // An empty slot reserves nothing.
        KeyDown(VK_RIGHT);
        Frame();
        Command(w, UINewSelectCharWnd::kIdReserveDeletion);
        Command(w, UINewSelectCharWnd::kIdCancelDeletion);
        EXPECT_EQ(sent.size(), 2u);
        EXPECT_EQ(w->ReserveButton()->m_disabled, 1);
      });
}

TEST_F(SelectCharWndTest, InfoPanelShowsTheSelectedCharacter) {
  Slots(3, 0, 0, 3, 3);
  Run(
      [](RecordingLoginMode& mode) {
        CharacterRecord& a = mode.Add(11, 0, "Ann");
        a.status11 = 42;
        a.exp = 1234567890123ULL;
        a.hp = 300;
        a.sp = 25;
        for (int i = 0; i < 6; ++i) a.stats[i] = static_cast<uint8_t>(10 + i);
      },
      [&](UINewSelectCharWnd* w, RecordingLoginMode&) {
        EXPECT_EQ(w->InfoText(1)->m_fullText, "42");
        EXPECT_EQ(w->InfoText(2)->m_fullText, "1234567890123");
        EXPECT_EQ(w->InfoText(3)->m_fullText, "300");
        EXPECT_EQ(w->InfoText(4)->m_fullText, "25");
        EXPECT_EQ(w->InfoText(10)->m_fullText, "15");
        EXPECT_EQ(w->StartButton()->m_disabled, 0);
        KeyDown(VK_RIGHT);
        Frame();
        EXPECT_EQ(w->InfoText(1)->m_fullText, "");
        EXPECT_EQ(w->StartButton()->m_disabled, 1);
      });
}

TEST_F(SelectCharWndTest, RenameOpensTheRenameWindowAndTakesTheNewName) {
  Slots(3, 0, 0, 3, 3);
  Run([](RecordingLoginMode& mode) { mode.Add(11, 0, "Ann"); },
      [&](UINewSelectCharWnd* w, RecordingLoginMode& mode) {
        Command(w, UINewSelectCharWnd::kIdRename);
        EXPECT_TRUE(screens.Has("open 128"));
        const std::string setUp = "msg 128 34 " + std::to_string(reinterpret_cast<intptr_t>(&mode.m_chars[0])) + " 0";
        EXPECT_TRUE(screens.Has(setUp)) << setUp;
        // Another character's rename result leaves the name alone.
        LoginContextValues& login = context->m_login;
        login.pendingRenameId = 12;
        CopyTextField(login.pendingRenameName, sizeof(login.pendingRenameName), "Other");
        Command(w, UINewSelectCharWnd::kIdRenameDone);
        EXPECT_STREQ(mode.m_chars[0].name, "Ann");
        login.pendingRenameId = 11;
        CopyTextField(login.pendingRenameName, sizeof(login.pendingRenameName), "Annabel");
        Command(w, UINewSelectCharWnd::kIdRenameDone);
        EXPECT_STREQ(mode.m_chars[0].name, "Annabel");
        EXPECT_EQ(w->NameText(0)->m_fullText, "Annabel");
      });
}

// A character's name stands under its slot, centred on the slot's name column by its width in the
// 12-pixel font, a short name as well as a long one; a rename centres the new name again.
TEST_F(SelectCharWndTest, NamesStandCentredUnderTheirSlots) {
  struct Case {
    int slot;
    const char* name;
  };
  const Case cases[] = {{0, "Al"}, {7, "Newcomer"}, {13, "Wendeline Ashworth"}};
  Slots(15, 0, 0, 15, 15);
  Run(
      [&](RecordingLoginMode& mode) {
        for (const Case& c : cases) mode.Add(static_cast<uint32_t>(100 + c.slot), static_cast<uint8_t>(c.slot), c.name);
      },
      [&](UINewSelectCharWnd* w, RecordingLoginMode&) {
        auto expectCentred = [w](int slot, const char* name) {
          SCOPED_TRACE(name);
          const int width = w->GetTextWidth(name, static_cast<int>(std::strlen(name)), 0, 12, 0);
          ASSERT_GT(width, 0);
          EXPECT_EQ(w->NameText(slot)->GetX(), slot % 5 * 157 + 88 - width / 2);
          EXPECT_EQ(w->NameText(slot)->GetY(), slot / 5 * 195 + 189);
        };
        for (const Case& c : cases) expectCentred(c.slot, c.name);
        // Slot 0 is selected; its new name is centred again.
        LoginContextValues& login = context->m_login;
        login.pendingRenameId = 100;
        CopyTextField(login.pendingRenameName, sizeof(login.pendingRenameName), "Alexandrina");
        Command(w, UINewSelectCharWnd::kIdRenameDone);
        expectCentred(0, "Alexandrina");
      });
}

TEST_F(SelectCharWndTest, SlotNumbersFromTheServerBeyondTheCountsStayInRange) {
  Slots(1000000, -4, 7, 2000000, 2000000);
  Run([](RecordingLoginMode& mode) { mode.Add(11, 255, "Far"); },
      [&](UINewSelectCharWnd* w, RecordingLoginMode&) {
        EXPECT_LE(w->Paging().slotCount, 256);
        EXPECT_FALSE(w->IsSlotEmpty(255));
        for (int i = 0; i < 30; ++i) KeyDown(VK_DOWN);
        for (int i = 0; i < 20; ++i) KeyDown(VK_RIGHT);
        Frame();
        EXPECT_LT(w->Paging().Selected(), 256);
        EXPECT_EQ(context->m_login.selectedSlot, w->Paging().Selected());
      });
}

}  // namespace
