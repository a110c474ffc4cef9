#pragma once
// What the party booking's windows share: their title, the look of their fields (the labels, the
// level edit, the choosers), the booking store they fill from and the level typed in them.
#include <cstdint>
#include <optional>

class UIComboBoxDefWnd;
class UIEditCtrl;
class UIStaticText;
class UIWindow;
class SeekPartyInfo;

namespace bookingparts {

// The title text along the top, at the window's width less the corner buttons.
UIStaticText* AddTitle(UIWindow& parent, int width, const char* text, bool shadow);
// The two forms' field names down the left: level, map and job.
void AddFieldLabels(UIWindow& parent, int width);
// The forms' level edit beside its label.
UIEditCtrl* AddLevelEdit(UIWindow& parent);
// A chooser of the forms' look, made at the width, placed and added to the parent.
UIComboBoxDefWnd* AddChooser(UIWindow& parent, int x, int y, int width);
// The party's booking store, or null without a party state.
SeekPartyInfo* Store();
// The highest level a booking may name: the third jobs' base level (0 before the settings exist).
int32_t MaxLevel();
// The edit's number (0 for an empty edit or none), or nothing when it holds anything but digits.
// Read whole, held at the largest 32-bit value: the range check sees "65537", never level 1.
std::optional<int32_t> TypedLevel(UIEditCtrl* edit);

}  // namespace bookingparts
