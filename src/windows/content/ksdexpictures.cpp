#include "windows/content/ksdexpictures.h"

#include "context/contextaccess.h"
#include "context/itemoperations.h"
#include "context/mailstate.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/uiframewnd.h"
#include "ui/uipath.h"
#include "ui/uiwindows.h"
#include "windows/character/dialogparts.h"

namespace ksdexpictures {

namespace {

constexpr int kRowShadowX = 26;
constexpr int kRowShadowY = 319;
constexpr int kRowItemX = 30;
constexpr int kRowItemStep = 34;
constexpr int kRowItemTop = 309;
constexpr int kRowItemBottom = 333;
constexpr int kRowItemWidth = 24;
constexpr int kRowBalloonY = 290;
constexpr int kMsgItemWithOptions = 2600;

}  // namespace

std::string Path(const std::string& name) {
  return std::string(kUIFolder) + "basic_interface\\ksdexsystem\\renewal\\" + name;
}

CBitmapRes* Picture(const std::string& name) { return LoadUIBitmap(Path(name)); }

const char* Text(int id) {
  const char* text = GetMsgString(id);
  return text ? text : "";
}

void Notice(int id, uint32_t colour) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(Text(id)), colour, 0, 0);
  }
}

void SendMailRequest(uint16_t packetId, int64_t mailId, int32_t tab) {
  std::vector<uint8_t> packet;
  LEWriter out(packet);
  out.U16(packetId);
  const auto id = static_cast<uint64_t>(mailId);
  out.U32(static_cast<uint32_t>(id));
  out.U32(static_cast<uint32_t>(id >> 32));
  out.U8(static_cast<uint8_t>(tab));
  dialogparts::SendPacket(std::move(packet));
}

void DrawItemRow(UIFrameWnd& window, const std::vector<CItemRecord>& items, bool faded) {
  for (int i = 0; i < kItemSlots; ++i) {
    const bool filled = static_cast<size_t>(i) < items.size();
    if (CBitmapRes* shadow = Picture(filled ? "shadow_item_on.bmp" : "shadow_item_off.bmp")) {
      window.DrawBitmap(kRowShadowX + kRowItemStep * i, kRowShadowY, shadow, true);
    }
    if (!filled) continue;
    const CItemRecord& item = items[static_cast<size_t>(i)];
    const int x = kRowItemX + kRowItemStep * i;
    if (faded) window.DrawItemIconStretched(1, x, kRowItemTop, item, false, true);
    else window.DrawItemIcon(x, kRowItemTop, item, false, true);
  }
}

int ItemAt(int x, int y, size_t itemCount) {
  if (x < kRowItemX || x > kRowItemX + kRowItemStep * kItemSlots || y < kRowItemTop || y > kRowItemBottom) return -1;
  for (int i = 0; i < kItemSlots; ++i) {
    const int left = kRowItemX + kRowItemStep * i;
    if (x > left && x < left + kRowItemWidth) return static_cast<size_t>(i) < itemCount ? i : -1;
  }
  return -1;
}

std::string ItemBalloonText(const CItemRecord& item) {
  const std::string name = item.GetDisplayName();
  if (!item.m_isIdentified || item.m_optionCount == 0) return name;
  return FormatMessageText(Text(kMsgItemWithOptions), {name, item.m_optionCount});
}

void ShowItemBalloon(UIFrameWnd& window, const std::vector<CItemRecord>& items, int x, int y) {
  const int at = ItemAt(x, y, items.size());
  CMode* mode = CModeRunner::CurrentMode();
  if (at < 0 || !mode) return;
  const CItemRecord& item = items[static_cast<size_t>(at)];
  if (item.GetItemNumber() == 0) return;
  int gx = 0, gy = 0;
  window.GetGlobalPos(gx, gy);
  mode->ShowBalloonNotice(ItemBalloonText(item).c_str(), gx + kRowItemX + kRowItemStep * at, gy + kRowBalloonY,
                          HasClientContext() ? ContextGetItemNameColor(item) : 0, 0);
}

std::vector<CItemRecord> FilledMailSlots() {
  std::vector<CItemRecord> items;
  if (const MailState* slots = ContextMail()) {
    for (const CItemRecord& slot : slots->m_mailAttachSlots) {
      if (slot.m_count > 0) items.push_back(slot);
    }
  }
  return items;
}

UIBasicButton* AddTextButton(UIWindow& window, int32_t id, int x, int y, int width, int caption) {
  auto* button = new UIBasicButton();
  button->Create(width, UIBasicButton::kHeight);
  button->SetText(width, Text(caption));
  button->SetId(id);
  button->Move(x, y);
  window.AddChild(button);
  return button;
}

}  // namespace ksdexpictures
