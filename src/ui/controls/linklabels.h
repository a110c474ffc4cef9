#pragma once
// Link markup shown as labels with buttons over them. A text that arrives with item links
// ("<ITEML>" code "</ITEML>") or navigation links ("<NAVIL>" ... "</NAVIL>") shows each link as a
// short label in angle brackets; once the display text is wrapped, each display line is walked
// alongside the marked-up text and a button is made over every label that lies in it. The
// multi-line edit and the list boxes of chat lines share these rules; the list's own needs (a
// tooltip, the lookup of unknown creator names, the navigation buttons, its scroll offset) come in
// as options.
#include <cstdint>
#include <string>
#include <vector>

class UITextButton;
class UIWindow;

struct LinkLabelOptions {
  static constexpr int32_t kItemButtonId = 447;
  static constexpr int32_t kNaviButtonId = 421;
  static constexpr uint32_t kLabelColor = 0x82F2E1;
  static constexpr int kFontHeight = 12;

  // The list's copy: tooltips and the lookup of creator names.
  bool list = false;
  // The row (or line) the buttons of this line get.
  int32_t row = 0;
  // Pixels the list is scrolled sideways: button x offsets are less by it.
  int32_t horzOffset = 0;
};

// The display name of the item a link code gives; false when it gives no known item.
bool GetItemLinkName(const std::string& code, std::string& name);
// "<" + the name fitted to half the control's width + ">".
std::string MakeLinkLabel(UIWindow& control, const std::string& name);
// The text with every item link that gives a known item shown as its label; everything else, an
// unclosed or unreadable link included, stays as it was.
std::string ReplaceItemLinks(UIWindow& control, const std::string& text);
// Walks the marked-up text (remaining, consumed from the front) alongside one display line and
// makes an item button, a child of the control, over every label that starts in the line; the
// buttons are appended to lineButtons. A label that the wrap cut (one wider than a line) leaves its
// rest at the front of remaining as plain text. Answers the line.
std::string MakeLineItemButtons(UIWindow& control, const std::string& line, std::string& remaining,
                                const LinkLabelOptions& options, std::vector<UITextButton*>& lineButtons);
// A text that is one whole display line: ReplaceItemLinks(text) with the buttons of
// MakeLineItemButtons over it, in one walk (each link read once). Answers the line.
std::string MakeWholeLineItemButtons(UIWindow& control, const std::string& text, const LinkLabelOptions& options,
                                     std::vector<UITextButton*>& lineButtons);
// The same for navigation links (the list's copy): a button over every label in the line.
std::string MakeRowNaviButtons(UIWindow& control, const std::string& line, std::string& remaining,
                               const LinkLabelOptions& options, std::vector<UITextButton*>& lineButtons);
