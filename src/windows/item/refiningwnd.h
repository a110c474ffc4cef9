#pragma once
// The refining window (295): the item being refined and the materials the server offers for it,
// each with its success chance and cost; the state of its animation and the result it leads to.
// What the server sends while an attempt plays waits as the next round. The drawing, buttons and
// requests of the window build on this.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/itemrecord.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"
#include "windows/item/refiningstate.h"

// One material of the list, as the server sends it (9 bytes).
struct RefiningMaterial {
  static constexpr size_t kBytes = 9;
  uint32_t itemNumber = 0;
  uint8_t chance = 0;  // percent
  uint32_t cost = 0;   // Raru
  bool operator==(const RefiningMaterial&) const = default;
};

class UIRefiningWnd : public UIFrameWnd, public IRefiningState {
 public:
  static constexpr int kWindowId = kWindowIdRefining;
  // The states: waiting for an item, choosing a material, processing, then the results (success,
  // failure, level lowered, any other).
  static constexpr int32_t kStateWait = 0;
  static constexpr int32_t kStateChoose = 1;
  static constexpr int32_t kStateProcess = 2;
  static constexpr int32_t kStateSuccess = 3;
  static constexpr int32_t kStateFailure = 4;
  static constexpr int32_t kStateLowered = 5;
  static constexpr int32_t kStateOther = 6;
  static constexpr int32_t kNoPendingResult = 7;
  static constexpr int32_t kNoItemIndex = -1;
  static constexpr int32_t kResultColour = 0xFFFF00;
  static constexpr int kMsgNoMaterials = 2970;

  // The server's list for the item of that inventory index, with the blessing items an attempt
  // with protection needs. While waiting or choosing it becomes the window's item and list (no
  // index or no entry: a notice only); while an attempt plays it waits for that item only.
  void SetMaterialList(int32_t index, std::span<const RefiningMaterial> entries, int32_t blessingNeeded);
  // The state and the result it leads to; the results say so in the chat.
  void SetState(int32_t state, int32_t value) override;
  // Empties the window back to waiting for an item.
  void ResetAll();
  // The cost and chance of the chosen material; 0 without an item or a valid choice.
  uint32_t GetSelectedCost() const;
  uint8_t GetSelectedChance() const;

  int32_t GetState() const { return m_state; }
  int32_t GetPendingResult() const { return m_pendingResult; }
  const CItemRecord& GetItem() const { return m_item; }
  bool HasItem() const { return m_item.m_index != 0; }
  const std::vector<RefiningMaterial>& GetMaterials() const { return m_materials; }
  const std::vector<RefiningMaterial>& GetNextMaterials() const { return m_nextMaterials; }
  int32_t GetBlessingNeeded() const { return m_blessingNeeded; }
  int32_t GetNextBlessingNeeded() const { return m_nextBlessingNeeded; }
  const std::string& GetNoticeText() const { return m_noticeText; }
  void SetSelection(int32_t selection) { m_selection = selection; }

 private:
  int32_t m_state = kStateWait;
  int32_t m_pendingResult = kNoPendingResult;
  int32_t m_frame = 0;
  int32_t m_selection = -1;
  std::vector<RefiningMaterial> m_materials;
  uint8_t m_blessingOn = 0;
  int32_t m_blessingNeeded = 0;
  CItemRecord m_item;
  uint8_t m_requestSent = 0;
  std::vector<RefiningMaterial> m_nextMaterials;
  int32_t m_nextBlessingNeeded = 0;
  CItemRecord m_nextItem;
  std::string m_noticeText;
};
