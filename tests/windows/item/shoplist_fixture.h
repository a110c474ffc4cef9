#pragma once
// For the shop lists' tests: a chat window that keeps the lines it is given with their colours, and
// goods dragged as a list starts the drag.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "ui/draggeditem.h"
#include "ui/uiwindow.h"

namespace kestest {

class ChatLineWindow : public UIWindow {
 public:
  static constexpr intptr_t kRed = 0x0000FF;
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    if (message == kWndMsgAddChatLine && a1) lines.emplace_back(reinterpret_cast<const char*>(a1), a2);
    return 0;
  }
  std::vector<std::string> RedLines() const {
    std::vector<std::string> out;
    for (const auto& [text, colour] : lines) {
      if (colour == kRed) out.push_back(text);
    }
    return out;
  }
  std::vector<std::pair<std::string, intptr_t>> lines;
};

// The drag holds the goods' index, the amount, both prices, the type and the item number.
inline void DragShopGoods(UIActiveDrag& drag, const CItemRecord& goods, int32_t amount, int32_t kind) {
  drag.Clear();
  UIItemEventFields& f = drag.fields;
  f.words[kDragWordKind] = kind;
  f.words[kDragWordIndex] = goods.m_index;
  f.words[kDragWordCount] = amount;
  f.words[kDragWordValueA] = goods.m_price;
  f.words[kDragWordValueB] = goods.m_price2;
  f.words[kDragWordType] = goods.m_type;
  f.texts[kDragTextName] = goods.m_itemNumber;
  f.flag = 1;
}

}  // namespace kestest
