#include "ui/controls/linklabels.h"

#include <algorithm>

#include "context/socialstate.h"
#include "data/itemrecord.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "ui/controls/itemlinkcode.h"
#include "ui/controls/tagmgr.h"
#include "ui/controls/uitextbutton.h"
#include "ui/uiwindow.h"

namespace {

constexpr std::string_view kNaviOpen = "<NAVIL>";
constexpr std::string_view kNaviClose = "</NAVIL>";

int Width(UIWindow& control, const std::string& text, size_t n) {
  n = std::min(n, text.size());
  return n == 0 ? 0 : control.GetTextWidth(text.c_str(), static_cast<int>(n), 0, LinkLabelOptions::kFontHeight, 0);
}

// A label button in the link colour, sized to the label's width + 1 (made at its fitted size at once:
// a chat box makes one for every link it shows).
template <class Button>
Button* MakeLabelButton(UIWindow& control, const std::string& label, int32_t id, const LinkLabelOptions& options,
                        int xOffset) {
  auto* button = new Button();
  button->SetId(id);
  button->m_caption = label;
  button->m_curColour = button->m_normalColour = button->m_hoverColour = LinkLabelOptions::kLabelColor;
  button->m_fontKind = 0;
  button->m_fontHeight = LinkLabelOptions::kFontHeight;
  button->m_outline = 0;
  button->m_underline = 0;
  button->m_row = options.row;
  button->m_xOffset = xOffset;
  const int height = LinkLabelOptions::kFontHeight + 2;
  button->CreateFittedToText(Width(control, label, label.size()) + 1, height);
  control.AddChild(button);
  return button;
}

// The item button over one label: the item, its name, and for the list a tooltip and the lookup of
// an unknown creator.
UITextButton* MakeItemLabelButton(UIWindow& control, const std::string& label, const std::string& name,
                                  const CItemRecord& item, const LinkLabelOptions& options, int x) {
  auto* button = MakeLabelButton<UIItemTagButton>(control, label, LinkLabelOptions::kItemButtonId, options, x);
  button->m_itemLink = item;
  button->m_itemName = name;
  if (options.list) {
    button->SetToolTip(name.c_str());
    const char* unknown = GetMsgString(kMsgUnknownName);
    if (unknown && *unknown && label.find(unknown) != std::string::npos) {
      button->m_creatorId = static_cast<uint32_t>(item.m_cards[3]) * 65536u + static_cast<uint32_t>(item.m_cards[2]);
      if (SocialState* context = ContextSocial()) context->AddNameLookupId(button->m_creatorId);
    }
  }
  return button;
}

}  // namespace

bool GetItemLinkName(const std::string& code, std::string& name) {
  ItemLinkFields fields;
  CItemRecord record;
  if (!ItemLinkDecode(code, fields) || !ItemLinkToRecord(fields, record)) return false;
  name = record.GetDisplayName();
  return true;
}

std::string MakeLinkLabel(UIWindow& control, const std::string& name) {
  return "<" + control.FitPlainTextToWidth(name, control.GetWidth() / 2) + ">";
}

namespace {

// The text with each link read once and shown as its label; onLabel(shown, label, name, item) is
// told of each label where it starts, after what is shown so far.
template <class OnLabel>
std::string LabelItemLinks(UIWindow& control, const std::string& text, OnLabel onLabel) {
  if (text.find(kItemLinkOpen) == std::string::npos) return text;
  std::string shown;
  size_t position = 0;
  ItemLinkSpan span;
  CItemRecord item;
  while (ExtractItemLink(text, position, span, &item)) {
    shown.append(text, position, span.open - position);
    const std::string name = item.GetDisplayName();
    const std::string label = MakeLinkLabel(control, name);
    onLabel(shown, label, name, item);
    shown += label;
    position = span.end;
  }
  // What follows the last link, an unclosed or unreadable one included, is kept whole.
  shown.append(text, position, std::string::npos);
  return shown;
}

}  // namespace

std::string ReplaceItemLinks(UIWindow& control, const std::string& text) {
  return LabelItemLinks(control, text,
                        [](const std::string&, const std::string&, const std::string&, const CItemRecord&) {});
}

std::string MakeLineItemButtons(UIWindow& control, const std::string& line, std::string& remaining,
                                const LinkLabelOptions& options, std::vector<UITextButton*>& lineButtons) {
  if (remaining.find(kItemLinkOpen) == std::string::npos) return line;
  // The marked-up text is walked alongside the line: plain bytes stand for themselves, a link for
  // its label. The line ends where the wrap ended it; a label that starts in the line belongs to it.
  size_t position = 0;  // in remaining
  size_t shown = 0;     // in line
  while (shown < line.size()) {
    ItemLinkSpan span;
    CItemRecord item;
    const bool found = ExtractItemLink(remaining, position, span, &item);
    const size_t plain = std::min((found ? span.open : remaining.size()) - position, line.size() - shown);
    position += plain;
    shown += plain;
    if (!found || shown >= line.size()) break;
    const std::string name = item.GetDisplayName();
    const std::string label = MakeLinkLabel(control, name);
    const int x = Width(control, line, shown) - (options.list ? options.horzOffset : 0);
    lineButtons.push_back(MakeItemLabelButton(control, label, name, item, options, x));
    const size_t inLine = std::min(label.size(), line.size() - shown);
    shown += inLine;
    if (inLine < label.size()) {
      // A label wider than a line was cut by the wrap: the rest of it stands as plain text at the
      // front of what the next lines show.
      remaining.replace(span.open, span.end - span.open, label.substr(inLine));
      position = span.open;
    } else {
      position = span.end;
    }
  }
  remaining.erase(0, std::min(position, remaining.size()));
  return line;
}

std::string MakeWholeLineItemButtons(UIWindow& control, const std::string& text, const LinkLabelOptions& options,
                                     std::vector<UITextButton*>& lineButtons) {
  // One walk does both: each label is shown and its button made where the label starts.
  return LabelItemLinks(
      control, text,
      [&](const std::string& shown, const std::string& label, const std::string& name, const CItemRecord& item) {
        const int x = Width(control, shown, shown.size()) - (options.list ? options.horzOffset : 0);
        lineButtons.push_back(MakeItemLabelButton(control, label, name, item, options, x));
      });
}

std::string MakeRowNaviButtons(UIWindow& control, const std::string& line, std::string& remaining,
                               const LinkLabelOptions& options, std::vector<UITextButton*>& lineButtons) {
  if (line.find('<') == std::string::npos && line.find('>') == std::string::npos) {
    const size_t at = remaining.find(line);
    if (at != std::string::npos) remaining.erase(0, at + line.size());
    return line;
  }
  size_t position = 0;  // in remaining
  size_t shown = 0;     // in line
  while (shown < line.size()) {
    const size_t open = remaining.find(kNaviOpen, position);
    const size_t close = open == std::string::npos ? std::string::npos : remaining.find(kNaviClose, open);
    if (close == std::string::npos) {
      position += std::min(line.size() - shown, remaining.size() - position);
      break;
    }
    const size_t plain = open - position;
    if (shown + plain >= line.size()) {
      position += line.size() - shown;
      break;
    }
    shown += plain;
    position = open;
    const size_t end = close + kNaviClose.size();
    const std::string link = remaining.substr(open, end - open);
    // The line shows the link as its label (whole or fitted to half the control), or still as
    // markup when only the first link of the text was expanded.
    const std::string full = CTagMgr::FormatNaviLink(link, true);
    const std::string fitted =
        "<" + control.FitPlainTextToWidth(CTagMgr::FormatNaviLink(link, false), control.GetWidth() / 2) + ">";
    std::string label;
    if (line.compare(shown, fitted.size(), fitted) == 0) {
      label = fitted;
    } else if (line.compare(shown, full.size(), full) == 0) {
      label = full;
    } else if (line.compare(shown, link.size(), link) == 0) {
      shown += link.size();
      position = end;
      continue;
    } else {
      break;  // the label does not lie in this line
    }
    const int x = Width(control, line, shown) - options.horzOffset;
    auto* button = MakeLabelButton<UINaviLinkButton>(control, label, LinkLabelOptions::kNaviButtonId, options, x);
    button->m_naviLink = link;
    if (label != full) button->SetToolTip(full.c_str());
    lineButtons.push_back(button);
    shown += label.size();
    position = end;
  }
  remaining.erase(0, std::min(position, remaining.size()));
  return line;
}
