#pragma once
// Three small display windows that other windows open and feed with one message each; none of
// them sends a packet:
// - the card illustration (47): a card's full picture, opened by the view button of the item
//   description; the same card again closes it;
// - the parameter change strip (50): how attack and defence would change if an item were worn in
//   place of what is worn now, beside the NPC purchase window;
// - the monster picture (201): the first frame of a monster's sprite, centred in a small box, for
//   the monster links of the quest texts.
#include <cstdint>
#include <string>

#include "data/itemrecord.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class CActFrame;
class CSprRes;
struct UIRectInfo;

class UICardItemIllustWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdCardItemIllust;
  static constexpr int kMsgNoCardShown = 527;  // a text that never equals an item number

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  // 6 (184 closes the window) and 62 (a1 the item number text, a2 the identified flag).
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  const std::string& IllustrationPath() const { return m_illustPath; }
  const std::string& NumberText() const { return m_numberText; }
  bool Identified() const { return m_identified != 0; }

 private:
  void ShowCard(const char* number, bool identified);

  std::string m_illustPath;
  std::string m_numberText;
  uint8_t m_identified = 0;
};

class UIItemParamChangeDisplayWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdItemParamChange;
  static constexpr int kWidth = 280;
  static constexpr int kHeight = 34;
  // Message 64: a1 the item number text of the item shown (a2 its identified flag, not used).
  static constexpr int kMsgShowItem = 64;
  // The number shown before any item.
  static constexpr const char* kFirstItemNumber = "512";

  void SaveLayout() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  // 34 (the saved-rectangle record), 60 (recompute from the worn equipment) and 64.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // Attack and defence of the own equipment slots 0 to 7, an item that covers several locations
  // counted once.
  void SumEquippedParams();
  // A copy of the first worn record of slots 0 to 7 whose own wear location shares a bit with the
  // mask; an empty record when none does, and at once for the mask -1.
  CItemRecord GetWornItemForLocation(int32_t mask) const;
  // The item's (attack, defence) when its parameter list holds exactly two values, else (0, 0).
  static bool ParamPair(int32_t number, int32_t pair[2]);

  int32_t CurrentAttack() const { return m_currentAttack; }
  int32_t AttackAfter() const { return m_attackAfter; }
  int32_t CurrentDefence() const { return m_currentDefence; }
  int32_t DefenceAfter() const { return m_defenceAfter; }
  const std::string& NumberText() const { return m_numberText; }

 private:
  void Recompute();
  void TakeSavedRect(UIRectInfo* rect);
  void DrawArrow(int x0, int32_t current, int32_t after);

  int32_t m_currentAttack = 0;
  int32_t m_attackAfter = 0;
  int32_t m_currentDefence = 0;
  int32_t m_defenceAfter = 0;
  int32_t m_shown[2] = {};
  int32_t m_worn[2] = {};
  std::string m_numberText = kFirstItemNumber;
  UIRectInfo* m_rectInfo = nullptr;
};

class UIMonsterDisplayWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdMonsterDisplay;
  static constexpr int kBoxWidth = 75;
  static constexpr int kBoxHeight = 125;

  // Where the frame's images start in the box: the farthest left and top any image reaches out
  // (left, top) and the centring of that image in the box (dx, dy); all 0 when no image reaches
  // out of the box's corner.
  struct Centring {
    int left = 0;
    int top = 0;
    int dx = 0;
    int dy = 0;
  };
  static Centring CentreFrame(const CActFrame& frame, const CSprRes& sprite);
  // A name a link may give: letters, digits and '_' only (it becomes part of a file name).
  static bool IsSpriteName(const std::string& name);

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  // 6 (184 closes the window) and 62 (a1 the sprite name).
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  const std::string& SpriteName() const { return m_spriteName; }

 private:
  void DrawSprite();

  std::string m_spriteName;
};
