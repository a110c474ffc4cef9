#pragma once
// The box-synthesis window (290) and the box-upgrade window (302).
//
// The synthesis box lists the inventory entries its script accepts and takes up to ten of them, one
// synthesis' worth of each, into its slots; once it holds as many as the box needs, make sends
// them to the server. The upgrade box takes one target entry, with enough random options, instead.
// Which items, refine levels and option counts a box accepts come from its data script; the rules
// only check the player's choices, the server decides. Notices stand for three seconds.
#include <cstdint>
#include <string>
#include <vector>

#include "data/itemrecord.h"
#include "ui/itemnameruns.h"
#include "ui/scrollwnd.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class CBitmapRes;
class UIBitmapButton;

namespace riverobox {

inline constexpr int kMaxEntries = 10;
inline constexpr uint32_t kNoticeMs = 3000;
inline constexpr int32_t kDragFromBoxEntry = 26;
inline constexpr int32_t kDragFromRow = 27;
inline constexpr int kRowWidth = 136;
inline constexpr int kRowHeight = 30;
// The messages between the boxes, their lists and rows.
inline constexpr int kMsgRowChosen = 6;
inline constexpr int kMsgBuildRows = 23;
inline constexpr int kMsgChooseTarget = 31;
inline constexpr int kMsgLayoutRows = 87;
inline constexpr int kMsgTakeSet = 104;
inline constexpr int kMsgNotice = 111;
inline constexpr int32_t kCmdCancel = 184;
inline constexpr int32_t kCmdMake = 486;
inline constexpr int32_t kCmdUpgrade = 492;
inline constexpr int32_t kCmdMove = 488;

// The bitmap of the boxes' folder.
std::string Bitmap(const char* name);
// The entry's display name: its composed name, with the option count when it has options.
std::string DisplayName(const CItemRecord& item);
// The inventory entry of the index (empty when none).
CItemRecord InventoryEntry(int32_t index);
// A damaged pet egg or an entry worn in either equipment set takes no part in a box.
bool IsKeptOut(const CItemRecord& item);
// The card notice's test: an equipment item outside the reserved numbers whose slots hold a card.
bool HasInsertedCard(const CItemRecord& item);

}  // namespace riverobox

// One row of a list: an inventory entry with the pieces still available.
class UIIngredientInfoWnd : public UIFrameWnd {
 public:
  UIIngredientInfoWnd() = default;
  ~UIIngredientInfoWnd() override;
  UIIngredientInfoWnd(const UIIngredientInfoWnd&) = delete;
  UIIngredientInfoWnd& operator=(const UIIngredientInfoWnd&) = delete;

  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnMouseWheel(int delta) override;
  void OnDrop(int x, int y, const void* item) override;

  CItemRecord m_item;
  uint8_t m_selected = 0;
  uint8_t m_disabled = 0;
  std::string m_tooltip;
  int32_t m_pieces = 0;  // per synthesis; 1 for an upgrade row
  bool m_upgradeRow = false;

 private:
  // The icon of the item shown, held while it is shown; its count and name as drawn, made again
  // only when the item, its count or the row's state change.
  CBitmapRes* Icon(bool identified);
  void KeepDrawnTexts();

  CBitmapRes* m_icon = nullptr;
  bool m_iconLooked = false;
  std::string m_iconOf;
  bool m_iconIdentified = false;
  std::vector<ItemTextDraw> m_countDraws;
  int32_t m_countOf = 0;
  int m_countDisabled = -1;
  std::string m_fittedFrom;
  std::string m_fittedName;
};

// The scrolling list of rows, for either box.
class UIRiveroBox_IngredientListWnd : public UIScrollWnd {
 public:
  struct Resource {
    int32_t itemNumber = 0;
    int32_t count = 0;
  };

  UIRiveroBox_IngredientListWnd(int width, int height, bool upgrade);

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnMouseWheel(int delta) override;
  void OnDrop(int x, int y, const void* item) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // Nothing for an item number already accepted.
  void AddResourceItem(int32_t itemNumber, int32_t count);
  // Lists the inventory entry (or gives its pieces back to its row); false when it may not be.
  bool AddInventoryItem(int32_t index);
  // Synthesis: takes one synthesis' worth from the row; false (after the notice) when too few.
  bool TakeSet(int32_t index);
  // Upgrade: the row becomes the target; false when its rules refuse.
  bool TakeRow(int32_t index);
  // A double click on a disabled row: the first rule it fails is told; true when none.
  bool ShowRowNotice(int32_t index);
  UIIngredientInfoWnd* FindSelectedRow() const;
  UIIngredientInfoWnd* FindRow(int32_t index) const;
  void BuildRows();
  void LayoutRows();

  std::vector<Resource> m_resources;
  std::vector<UIIngredientInfoWnd*> m_rows;  // children, in list order
  int32_t m_minRefine = 0;
  int32_t m_maxRefine = 20;
  int32_t m_minOptions = 0;
  UIWindow* m_box = nullptr;

 private:
  const Resource* FindResource(int32_t itemNumber) const;
  void Notice(int msgId, int32_t value = 0, bool withValue = false);
  bool m_upgrade;
  bool m_building = false;
};

// What both boxes share: the buttons, the list, the box item and its title, the source text, the
// notice and the pending request.
class UIRiveroBoxBase : public UIFrameWnd {
 public:
  void OnCreate(int width, int height) override;
  void OnProcess() override;

  void SetRequestPending(int32_t pending);
  void SetBusy(int32_t busy) { SetRequestPending(busy); }
  // The notice line shows the message's text.
  void ShowNotice(int32_t messageId);
  void Notice(const std::string& text);

  int32_t BoxItem() const { return m_boxItem; }
  int32_t RequestPending() const { return m_requestPending; }
  const std::string& NoticeText() const { return m_notice; }
  const std::string& SourceText() const { return m_source; }
  const std::string& Title() const { return m_title; }
  UIRiveroBox_IngredientListWnd* List() const { return m_list; }
  UIBitmapButton* MakeButton() const { return m_makeButton; }
  UIBitmapButton* MoveButton() const { return m_moveButton; }

 protected:
  virtual bool IsUpgrade() const = 0;
  virtual bool MakeAllowed() const = 0;
  virtual bool MoveAllowed() const = 0;
  void DrawNotice();
  void DrawTexts(int x, int width);
  // The script's numeric answer, 0 when the call gives none.
  static int32_t AskScript(const char* table, const char* function, int32_t boxItem);
  static std::string AskScriptText(const char* table, const char* function, int32_t boxItem);

  UIBitmapButton* m_cancelButton = nullptr;         // child
  UIBitmapButton* m_makeButton = nullptr;           // child
  UIBitmapButton* m_moveButton = nullptr;           // child
  UIRiveroBox_IngredientListWnd* m_list = nullptr;  // child
  int32_t m_boxItem = 0;
  std::string m_title;
  std::string m_source;
  std::string m_notice;
  uint32_t m_noticeStart = 0;
  int32_t m_requestPending = 0;
};

class UIRiveroBoxWnd : public UIRiveroBoxBase {
 public:
  static constexpr int kWindowId = kWindowIdRiveroBox;
  static constexpr const char* kTable = "tblRiveroDdukddakBox";

  ~UIRiveroBoxWnd() override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnDrop(int x, int y, const void* item) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  void LoadBoxInfo(int32_t boxItem);
  // From the script's add_ingredient.
  void AddResourceItem(int32_t itemNumber, int32_t count);
  // False when full or when the inventory entry is in the box already.
  bool AddIngredient(int32_t index, int32_t count);
  // A row (its index and pieces) goes into the box when the box has room.
  bool TryIntoBox(int32_t index, int32_t pieces);
  // A box entry goes back to its row.
  void ReturnToList(int32_t index);

  // The slot of entry i of n entries; (0, 0) outside 0 .. n.
  static POINT SlotPos(int i, int n);
  const CItemRecord* EntryAt(int x, int y) const;
  const std::vector<CItemRecord>& Entries() const { return m_entries; }
  int32_t NeededCount() const { return m_needed; }

 protected:
  bool IsUpgrade() const override { return false; }
  bool MakeAllowed() const override { return static_cast<int32_t>(m_entries.size()) == m_needed; }
  bool MoveAllowed() const override;

 private:
  void SendSynthesis();
  void RemoveEntry(int32_t index);

  std::vector<CItemRecord> m_entries;
  int32_t m_needed = 0;
};

class UIRiveroUpgradeBoxWnd : public UIRiveroBoxBase {
 public:
  static constexpr int kWindowId = kWindowIdRiveroUpgradeBox;
  static constexpr const char* kTable = "tblRiveroUpgradeBox";

  ~UIRiveroUpgradeBoxWnd() override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnDrop(int x, int y, const void* item) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  void LoadBoxInfo(int32_t boxItem);
  // From the script's add_ingredient_rivero_upgrade_box.
  void AddResourceItem(int32_t itemNumber);
  void ChooseTarget(int32_t index);
  void ReturnTarget(int32_t index);
  const CItemRecord& Target() const { return m_target; }

 protected:
  bool IsUpgrade() const override { return true; }
  bool MakeAllowed() const override { return m_target.m_index != 0; }
  bool MoveAllowed() const override;

 private:
  bool InTargetSquare(int x, int y) const;
  void SendUpgrade();

  CItemRecord m_target;
};
