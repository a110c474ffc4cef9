// Chat and mail texts come from other players through the server: message references, navigation
// and item-number links, link spans and wrapping must stay inside the text and end, whatever tags,
// codes and percent signs it holds. The first byte picks a width and the mode.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/msgstringtable.h"
#include "fuzz_quiet.h"
#include "platform/codepage.h"
#include "platform/gdi.h"
#include "ui/colorcodes.h"
#include "ui/controls/tagmgr.h"
#include "ui/itemnumberlinks.h"
#include "ui/linktags.h"
#include "ui/textlayout.h"

namespace {

// Message texts that refer to themselves and to each other, with every kind of conversion. Widths
// come from the font layer's fixed metrics: the readers are the subject, not the installed fonts.
void SetMessages() {
  static const bool set = [] {
    plat::SetFixedTextMetrics(true);
    SetMsgStringForTest(1, "%s has %d and %.2f %-5s %x %%d %");
    SetMsgStringForTest(2, "<MSG>2,%s</MSG><MSG>1,a,b</MSG>");
    SetMsgStringForTest(3, "<MSG>3</MSG><MSG>3</MSG>");
    SetMsgStringForTest(4, "%999s|%.999d|%0999f");
    return true;
  }();
  (void)set;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  SetMessages();
  if (size < 1) return 0;
  const int width = data[0] % 64;
  plat::SetProcessCodePage(data[0] & 0x80 ? 932 : 949);
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string cText = text.c_str();  // the functions that take zero-terminated texts

  std::string out = CTagMgr::ExpandMsgTags(text);
  out = CTagMgr::FormatMsgStr(text, 1);
  out = CTagMgr::ExpandNaviLinks(text);
  out = CTagMgr::FormatNaviLink(text, (data[0] & 1) != 0);
  out = CTagMgr::GetNaviLinkSpan(text);
  (void)CTagMgr::Base62Decode(text);
  (void)CTagMgr::StripNR(text);

  std::vector<std::string> pieces;
  SplitTextLines(cText.c_str(), pieces, width);
  ParseItemLinks(cText.c_str(), pieces, width, data[0] & 1);
  for (size_t i = 0; i < cText.size(); ++i) {
    int length = 0, number = 0;
    if (ParseItemIdLink(cText.c_str() + i, cText.c_str() + cText.size(), length, number) &&
        i + static_cast<size_t>(length) > cText.size()) {
      __builtin_trap();
    }
  }

  std::vector<MarkupRun> runs;
  ParseTextMarkup(text, "<URL>", "</URL>", runs);
  out = StripInfoTags(StripItemTags(text));
  out = StripColorCodesKeepEscape(StripColorCodes(text));
  if (ReverseText(text).size() != text.size()) __builtin_trap();

  std::vector<std::string> lines;
  std::vector<bool> flags;
  std::vector<int> widths;
  WrapTextWithBreaks(cText.c_str(), width, lines, flags);
  WrapColorCodedText(cText.c_str(), width, lines);
  WrapMarkupText(cText.c_str(), width, TextFont{}, lines, widths);
  (void)TruncateTextBytes(cText.c_str(), width);
  return 0;
}
