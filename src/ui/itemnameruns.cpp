#include "ui/itemnameruns.h"

#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "data/itemrecord.h"
#include "ui/uicolors.h"
#include "ui/uiwindow.h"

namespace {

constexpr int kNameFontHeight = 12;
constexpr int kCountFontHeight = 11;
constexpr uint32_t kCreatorShadow = 0xE0E0E0;
constexpr uint32_t kDamagedShadow = 0x5050FA;
constexpr uint32_t kPlainShadow = 0xFFFFFF;
using uicolor::kBlack;
using uicolor::kWhite;
constexpr uint32_t kOneCardColor = 0xADFF2F;  // too light on the windows' body: shown as kOneCardShown
constexpr uint32_t kOneCardShown = 0x669900;

bool IsPetEgg(const CItemRecord& item) {
  return item.m_type == 4 && item.IsInReservedNumberRange() && item.m_cards[3] == 1;
}

bool IsNamedItem(const CItemRecord& item) { return item.m_cards[0] == 254 && item.m_cards[1] == 0; }

using Part = int (CItemRecord::*)(std::string&) const;

class RunWriter {
 public:
  RunWriter(const CItemRecord& item, ItemNameRuns& out) : m_item(item), m_out(out) {}
  void Add(Part part) {
    std::string text;
    (m_item.*part)(text);
    m_out.runs.push_back(std::move(text));
  }
  void AddCreator() {
    m_out.creatorRun = static_cast<int>(m_out.runs.size());
    Add(&CItemRecord::GetCreatorName);
  }
  void AddRefine() {
    if (m_item.m_refine != 0) Add(&CItemRecord::FormatRefine);
  }

 private:
  const CItemRecord& m_item;
  ItemNameRuns& m_out;
};

// The produced or named item's words in the service's order.
void AddProducerWords(RunWriter& w, bool withRank) {
  const int32_t service = ClientInfo.ServiceType;
  if (service == kServiceBrazil) {
    w.Add(&CItemRecord::GetTableName);
    w.Add(&CItemRecord::GetProducedPrefix);
    if (withRank) w.Add(&CItemRecord::GetProducedRankPrefix);
    w.AddCreator();
  } else if (service == kServiceRussia && withRank) {
    w.Add(&CItemRecord::GetProducedRankPrefix);
    w.Add(&CItemRecord::GetTableName);
    w.Add(&CItemRecord::GetProducedPrefix);
    w.AddCreator();
  } else if (service == kServiceRussia) {
    w.Add(&CItemRecord::GetTableName);
    w.Add(&CItemRecord::GetProducedPrefix);
    w.AddCreator();
  } else {
    if (withRank) w.Add(&CItemRecord::GetProducedRankPrefix);
    w.AddCreator();
    w.Add(&CItemRecord::GetProducedPrefix);
    w.Add(&CItemRecord::GetTableName);
  }
}

void ComposeIdentified(const CItemRecord& item, RunWriter& w, bool withSlotCount) {
  if (IsPetEgg(item)) w.Add(&CItemRecord::FormatSpecialPrefix);
  if (IsNamedItem(item)) {
    w.AddRefine();
    AddProducerWords(w, false);
    return;
  }
  if (item.IsEquipmentType()) {
    w.AddRefine();
    if (item.HasListedFirstCard()) {
      w.Add(&CItemRecord::GetCardPrefixText);
      w.Add(&CItemRecord::GetTableName);
      w.Add(&CItemRecord::GetCardPostfixText);
    } else if (item.HasSpecialFirstCard()) {
      AddProducerWords(w, true);
      return;  // a produced item shows no slot count
    } else {
      w.Add(&CItemRecord::GetTableName);
    }
  } else {
    w.Add(&CItemRecord::GetTableName);
  }
  if (withSlotCount) w.Add(&CItemRecord::FormatSlotCount);
}

uint32_t ToDrawingOrder(uint32_t rgb) { return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF); }

}  // namespace

std::string ItemNameRuns::Text() const {
  std::string text;
  for (const std::string& run : runs) text += run;
  return text;
}

int ComposeItemNameRuns(const CItemRecord& item, ItemNameRuns& out, bool withSlotCount) {
  out.runs.clear();
  out.runs.reserve(5);
  out.creatorRun = -1;
  out.creatorColor = ItemNameRuns::kCreatorColor;
  RunWriter writer(item, out);
  if (!item.m_isIdentified) writer.Add(&CItemRecord::GetUnidentifiedName);
  else ComposeIdentified(item, writer, withSlotCount);
  return 1;
}

uint32_t ItemNameColor(const CItemRecord& item) {
  const uint32_t rgb = item.GetCardCountColor();
  return ToDrawingOrder(rgb == kOneCardColor ? kOneCardShown : rgb);
}

std::vector<ItemTextDraw> LayoutItemNameLine(UIWindow& window, int x, int y, const CItemRecord& item, uint32_t colour,
                                             bool withSlotCount, int& width) {
  ItemNameRuns runs;
  ComposeItemNameRuns(item, runs, withSlotCount);
  const uint32_t plain = ItemNameColor(item);
  std::vector<ItemTextDraw> draws;
  width = 0;
  for (size_t i = 0; i < runs.runs.size(); ++i) {
    const std::string& text = runs.runs[i];
    if (text.empty()) continue;
    uint32_t ink = plain;
    uint32_t shadow = kPlainShadow;
    if (static_cast<int>(i) == runs.creatorRun) {
      ink = runs.creatorColor;
      shadow = kCreatorShadow;
    } else if (item.m_isDamaged) {
      ink = colour;
      shadow = kDamagedShadow;
    }
    draws.push_back({x + width + 1, y + 1, text, shadow, kNameFontHeight});
    draws.push_back({x + width, y, text, ink, kNameFontHeight});
    width += window.GetTextWidth(text.c_str(), static_cast<int>(text.size()), 0, kNameFontHeight, 0);
  }
  return draws;
}

std::vector<ItemTextDraw> LayoutItemCount(int x, int y, int32_t count, bool smallCount, bool minusOneShown) {
  if (count == 0 || (count == -1 && !minusOneShown)) return {};
  const std::string text = std::to_string(count);
  if (smallCount) return {{x + 16, y + 20, text, kBlack, kCountFontHeight}};
  const int tx = count < 1000 ? x + 14 : x;
  return {{tx + 1, y + 15, text, kWhite, kCountFontHeight},
          {tx - 1, y + 15, text, kWhite, kCountFontHeight},
          {tx, y + 16, text, kWhite, kCountFontHeight},
          {tx, y + 14, text, kWhite, kCountFontHeight},
          {tx, y + 15, text, kBlack, kCountFontHeight}};
}
