// The item detail windows show records that come from the server and format texts that come from
// the data scripts: any item record (type, location, cards, refine, option count and options,
// expiry, number text) and any option format the script answers (conversions of every kind, any
// length, double-byte lead bytes at the end) reach message 24 of the four windows, and any saved
// rectangle reaches message 34. Whatever they hold, the windows keep their lines and sizes within
// bounds, draw, answer hover and clicks on their card slots, and end.
//
// The input is read as: one control byte, a 48-byte record, then texts split at zero bytes (the
// option formats by option id, then the item number text).
#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/lebytes.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "fuzz_quiet.h"
#include "platform/gdi.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/itemcollectionwnd.h"

namespace {

constexpr size_t kRecordBytes = 48;
constexpr int kDetailKinds[] = {kWindowIdItemCollection, kWindowIdItemCollectionComparison,
                                kWindowIdCombinedCardCollection, kWindowIdCombinedCardComparison};

void SetDetailMetrics() {
  static const bool set = (plat::SetFixedTextMetrics(true), true);
  (void)set;
}

// A script whose GetVarOptionName answers the text stored for the id (nil for none).
void UseFormats(const std::vector<std::string>& formats) {
  CClientContext* context = InstanceCClientContext();
  if (!context) return;
  auto bridge = std::make_unique<CLuaBridge>();
  if (!bridge->Open()) return;
  lua_State* state = bridge->GetState();
  if (luaL_dostring(state,
                    "Formats = {} function GetVarOptionName(id) return Formats[id] end "
                    "function IsEffectHatItem(id) return id % 2 == 0 end") != 0)
    return;
  lua_getglobal(state, "Formats");
  for (size_t i = 0; i < formats.size(); ++i) {
    lua_pushlstring(state, formats[i].data(), formats[i].size());
    lua_rawseti(state, -2, static_cast<int>(i));
  }
  lua_pop(state, 1);
  context->m_luaBridge = std::move(bridge);
}

// The record's fields one after the other; zeros past its end.
struct DetailFields {
  LEReader reader;
  uint8_t U8() {
    uint8_t v = 0;
    reader.U8(v);
    return v;
  }
  uint16_t U16() {
    uint16_t v = 0;
    reader.U16(v);
    return v;
  }
  uint32_t U32() {
    uint32_t v = 0;
    reader.U32(v);
    return v;
  }
};

CItemRecord RecordOf(const uint8_t* bytes, const std::string& number) {
  DetailFields in{LEReader(bytes, kRecordBytes)};
  CItemRecord item;
  item.m_type = in.U8();
  item.m_wearLocation = in.U32();
  item.m_wearState = in.U32();
  item.m_index = in.U16();
  item.m_count = static_cast<int16_t>(in.U16());
  item.m_isIdentified = in.U8() & 1;
  item.m_refine = in.U8();
  for (int32_t& card : item.m_cards) card = static_cast<int16_t>(in.U16());
  item.m_expireTime = in.U8() & 1 ? in.U32() : 0;
  item.m_optionCount = static_cast<int8_t>(in.U8());
  for (int i = 0; i < CItemRecord::kOptionCount; ++i) {
    const uint16_t id = in.U8() % 8;  // ids that name the formats given
    const uint16_t value = in.U16();
    item.SetRandomOption(static_cast<uint32_t>(value) << 16 | id, in.U8(), i);
  }
  if (number.empty()) item.SetItemNumber(static_cast<int32_t>(in.U16()));
  else item.m_itemNumber = number;
  return item;
}

void Exercise(UIWindowMgr& manager, const CItemRecord& item, uint8_t control, const UIRectInfo& rect) {
  for (int id : kDetailKinds) {
    auto* w = dynamic_cast<UIItemCollectionWnd*>(manager.CreateWindowById(id));
    if (!w) continue;
    UIRectInfo record = rect;
    w->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
    w->HandleMessage(nullptr, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&item), control & 1, 0,
                     (control >> 1) & 1);
    if (!manager.FindWindowById(id)) continue;  // the same item again closed it
    w->HandleMessage(nullptr, kWndMsgResize, UIItemCollectionWnd::kResizeGripEdges, 0, (control >> 2) * 7, 0);
    w->HandleMessage(nullptr, UIItemCollectionWnd::kMsgShowPetStatus, 0, 0, 0, 0);
    w->OnDraw();
    for (int x : {0, 10, 35, 60, 85, 279}) {
      w->OnMouseHover(x, w->GetHeight() - 10);
      w->OnRButtonDown(x, w->GetHeight() - 10);
    }
    w->Move(static_cast<int>(control) * 3 - 300, 40);
    w->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  SetDetailMetrics();
  if (size < 1 + kRecordBytes) return 0;
  const uint8_t control = data[0];
  std::vector<std::string> texts(1);
  for (size_t i = 1 + kRecordBytes; i < size && texts.size() < 16; ++i) {
    if (data[i] == 0) texts.emplace_back();
    else texts.back().push_back(static_cast<char>(data[i]));
  }
  const std::string number = texts.size() > 8 ? texts[8] : std::string();
  texts.resize(8);
  UseFormats(texts);
  UIWindowMgr* manager = InstanceUIWindowMgr();
  manager->SetScreenSize(800, 600);
  manager->m_itemCompareOn = control & 0x80 ? 1 : 0;
  UIRectInfo rect;
  DetailFields place{LEReader(data + 1, kRecordBytes)};
  rect.x = static_cast<int16_t>(place.U16());
  rect.y = static_cast<int16_t>(place.U16());
  rect.width = static_cast<int16_t>(place.U16());
  rect.height = static_cast<int16_t>(place.U16());
  const CItemRecord item = RecordOf(data + 1, number);
  Exercise(*manager, item, control, rect);
  Exercise(*manager, item, control, rect);  // the same item again: the toggle
  manager->RemoveAllWindows();
  return 0;
}
