#pragma once
// The item detail window (window 12): one item's collection picture, coloured name, description
// lines, random options, card slots, rental expiry and a pet egg's status. Every item window opens
// it with message 24; the same item again closes it. Three kinds reuse it: the worn counterpart
// docked to its left (234), a card out of one of its slots (82) and that card's counterpart (250).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/itemrecord.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBasicButton;
class UIBitmapButton;
class UIItemMoveInfo;
class UIResizer;
class UISpriteButton;
class UITextViewer;
struct UIRectInfo;

class UIItemCollectionWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 280;
  static constexpr int kBaseHeight = 120;
  static constexpr int kCardAreaMinHeight = 175;
  static constexpr int kMaxHeight = 450;
  static constexpr int kCardStripHeight = 29;
  static constexpr int kCardSlotStep = 25;
  static constexpr int kCardSlotLeft = 4;
  static constexpr int kTitleStripBottom = 16;
  static constexpr int kOptionWrapWidth = 254;
  static constexpr int kOptionLineHeight = 15;
  static constexpr int kOptionBoxPadding = 14;
  static constexpr int kViewerX = 91;
  static constexpr int kViewerY = 31;
  static constexpr int kPreviewMinHeight = 172;
  // Card values that mark a forged or named item rather than cards.
  static constexpr int32_t kNoCardsFirst = 254;
  static constexpr int32_t kNoCardsSecond = 255;

  static constexpr int32_t kCmdView = 233;
  static constexpr int32_t kCmdBookRead = 270;
  static constexpr int32_t kCmdBookReadAloud = 271;
  static constexpr int32_t kCmdPreview = 337;
  static constexpr int32_t kCmdMoveInfo = 470;
  // The resize grip's report of a drag.
  static constexpr int32_t kResizeGripEdges = 7;
  // Message 29: the pet-egg status was filled in.
  static constexpr int kMsgShowPetStatus = 29;

  // The pet egg's status the pet-information answer fills before message 29.
  struct PetEggStatus {
    int16_t level = -1;  // -1: none
    int16_t hunger = 0;
    int16_t intimacy = 0;
    std::string name;  // at most kNameBytes
    int16_t accessory = 0;
    int32_t nameChanged = 0;
    static constexpr size_t kNameBytes = 24;
  };

  explicit UIItemCollectionWnd(int kind = kWindowIdItemCollection) : m_kind(kind) {}
  ~UIItemCollectionWnd() override;

  void Move(int x, int y) override;
  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The height the window takes for t: at least the floor (175 with the card area, else 120)
  // plus the option area, at most 450; the viewer, grip and move-restriction button follow.
  void ResizeToHeight(int height);
  // The card slot under a point of the window (-1 for none) and where its balloon goes (screen).
  int CardSlotAt(int x, int y, int& balloonX, int& balloonY) const;

  // The pet egg's status (filled by the pet-information answer); the name is cut to its field.
  void SetPetEggStatus(int16_t level, int16_t hunger, int16_t intimacy, const char* name, size_t nameBytes,
                       int16_t accessory, int32_t nameChanged);

  int GetKind() const { return m_kind; }
  const CItemRecord& GetItem() const { return m_item; }
  bool HasCardArea() const { return m_cardArea != 0; }
  int GetOptionAreaHeight() const { return m_optionAreaHeight; }
  const std::map<int, std::vector<std::string>>& GetOptionLines() const { return m_optionLines; }
  const std::string& GetCollectionPicture() const { return m_pictureName; }
  const PetEggStatus& GetPetEggStatus() const { return m_pet; }
  UITextViewer* GetViewer() const { return m_viewer; }
  UIBitmapButton* GetViewButton() const { return m_viewButton; }
  UISpriteButton* GetBookButton(int i) const { return m_bookButtons[i]; }
  UIBasicButton* GetPreviewButton() const { return m_previewButton; }
  UIItemMoveInfo* GetMoveInfoButton() const { return m_moveInfo; }
  UIResizer* GetResizer() const { return m_resizer; }
  // True when the item is listed in the move-restriction table.
  bool IsMoveListed() const;

 protected:
  // The docked companion of this kind (234 for 12, 250 for 82), or 0.
  int CompanionKind() const;
  bool IsComparisonKind() const {
    return m_kind == kWindowIdItemCollectionComparison || m_kind == kWindowIdCombinedCardComparison;
  }
  // Message 34: window 12 and 82 check their record; the comparisons dock.
  void TakeSetUp(UIRectInfo* record);
  void DockBeside(int mainKind);

 private:
  void ShowItem(const CItemRecord& item, intptr_t secondary, intptr_t noComparison);
  void ShowPetStatus();
  void BuildOptionLines();
  void AddViewerLine(const std::string& line);
  void AddExpiryLine();
  void PlaceViewAndBookButtons(bool secondary);
  void FollowWithComparison(intptr_t secondary, intptr_t noComparison);
  void FitHeightToLines();
  void PlacePreviewButton();
  void OpenBook(int32_t button);
  void DrawCardStrip(int y, const char* boxPrefix);
  // The record of the card in slot i, as the hover and the right click show it.
  CItemRecord CardRecord(int slot) const;

  CItemRecord m_item;
  UITextViewer* m_viewer = nullptr;
  UIBitmapButton* m_viewButton = nullptr;
  UISpriteButton* m_bookButtons[2] = {nullptr, nullptr};
  uint32_t m_bookAnimationStart = 0;
  std::string m_pictureName;
  int m_kind;
  int32_t m_optionCount = 0;
  UIRectInfo* m_record = nullptr;
  UIResizer* m_resizer = nullptr;
  UIBitmapButton* m_closeButton = nullptr;
  uint8_t m_cardArea = 0;
  UIItemMoveInfo* m_moveInfo = nullptr;
  PetEggStatus m_pet;
  UIBasicButton* m_previewButton = nullptr;
  std::map<int, std::vector<std::string>> m_optionLines;
  int m_optionAreaHeight = 0;
};
