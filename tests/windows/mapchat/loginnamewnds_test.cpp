// The two windows the character selection opens for its special services: the rename window's
// checks in their order with their messages and its request, and the integration choice's limit
// of nine characters and its request with the ids in slot order, zero-padded.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/lebytes.h"
#include "data/msgstringtable.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/editvariants.h"
#include "ui/forbiddenwordfilter.h"
#include "windows/character/dialog_fixture.h"
#include "windows/mapchat/changenamewnd.h"
#include "windows/mapchat/selcharforuserverwnd.h"

namespace {

CharacterRecord Record(uint32_t id, uint8_t slot, const char* name) {
  CharacterRecord r;
  r.charId = id;
  r.slot = slot;
  std::strncpy(r.name, name, sizeof(r.name) - 1);
  return r;
}

// ---- Rename ----

class RenameWindow : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    for (int id : kMessages) SetMsgStringForTest(id, ("msg " + std::to_string(id)).c_str());
    SetMsgStringForTest(UIChangeNameWnd::kMsgConfirm, "rename to %s?");
    InstanceCForbiddenWordFilter()->AddWord("ogre");
    records.push_back(Record(4242, 0, "Old"));
  }
  void TearDown() override {
    for (int id : kMessages) SetMsgStringForTest(id, nullptr);
    SetMsgStringForTest(UIChangeNameWnd::kMsgConfirm, nullptr);
    DialogWindowTest::TearDown();
  }
  // Types the name and presses OK; the edit's text afterwards.
  std::string TryName(const std::string& name) {
    std::string left;
    InMode([&] {
      auto* w = Open<UIChangeNameWnd>(kWindowIdChangeName);
      ASSERT_NE(w, nullptr);
      w->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&records[0]), 0, 0, 0);
      EXPECT_STREQ(w->GetEdit()->OwnText().c_str(), "Old");
      w->GetEdit()->SetText(name.c_str());
      w->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
      left = w->GetEdit()->OwnText();
      Manager().CloseWindowById(kWindowIdChangeName);
      Frame();
    });
    return left;
  }
  static constexpr int kMessages[] = {2812, 3334, 2018, 21, 20, 199, 531};
};

TEST_F(RenameWindow, EachCheckStopsWithItsMessageInTheirOrder) {
  struct Case {
    const char* name;
    std::string text;
    int service;
    std::vector<std::string> boxes;
    bool emptied;
  };
  const std::string wide12 = std::string(12 * 2, '\xB0');  // twelve double-byte characters: width 24
  const Case cases[] = {
      {"link tag", "a<ITEML>b\nc", kServiceKorea, {"msg 2812"}, true},
      {"line feed", "ab\ncdef", kServiceAmerica, {"msg 3334"}, true},
      {"not ascii in america", "ab\xB0\xA1", kServiceAmerica, {"msg 2018"}, true},
      {"too short", "abc", kServiceKorea, {"msg 21"}, false},
      {"forbidden", "big ogre", kServiceKorea, {"msg 20"}, false},
      {"forbidden and blank", "ogre ", kServiceKorea, {"msg 20", "msg 199"}, false},
      {"edge blank", " abcd", kServiceKorea, {"msg 199"}, false},
      {"24 bytes", std::string(24, 'a'), kServiceKorea, {"msg 531"}, true},
      {"width 24", wide12.substr(0, 22), kServiceKorea, {"rename to " + wide12.substr(0, 22) + "?"}, false},
      {"width 24 in double bytes", wide12, kServiceKorea, {"msg 531"}, true},
      {"the maker", "xHalVorNx", kServiceKorea, {}, false},
      {"a gm bracket at 2", "ab[GMx", kServiceKorea, {}, false},
      {"a gm bracket at 3", "abc[gm", kServiceKorea, {"rename to abc[gm?"}, false},
      {"23 bytes", std::string(23, 'b'), kServiceKorea, {"rename to " + std::string(23, 'b') + "?"}, false},
  };
  boxAnswer = kBtnNo;  // no sends nothing
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClientInfo.ServiceType = c.service;
    boxes.clear();
    const std::string left = TryName(c.text);
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(left.empty(), c.emptied);
  }
  EXPECT_TRUE(sent.empty());
}

TEST_F(RenameWindow, YesSendsTheIdAndTheNameInItsFieldAndRemembersThem) {
  boxAnswer = kBtnYes;
  TryName("Newname");
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<uint8_t>& p = sent[0];
  ASSERT_EQ(p.size(), 30u);
  EXPECT_EQ(LoadLE16(p.data()), 0x08FC);
  EXPECT_EQ(LoadLE32(p.data() + 2), 4242u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(p.data() + 6)), "Newname");
  for (size_t i = 6 + 7; i < p.size(); ++i) EXPECT_EQ(p[i], 0) << i;
  EXPECT_EQ(context->m_login.pendingRenameId, 4242u);
  EXPECT_STREQ(context->m_login.pendingRenameName, "Newname");
}

// ---- The integration choice ----

class IntegrationChoice : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    for (int id : {UISelCharForUServerWnd::kMsgTooMany, UISelCharForUServerWnd::kMsgConfirm,
                   UISelCharForUServerWnd::kMsgNoneChosen})
      SetMsgStringForTest(id, ("msg " + std::to_string(id)).c_str());
    context->m_accountId = 777;
  }
  void TearDown() override {
    for (int id : {UISelCharForUServerWnd::kMsgTooMany, UISelCharForUServerWnd::kMsgConfirm,
                   UISelCharForUServerWnd::kMsgNoneChosen})
      SetMsgStringForTest(id, nullptr);
    DialogWindowTest::TearDown();
  }
  void Characters(int count) {
    context->m_login.specialListCount = count;
    for (int i = 0; i < count; ++i) {
      records.push_back(Record(1000 + static_cast<uint32_t>(i), static_cast<uint8_t>(i), "c"));
    }
  }
};

TEST_F(IntegrationChoice, ManyCharactersMakeAWiderWindowOfNineColumns) {
  for (int count : {12, 15}) {
    records.clear();
    Characters(count);
    InMode([&] {
      auto* w = Open<UISelCharForUServerWnd>(kWindowIdSelCharForUServer);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->GetWidth(), count == 12 ? 540 : 783);
      const int columns = count == 12 ? 6 : 9;
      UICheckBox* last = w->GetCheckBox(count - 1);
      EXPECT_EQ(last->GetX(), ((count - 1) % columns) * 81 + 63);
      EXPECT_EQ(last->GetY(), ((count - 1) / columns) * 149 + 77);
      Manager().CloseWindowById(kWindowIdSelCharForUServer);
      Frame();
    });
  }
}

TEST_F(IntegrationChoice, ATenthCheckIsRefusedAndNineIdsGoInSlotOrder) {
  Characters(12);
  InMode([&] {
    auto* w = Open<UISelCharForUServerWnd>(kWindowIdSelCharForUServer);
    ASSERT_NE(w, nullptr);
    for (int slot : {11, 0, 3, 4, 5, 6, 7, 8, 9, 10}) w->GetCheckBox(slot)->SetCheck(1);
    EXPECT_EQ(w->GetCheckedCount(), 9);
    EXPECT_EQ(w->GetCheckBox(10)->IsChecked(), 0);
    Command(w, kBtnOk);
  });
  EXPECT_EQ(boxes, (std::vector<std::string>{"msg 1212", "msg 1211"}));
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<uint8_t>& p = sent[0];
  ASSERT_EQ(p.size(), 46u);
  EXPECT_EQ(LoadLE16(p.data()), 0x028C);
  EXPECT_EQ(LoadLE32(p.data() + 2), 777u);
  EXPECT_EQ(LoadLE32(p.data() + 6), 9u);
  std::vector<uint32_t> ids;
  for (int i = 0; i < 9; ++i) ids.push_back(LoadLE32(p.data() + 10 + 4 * i));
  EXPECT_EQ(ids, (std::vector<uint32_t>{1000, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1011}));
}

TEST_F(IntegrationChoice, ThreeChosenArePaddedWithZerosAndNoneChosenAsksAgain) {
  Characters(6);
  InMode([&] {
    auto* w = Open<UISelCharForUServerWnd>(kWindowIdSelCharForUServer);
    ASSERT_NE(w, nullptr);
    Command(w, kBtnOk);  // nothing checked
    EXPECT_EQ(Manager().FindWindowById(kWindowIdSelCharForUServer), w);
    for (int slot : {5, 1, 2}) w->GetCheckBox(slot)->SetCheck(1);
    Command(w, kBtnOk);
  });
  EXPECT_EQ(boxes, (std::vector<std::string>{"msg 1211", "msg 1217", "msg 1211"}));
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<uint8_t>& p = sent[0];
  ASSERT_EQ(p.size(), 46u);
  EXPECT_EQ(LoadLE32(p.data() + 6), 3u);
  std::vector<uint32_t> ids;
  for (int i = 0; i < 9; ++i) ids.push_back(LoadLE32(p.data() + 10 + 4 * i));
  EXPECT_EQ(ids, (std::vector<uint32_t>{1001, 1002, 1005, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
