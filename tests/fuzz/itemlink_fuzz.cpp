// Item links, link labels and rich-text runs come from other players and from servers: reading a
// link code, finding links in a text, turning them into labels with buttons over wrapped lines, and
// reading the tag words of a run must stay inside the text and end, whatever it holds. The first
// byte picks a width and the code page.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "fuzz_quiet.h"
#include "platform/codepage.h"
#include "platform/gdi.h"
#include "ui/controls/itemlinkcode.h"
#include "ui/controls/itemtagctrl.h"
#include "ui/controls/linklabels.h"
#include "ui/controls/richtext.h"
#include "ui/controls/uitextbutton.h"
#include "ui/textlayout.h"
#include "ui/uiwindow.h"

namespace {

// A few named items, so that some links read as items. Widths come from the font layer's fixed
// metrics: the readers are the subject, not the installed fonts.
void SetTables() {
  static const bool set = [] {
    plat::SetFixedTextMetrics(true);
    ItemTables().items[1201].identifiedName = "Knife";
    ItemTables().items[5].identifiedName = "Unknown Item";
    ItemTables().items[0].identifiedName = "Zero";
    ItemTables().items[1101].identifiedName = "A Sword With A Name Longer Than Half The Control";
    return true;
  }();
  (void)set;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  SetTables();
  if (size < 1) return 0;
  const int width = 20 + (data[0] % 64) * 4;
  plat::SetProcessCodePage(data[0] & 0x80 ? 932 : 949);
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  ItemLinkFields fields;
  if (ItemLinkDecode(text, fields)) {
    if (fields.cards.size() > ItemLinkFields::kMaxCards || fields.options.size() > ItemLinkFields::kMaxOptions) {
      __builtin_trap();
    }
    CItemRecord record;
    if (ItemLinkToRecord(fields, record)) {
      // What is read is written back the same way and read again to the same record.
      ItemLinkFields again;
      CItemRecord reread;
      if (!ItemLinkDecode(ItemLinkEncode(record), again) || !ItemLinkToRecord(again, reread)) __builtin_trap();
      if (ItemLinkEncode(reread) != ItemLinkEncode(record)) __builtin_trap();
    }
  }

  ItemLinkSpan span;
  for (size_t from = 0; ExtractItemLink(text, from, span);) {
    if (span.end <= span.open || span.end > text.size() || span.end <= from) __builtin_trap();
    from = span.end;
  }

  // Shown texts are zero-terminated: the wrap reads them as such.
  const std::string cText = text.c_str();
  UIWindow control;
  control.Create(width, 40);
  const std::string shown = ReplaceItemLinks(control, cText);
  std::vector<std::string> lines;
  std::vector<bool> breaks;
  WrapTextWithBreaks(shown.c_str(), width, lines, breaks);
  WrapTaggedLines(lines, breaks, width);
  std::string remaining = cText;
  std::string navi = cText;
  size_t labels = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    LinkLabelOptions options;
    options.row = static_cast<int32_t>(i);
    std::vector<UITextButton*> buttons;
    if (MakeLineItemButtons(control, lines[i], remaining, options, buttons) != lines[i]) __builtin_trap();
    labels += buttons.size();
    if (MakeRowNaviButtons(control, lines[i], navi, options, buttons) != lines[i]) __builtin_trap();
  }
  // The walk keeps in step with the lines: every link that shows as a label got its button and
  // none is left over.
  size_t links = 0;
  for (size_t from = 0; ExtractItemLink(cText, from, span); from = span.end) ++links;
  if (labels != links || ExtractItemLink(remaining, 0, span)) __builtin_trap();

  UIString run;
  run.ParseRichText(text, (data[0] & 1) != 0);
  if (run.m_text.size() > text.size()) __builtin_trap();
  return 0;
}
