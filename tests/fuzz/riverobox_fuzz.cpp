// The synthesis and upgrade boxes take what their data script answers and what the inventory holds:
// any pieces per item, counts, refine ranges and option counts (numbers, texts, nothing or an
// error), any inventory entries (counts, refines, options, damaged eggs, worn items), and any
// sequence of taking rows into the box, giving entries back, moves, double clicks, drops, make,
// server results and draws. Whatever they hold, the synthesis box keeps at most ten entries, each
// inventory entry once, never more than it needs; a row and its entry in the box together hold no
// more than the inventory entry; every synthesis request is 8 + 4 n bytes of what the box holds;
// the upgrade box has at most one target, which is no longer listed.
//
// The input is read as: a byte of flags choosing the box and what each script function answers,
// four answers (signed bytes), a byte of pieces per kind, a byte of entries, each 6 bytes (kind,
// count, refine, options, flags); then one byte per action (some take a byte after).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/lebytes.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "fuzz_quiet.h"
#include "network/packetids.h"
#include "ui/draggeditem.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialogparts.h"
#include "windows/shop/riveroboxwnd.h"

namespace {

constexpr int kBoxFuzzMostActions = 64;
constexpr uint8_t kBoxFuzzMostEntries = 40;
constexpr int kBoxFuzzKinds = 4;
constexpr int32_t kBoxFuzzFirstNumber = 9000;  // the kinds reach into the damaged eggs' numbers
constexpr int32_t kBoxFuzzItem = 12500;
constexpr int32_t kBoxFuzzFirstIndex = 2;

// One function's answer: a number, the number as text, nothing, a huge number or an error.
std::string BoxFuzzAnswer(uint8_t how, int8_t value) {
  switch (how % 5) {
    case 0: return "return " + std::to_string(value);
    case 1: return "return '" + std::to_string(value) + "'";
    case 2: return "return nil";
    case 3: return "return 1e300";
    default: return "error('no')";
  }
}

std::string BoxFuzzScript(const char* table, bool upgrade, uint8_t flags, const int8_t answers[4], uint8_t pieces) {
  const std::string t = table;
  std::string script = t + " = {}\nfunction " + t + ".set_resource_item_list(b)";
  for (int k = 0; k < kBoxFuzzKinds; ++k) {
    const std::string number = std::to_string(kBoxFuzzFirstNumber + k);
    const std::string count = std::to_string(static_cast<int8_t>(pieces + 3 * k));
    script += upgrade ? " add_ingredient_rivero_upgrade_box(" + number + ")"
                      : " add_ingredient(" + number + ", " + count + ")";
  }
  script += " end\n";
  const char* functions[] = {"get_min_need_refine", "get_max_need_refine", "get_need_item_count",
                             "get_min_need_option_num"};
  for (int f = 0; f < 4; ++f) {
    script += "function " + t + "." + functions[f] + "(b) " + BoxFuzzAnswer(flags >> (f + 1), answers[f]) + " end\n";
  }
  return script + "function " + t + ".get_need_source_string(b) " + BoxFuzzAnswer(flags >> 5, answers[0]) + " end\n";
}

void FillBoxFuzzInventory(CClientContext& context, LEReader& in) {
  uint8_t count = 0;
  if (!in.U8(count)) return;
  for (uint8_t n = 0; n < count % kBoxFuzzMostEntries; ++n) {
    uint8_t kind = 0, refine = 0, options = 0, flags = 0;
    uint16_t held = 0;
    if (!in.U8(kind) || !in.U16(held) || !in.U8(refine) || !in.U8(options) || !in.U8(flags)) return;
    CItemRecord r;
    r.m_index = kBoxFuzzFirstIndex + n;
    r.SetItemNumber(kBoxFuzzFirstNumber + kind % (kBoxFuzzKinds + 1));
    r.m_count = held % 30001;  // an inventory holds 0 to 30,000 of an item
    r.m_refine = static_cast<int8_t>(refine);
    r.m_optionCount = options % 6;
    r.m_isDamaged = flags & 1;
    r.m_isIdentified = 1;
    r.m_type = flags & 2 ? 4 : 3;
    if (flags & 4) r.m_cards[0] = 4001;
    context.m_inventoryList.Append(r);
    if (flags & 8) context.m_equipSetB[n % 10] = r;
  }
}

int32_t HeldOf(const CClientContext& context, int32_t index) {
  const CItemRecord* held = context.m_inventoryList.FindIndex(index);
  return held ? held->m_count : 0;
}

void CheckSynthesis(const UIRiveroBoxWnd& box, const CClientContext& context) {
  const std::vector<CItemRecord>& entries = box.Entries();
  if (entries.size() > static_cast<size_t>(riverobox::kMaxEntries)) __builtin_trap();
  if (static_cast<int32_t>(entries.size()) > std::max(box.NeededCount(), 0)) __builtin_trap();
  for (size_t i = 0; i < entries.size(); ++i) {
    for (size_t j = i + 1; j < entries.size(); ++j) {
      if (entries[i].m_index == entries[j].m_index) __builtin_trap();
    }
  }
  for (const UIIngredientInfoWnd* row : box.List()->m_rows) {
    if (row->m_item.m_count < 0) __builtin_trap();
    int32_t inBox = 0;
    for (const CItemRecord& e : entries) {
      if (e.m_index == row->m_item.m_index) inBox += row->m_pieces;
    }
    if (row->m_item.m_count + inBox > HeldOf(context, row->m_item.m_index)) __builtin_trap();
  }
}

void CheckUpgrade(const UIRiveroUpgradeBoxWnd& box) {
  const int32_t target = box.Target().m_index;
  if (target != 0 && box.List()->FindRow(target)) __builtin_trap();
}

void CheckBoxPacket(const std::vector<uint8_t>& packet, const UIWindow* open) {
  if (packet.size() < 2) __builtin_trap();
  const uint16_t id = LoadLE16(packet.data());
  if (id == kPacket0A4F) {
    if (packet.size() < 8 || LoadLE16(packet.data() + 2) != packet.size() || (packet.size() - 8) % 4 != 0)
      __builtin_trap();
    const auto* box = dynamic_cast<const UIRiveroBoxWnd*>(open);
    if (!box || box->Entries().size() != (packet.size() - 8) / 4) __builtin_trap();
  }
  if (id == kPacket0AB6 && packet.size() != 8) __builtin_trap();
}

void ActOnBox(UIRiveroBoxBase& base, uint8_t action, LEReader& in) {
  uint8_t value = 0;
  in.U8(value);
  const int32_t index = kBoxFuzzFirstIndex + value % kBoxFuzzMostEntries;
  auto* box = dynamic_cast<UIRiveroBoxWnd*>(&base);
  auto* upgrade = dynamic_cast<UIRiveroUpgradeBoxWnd*>(&base);
  const int x = (action * 37) % 420 - 10;
  const int y = (action * 53) % 270 - 10;
  UIActiveDrag drag;
  drag.fields.words[kDragWordIndex] = index;
  drag.fields.words[kDragWordCount] = value % 7;
  switch (action % 12) {
    case 0:
      if (box) box->TryIntoBox(index, value % 5);
      break;
    case 1:
      if (box) box->ReturnToList(index);
      else base.HandleMessage(nullptr, riverobox::kMsgTakeSet, index, 0, 0, 0);
      break;
    case 2:
      if (UIIngredientInfoWnd* row = base.List()->FindRow(index)) row->OnLButtonUp(1, 1);
      base.HandleMessage(nullptr, kWndMsgCommand, riverobox::kCmdMove, 0, 0, 0);
      break;
    case 3:
      if (UIIngredientInfoWnd* row = base.List()->FindRow(index)) row->OnLButtonDblClk(1, 1);
      break;
    case 4:
      drag.fields.words[kDragWordKind] = value & 1 ? riverobox::kDragFromRow : riverobox::kDragFromBoxEntry;
      if (value & 2) base.OnDrop(x, y, &drag);
      else base.List()->OnDrop(x, y, &drag);
      break;
    case 5:
      base.HandleMessage(nullptr, kWndMsgCommand, upgrade ? riverobox::kCmdUpgrade : riverobox::kCmdMake, 0, 0, 0);
      break;
    case 6: base.SetRequestPending(value & 1); break;
    case 7: base.ShowNotice(2897 + value % 3); break;
    case 8: base.OnLButtonDblClk(x, y); break;
    case 9: base.List()->OnMouseWheel(value & 1 ? 120 : -120); break;
    case 10: base.OnProcess(); break;
    default:
      base.OnDraw();
      for (UIIngredientInfoWnd* row : base.List()->m_rows) row->OnDraw();
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  CClientContext* context = InstanceCClientContext();
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!context || !manager) return 0;
  LEReader in(data, size);
  uint8_t flags = 0, pieces = 0;
  int8_t answers[4] = {};
  in.U8(flags);
  for (int8_t& a : answers) {
    uint8_t b = 0;
    in.U8(b);
    a = static_cast<int8_t>(b);
  }
  in.U8(pieces);
  const bool upgrade = flags & 1;
  const int windowId = upgrade ? kWindowIdRiveroUpgradeBox : kWindowIdRiveroBox;
  context->m_inventoryList.Clear();
  for (CItemRecord& worn : context->m_equipSetB) worn = CItemRecord();
  FillBoxFuzzInventory(*context, in);
  std::unique_ptr<CLuaBridge> saved = std::move(context->m_luaBridge);
  context->m_luaBridge = std::make_unique<CLuaBridge>();
  const std::string script =
      BoxFuzzScript(upgrade ? UIRiveroUpgradeBoxWnd::kTable : UIRiveroBoxWnd::kTable, upgrade, flags, answers, pieces);
  if (context->m_luaBridge->Open()) luaL_dostring(context->m_luaBridge->GetState(), script.c_str());
  manager->SetScreenSize(800, 600);
  CharacterDialogs.packetSink = [&](const std::vector<uint8_t>& packet) {
    CheckBoxPacket(packet, manager->GetOpenWindow(windowId));
  };
  if (auto* base = dynamic_cast<UIRiveroBoxBase*>(manager->CreateWindowById(windowId))) {
    if (auto* box = dynamic_cast<UIRiveroBoxWnd*>(base)) box->LoadBoxInfo(kBoxFuzzItem);
    else base->HandleMessage(nullptr, riverobox::kMsgBuildRows, kBoxFuzzItem, 0, 0, 0);
    uint8_t action = 0;
    for (int n = 0; n < kBoxFuzzMostActions && in.U8(action); ++n) {
      ActOnBox(*base, action, in);
      if (auto* box = dynamic_cast<UIRiveroBoxWnd*>(base)) CheckSynthesis(*box, *context);
      else CheckUpgrade(*dynamic_cast<UIRiveroUpgradeBoxWnd*>(base));
    }
    manager->CloseWindowById(windowId);
  }
  CharacterDialogs.packetSink = nullptr;
  context->m_luaBridge = std::move(saved);
  context->m_inventoryList.Clear();
  for (CItemRecord& worn : context->m_equipSetB) worn = CItemRecord();
  return 0;
}
