// Windows that open by themselves: an unasked one leaves the keys where the person has them unless it
// is modal, one in answer to the person takes them; each is placed apart from the open windows.
#include <gtest/gtest.h>

#include "support/ui_harness.h"
#include "ui/selfopening.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "ui/windowplacement.h"

namespace {

using Keys = SelfOpening::Keys;

class SelfOpen : public kestest::UiHarness {
 protected:
  // A box of the size at the place with a field that asks for the keys as it is made (as a
  // whisper window's line does), made inside a SelfOpening of the kind; modal when asked.
  kestest::FakeWindow* OpenBox(Keys keys, int x, int y, bool modal = false) {
    SelfOpening opening(Manager(), keys);
    kestest::FakeWindow* box = AddWindow("box", x, y, 280, 120);
    box->SetShow(1);
    field = AddChild(box, "field", 10, 90, 200, 16);
    field->canFocus = true;
    if (modal) Manager().BeginModal(box);
    Manager().SetFocus(field);
    return box;
  }
  kestest::FakeWindow* field = nullptr;
};

TEST_F(SelfOpen, WhereTheKeysGo) {
  struct Case {
    const char* name;
    Keys keys;
    bool modal;
    bool fieldTakesThem;
  };
  for (const Case& c : {Case{"unasked", Keys::kLeft, false, false}, Case{"unasked modal", Keys::kLeft, true, true},
                        Case{"in answer", Keys::kTaken, false, true}}) {
    SCOPED_TRACE(c.name);
    kestest::FakeWindow* line = AddWindow("line", 0, 500, 300, 20);
    line->canFocus = true;
    Manager().SetFocus(line);
    OpenBox(c.keys, 300, 200, c.modal);
    EXPECT_EQ(Manager().GetFocus(), c.fieldTakesThem ? static_cast<UIWindow*>(field) : line);
    Manager().EndModal();
    // Outside the opening the person's click or key gives the keys as always.
    Manager().SetFocus(line);
    EXPECT_EQ(Manager().GetFocus(), line);
    Manager().RemoveAllWindows();
  }
}

TEST_F(SelfOpen, TheNewWindowIsPlacedApartAndTraced) {
  kestest::FakeWindow* basic = AddWindow("basic", 250, 150, 300, 200);
  basic->SetShow(1);
  basic->SetId(kWindowIdBasicInfo);
  // A window of no id goes with the world (a sign over an actor): the box may cover it.
  kestest::FakeWindow* sign = AddWindow("sign", 260, 350, 140, 34);
  sign->SetShow(1);
  kestest::FakeWindow* box = OpenBox(Keys::kLeft, 260, 240);
  const PlaceRect got{box->GetX(), box->GetY(), box->GetWidth(), box->GetHeight()};
  EXPECT_FALSE(RectsOverlap(got, {250, 150, 300, 200}));
  // The nearest free place: straight under the open window.
  EXPECT_EQ(got, (PlaceRect{260, 350, 280, 120}));
  // A hidden window is not kept clear of.
  basic->SetShow(0);
  kestest::FakeWindow* second = OpenBox(Keys::kLeft, 260, 200);
  EXPECT_EQ(second->GetY(), 200);
}

}  // namespace
