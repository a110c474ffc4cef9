// The equipment sets of the swap window, the worn counts and small context queries.
#include <algorithm>
#include <iterator>

#include "context/clientcontext.h"
#include "context/equipoperations.h"
#include "context/spritebasejobs.h"
#include "context/windownotices.h"
#include "platform/clock.h"

namespace {

constexpr uint32_t kIntervalMs = 5000;

void CopySetSlot(CItemRecord& out, const CItemRecord (&set)[CClientContext::kSlotCount], int slot) {
  if (slot >= 0 && slot < CClientContext::kSlotCount) out.CopyFrom(set[slot]);
  else out.Clear();
}

template <size_t N>
int32_t CountDistinct(const CItemRecord (&slots)[N]) {
  int32_t seen[N] = {};
  int32_t count = 0;
  for (const CItemRecord& slot : slots) {
    if (slot.m_index == 0 || std::find(seen, seen + count, slot.m_index) != seen + count) continue;
    seen[count++] = slot.m_index;
  }
  return count;
}

}  // namespace

int32_t JobRules::GetBaseJobForSprite(int32_t job) {
  const auto it = std::lower_bound(kSpriteBaseJobRows.begin(), kSpriteBaseJobRows.end(), job,
                                   [](const SpriteBaseJobRow& row, int32_t value) { return row.job < value; });
  return it != kSpriteBaseJobRows.end() && it->job == job ? it->base : job;
}

bool ClockState::CheckFiveSecondInterval() {
  // The elapsed time, unsigned: the clock wraps after 49.7 days and the test stays right across it.
  const uint32_t now = timeGetTime();
  if (now - m_lastIntervalTick < kIntervalMs) return false;
  m_lastIntervalTick = now;
  return true;
}

bool EquipSlotState::IsEquippedInSets(int32_t index) const {
  if (index == 0) return false;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (m_equipSetB[slot].m_index == index || m_equipSetC[slot].m_index == index) return true;
  }
  return false;
}

void GetSecondEquipSlotItem(const CClientContext& context, CItemRecord& out, int slot) {
  if (slot == CClientContext::kAmmoSlot) context.GetInventoryItem(out, context.m_equipSetBAmmoIndex);
  else CopySetSlot(out, context.m_equipSetB, slot);
}

void EquipSlotState::GetThirdEquipSlotItem(CItemRecord& out, int slot) const { CopySetSlot(out, m_equipSetC, slot); }

void EquipSlotState::ClearSecondEquipSlots() {
  for (CItemRecord& slot : m_equipSetB) slot.Clear();
  ContextWindowNotices().RefreshManagerItemWindows();
}

void EquipSlotState::ClearThirdEquipSlots() {
  for (CItemRecord& slot : m_equipSetC) slot.Clear();
  ContextWindowNotices().RefreshManagerItemWindows();
}

const char* CClientContext::GetCurrentRswName() {
  m_currentRswName = m_currentMapName + ".rsw";
  return m_currentRswName.c_str();
}

bool CClientContext::IsTopLayer(int32_t id) const {
  bool top = false;
  const int32_t asked = id == -1 ? m_robe : id;
  if (!CallLuaFunction(m_luaBridge.get(), "IsTopLayer", "d>b", asked, &top)) return false;
  return top;
}

void GetItemForSlot(const CClientContext& context, CItemRecord& out, int32_t index, int32_t location) {
  out.Clear();
  if (index == 0) return;
  context.GetInventoryItem(out, index);
  if (out.m_index != 0) return;
  int32_t slots[3];
  context.GetEquipSlotIndices(static_cast<uint32_t>(location), slots);
  const bool costume = context.IsListedFlagValue(location);
  CItemRecord read;
  for (int32_t slot : slots) {
    if (slot == -1) continue;
    if (costume) CopySetSlot(read, context.m_costumeEquipSlots, slot);
    else context.GetEquipSlotOrAmmoItem(read, slot);
    if (read.m_index == index) break;
  }
  if (read.m_index != 0) out.CopyFrom(read);
  else out.Clear();
}

int32_t EquipSlotState::CountWornItems() const { return CountDistinct(m_equipSlots); }

int32_t EquipSlotState::CountWornCostumeItems() const { return CountDistinct(m_costumeEquipSlots); }

void ItemListState::BuildMirrorListFromIndices(int32_t count, const int16_t* indices) {
  ClearMirrorItemList();
  for (int32_t i = 0; i < count && indices; ++i) {
    CItemRecord item;
    GetInventoryItem(item, indices[i]);
    if (item.m_index != 0) m_mirrorItemList.Append(item);
  }
}
