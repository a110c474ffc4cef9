#pragma once
// The quick slot window: two skill or item slots beside the shortcut bar, shown and hidden with it.
// Its slots live in the client context after the two shortcut sets (ShortcutState::m_quickSlots)
// and reach the server as slots 36 and 37; the window works like the bar where it is not said
// otherwise (shortcutslotrules.h holds what both do).
#include <cstdint>
#include <string>
#include <vector>

#include "context/shortcutslots.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"
#include "windows/mapchat/shortcutslotrules.h"

struct UIDraggedItem;
struct UIRectInfo;

class UIQuikSlotWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdQuikSlot;
  static constexpr int kSlots = 2;
  static constexpr int kIconSize = 24;
  static constexpr int kIconTop = 5;
  static constexpr int kSlotStride = 29;
  // Right of this the window holds no slot: presses there drag it, drops and right clicks do nothing.
  static constexpr int kSlotsRight = 58;
  static constexpr int kSlotsBottom = 23;
  static constexpr int kDefaultWidth = 77;
  static constexpr int kDefaultHeight = 34;
  static constexpr int kDefaultRightInset = 124;

  UIQuikSlotWnd() = default;

  // The icon's x of a slot: 5 and 34, -1 for any other slot.
  static int SlotX(int slot);
  // The slot under (x, y) in window coordinates, -1 for none.
  int HitSlot(int x, int y) const;
  // A saved record is used when it has a size and lies on the screen; anything else goes back to
  // the top right corner at the default size.
  static bool IsValidLayout(const UIRectInfo& record, int screenWidth, int screenHeight);
  static void ResetLayout(UIRectInfo& record, int screenWidth);

  bool WantsDataRefresh() override { return true; }
  void SaveLayout() override;
  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  // A cooldown's pies are queued at every frame; the window's own surface is drawn again only when
  // what its slots show changed.
  bool Render(bool force) override;
  void OnDrop(int x, int y, const void* item) override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  const ShortcutSlot& SlotCopy(int slot) const { return m_slots[slot == 1 ? 1 : 0]; }
  int32_t HoverSlot() const { return m_hoverSlot; }
  // The tooltip of a slot: the skill's level and SP or the item's name and count, no key.
  std::string TooltipText(int slot) const;

  // A skill icon the last draw showed: the pies are laid over these.
  using VisibleSkillIcon = shortcutrules::VisibleSkillIcon;
  const std::vector<VisibleSkillIcon>& VisibleSkills() const { return m_visibleSkills; }

 private:
  void Refresh();
  void ApplyLayout(UIRectInfo* record);
  void UseSlot(int slot);
  void DropSkill(const UIDraggedItem& drag, int slot);
  void DropItem(const UIDraggedItem& drag, int slot);
  void DrawSlot(int slot, const ShortcutSlot& copy);
  void QueuePies();
  // Of what the slots show: the skills' names and levels, the items' pictures and counts.
  uint64_t ShownSignature() const;

  int32_t m_hoverSlot = -1;
  UIRectInfo* m_layout = nullptr;  // the window manager's record for window 159
  ShortcutSlot m_slots[kSlots] = {};
  std::vector<VisibleSkillIcon> m_visibleSkills;
  uint64_t m_shownSignature = 0;
  bool m_piesDue = false;     // a timer is listed: this frame's render queues the pies
  bool m_piesQueued = false;  // this frame's render queued them already (its draw did)
};
