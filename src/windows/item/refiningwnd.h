#pragma once
// The refining window (295): the item being refined and the materials the server offers for it,
// each with its success chance and cost; the state of its animation and the result it leads to.
// What the server sends while an attempt plays waits as the next round. The window sends the
// item put in, the attempt and its closing itself, and steps its animations on the frame clock.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/itemrecord.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"
#include "windows/item/refiningstate.h"

class UIRefining_BtnRefining;
class UIRefining_BtnReturn;
class UIRefining_BtnAgain;
class UIRefining_Notice;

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
  // The materials the row shows and lets be chosen; a longer list keeps the rest unseen.
  static constexpr size_t kShownMaterials = 5;
  static constexpr int32_t kResultColour = 0xFFFF00;
  static constexpr int kMsgNoMaterials = 2970;
  // Button commands.
  static constexpr int32_t kCmdRefine = 167;
  static constexpr int32_t kCmdClose = 168;
  static constexpr int32_t kCmdTitleClose = 184;
  static constexpr int32_t kCmdReturn = 502;
  static constexpr int32_t kCmdAgain = 503;
  static constexpr uint32_t kFrameIntervalMs = 100;
  static constexpr int32_t kBlessingItem = 6635;

  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnRButtonDown(int, int) override {}
  void OnRButtonUp(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnDrop(int x, int y, const void* item) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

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
  // How many of that item number the inventory holds.
  static int32_t HeldCount(int32_t itemNumber);
  // The column 0..4 of the material row under a window point, or -1.
  static int32_t HitMaterialColumn(int x, int y);
  // While choosing: the item number the centre slots or the material row show under the point,
  // and where its name's balloon goes; false over nothing.
  bool HitChoiceSlot(int x, int y, uint32_t& itemNumber, int& tipX, int& tipY) const;
  // The end of the processing animation: the next round is taken over and checked against what
  // the player holds; the buttons say whether Again can go.
  void ApplyNextRound();

  int32_t GetState() const { return m_state; }
  int32_t GetPendingResult() const { return m_pendingResult; }
  const CItemRecord& GetItem() const { return m_item; }
  // The item's name as shown: its composed name, with its option count when it has options.
  const std::string& GetItemName() const { return m_itemName; }
  static std::string ComposedName(const CItemRecord& record);
  bool HasItem() const { return m_item.m_index != 0; }
  const std::vector<RefiningMaterial>& GetMaterials() const { return m_materials; }
  const std::vector<RefiningMaterial>& GetNextMaterials() const { return m_nextMaterials; }
  int32_t GetBlessingNeeded() const { return m_blessingNeeded; }
  int32_t GetNextBlessingNeeded() const { return m_nextBlessingNeeded; }
  // The notice's current text (empty before the window is made).
  const std::string& GetNoticeText() const;
  void SetSelection(int32_t selection) { m_selection = selection; }
  int32_t GetSelection() const { return m_selection; }
  int32_t GetFrame() const { return m_frame; }
  bool IsBlessingOn() const { return m_blessingOn != 0; }
  bool IsRequestSent() const { return m_requestSent != 0; }
  UIRefining_BtnRefining* RefineButton() const { return m_refineButton; }
  UIRefining_BtnReturn* ReturnButton() const { return m_returnButton; }
  UIRefining_BtnAgain* AgainButton() const { return m_againButton; }
  UIRefining_Notice* Notice() const { return m_notice; }

 private:
  // Refine and Again: once per material list, and only with the Raru the choice costs.
  void Refine();
  void Return();
  // The inventory item of the index put in (message 23).
  int64_t PutItem(int32_t index);
  // Back to choosing with the buttons of the choice; the state and frame restart.
  void ShowChoiceButtons();
  void RestartFrames(int32_t state);
  // Only the materials the row shows can be chosen.
  bool IsMaterialIndex(int32_t i) const {
    return i >= 0 && static_cast<size_t>(i) < m_materials.size() && static_cast<size_t>(i) < kShownMaterials;
  }
  void ShowNotice(int message, uint32_t durationMs);
  void ChooseColumn(int32_t column);
  void DrawMaterialRow();
  void DrawHeadline();
  void DrawItemName();

  UIRefining_BtnRefining* m_refineButton = nullptr;  // children
  UIRefining_BtnReturn* m_returnButton = nullptr;
  UIRefining_BtnAgain* m_againButton = nullptr;
  UIRefining_Notice* m_notice = nullptr;
  uint32_t m_lastFrameTime = 0;
  int32_t m_state = kStateWait;
  int32_t m_pendingResult = kNoPendingResult;
  int32_t m_frame = 0;
  int32_t m_selection = -1;
  std::vector<RefiningMaterial> m_materials;
  uint8_t m_blessingOn = 0;
  int32_t m_blessingNeeded = 0;
  CItemRecord m_item;
  std::string m_itemName;
  uint8_t m_requestSent = 0;
  std::vector<RefiningMaterial> m_nextMaterials;
  int32_t m_nextBlessingNeeded = 0;
  CItemRecord m_nextItem;
  std::string m_nextItemName;
};
