#pragma once
// The styling shop (window 281): a preview of the own character on which the player tries hair
// styles and colours, clothes colours, headgear and the second costume; one page a tab, each with
// its preview and a cost panel that prices what changed; the hidden shopModel carries the chosen
// look from page to page. The purchase asks first and sends 0x0AFC; the close sends 0x0A48.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ui/controls/uibutton.h"
#include "ui/uiframewnd.h"
#include "ui/uiwindow.h"
#include "ui/windowids.h"
#include "windows/shop/stylecost.h"

class UICheckBox;
class UIStaticText;

// The preview: the character drawn with a look the shop's controls change.
class UIDisplayCharacter : public UIWindow {
 public:
  static constexpr int32_t kCmdPrevHair = 433;
  static constexpr int32_t kCmdNextHair = 434;
  static constexpr int32_t kCmdPrevClothes = 337;
  static constexpr int32_t kCmdNextClothes = 338;
  static constexpr int32_t kCmdFavourite = 339;
  static constexpr int32_t kCmdRefresh = 168;
  static constexpr int32_t kCmdRotateLeft = 210;
  static constexpr int32_t kCmdRotateRight = 209;
  static constexpr int32_t kDirections = 8;

  explicit UIDisplayCharacter(bool slotMode = false) : m_slotMode(slotMode) {}
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  void LoadPlayerLook();
  void CopyStyle(const UIDisplayCharacter& from);
  // The goods after (or before) the value in its type's table, wrapping; the value when the table
  // is empty.
  static int32_t NextStyleValue(int32_t goodsType, int32_t value);
  static int32_t PrevStyleValue(int32_t goodsType, int32_t value);

  StyleLook m_look;
  uint32_t m_createdAt = 0;
  bool m_slotMode = false;
  // A saved style's preview shows its shadow lit while its slot is the selected one.
  bool m_shadowOn = false;
  // A page preview's favourite button, on (1) while a saved slot holds this look.
  UIBitmapButton* m_favourite = nullptr;
  int32_t m_favouriteValue = 0;

 private:
  void BuildControls();
  // The favourite command: the look into a free saved slot, or the full set's tooltip.
  void SaveAsFavourite();
};

class UIShowInfoWnd;
class UIAccessoryShowCase;

// A page of the shop: its preview and cost panel, either of which may be missing.
class UIStylingshopTabParentWnd : public UIWindow {
 public:
  void OnCreate(int, int) override {}
  void OnDraw() override {}
  int64_t HandleMessage(UIWindow*, int, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
  UIDisplayCharacter* m_preview = nullptr;
  UIShowInfoWnd* m_costPanel = nullptr;

 protected:
  // The preview at the page's left (a third of its width, three fifths of its height).
  void AddPreview(int width, int height);
  // The cost panel of the page's layout bound to its preview.
  void AddCostPanel(int32_t tabId, int x, int y, int width, int height);
};

// The cost panel: one line a change, priced and checked, recomputed at each draw.
class UIShowInfoWnd : public UIWindow {
 public:
  static constexpr int32_t kCmdBox = 172;
  static constexpr int kLineSlots = 7;
  static constexpr int kMsgNothingChanged = 2835;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void Init(int32_t tabId);
  // The player's look, the lines against the preview, their prices; the shop's buy button after.
  void Recompute();
  // Sends 0x0AFC of the checked lines; false when none went in.
  bool Buy();
  // The traced text of a line: "%d\tRaru" or the coupon's name.
  std::string LineText(const StyleCostList::Line& line) const;

  UIDisplayCharacter* m_preview = nullptr;
  StyleCostList m_costs;
  bool m_showHint = false;
  bool m_showIcons = false;
  bool m_showSeparators = false;
  int32_t m_rowTop = 5;
  int32_t m_fontHeight = 12;
  int32_t m_iconX = 0, m_iconY = 0;
  int32_t m_textX = 0, m_textY = 0;
  int32_t m_boxX = 0;
  std::string m_boxBackground;
  UICheckBox* m_boxes[kLineSlots] = {};

 private:
  // The line's icon: the preview's headgear of its row, the raru or the coupon; grey while unpaid.
  void DrawGoodsIcon(const StyleCostList::Line& line, int k);
};

// Hair style, hair colour and clothes colour.
class UIBasicStylingWnd : public UIStylingshopTabParentWnd {
 public:
  static constexpr int32_t kCmdColour = 478;
  static constexpr int kMsgMayNotDye = 2834;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  std::vector<UIBitmapButton*> m_colours;
};

// The three headgear rows of the script's accessories.
class UIAccessoryCusWnd : public UIStylingshopTabParentWnd {
 public:
  static constexpr int32_t kCmdAccessory = 172;
  struct Accessory {
    int32_t row;  // 0 top, 1 middle, 2 bottom
    int32_t item;
    int32_t index;  // 1-based, over all rows without gaps
  };
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // What the script sells for the player's race, in row and table order.
  static std::vector<Accessory> ShownAccessories(bool secondRace);
  // The preview's row takes the item, or loses it when it shows it already.
  void Toggle(const Accessory& accessory);
  std::vector<Accessory> m_accessories;
  UIAccessoryShowCase* m_showCase = nullptr;
};

// Basic or second costume, a pair of boxes of which one is checked.
class UI2ndCostumeWnd : public UIStylingshopTabParentWnd {
 public:
  static constexpr int32_t kCmdBox = 196;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // The boxes as the preview's body style has it.
  void SetBoxesFromPreview();
  UICheckBox* m_basic = nullptr;
  UICheckBox* m_second = nullptr;
};

// A saved style: its preview (no controls) over a cost panel of its own.
class UISlotOfMyStyleWnd : public UIStylingshopTabParentWnd {
 public:
  void OnCreate(int width, int height) override;
  void OnDraw() override {}
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
};

// Over the whole saved styles page: draws nothing and turns a click into the page's select command,
// a double click into its carry-over.
class UISlotForSelectWnd : public UIWindow {
 public:
  static constexpr int32_t kId = 187;
  void OnDraw() override {}
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
};

// The saved styles: three slots of the character's looks, read from the saved styles file when
// the page is made and written back when it goes; a click selects the slot under it, a double click
// carries the selected style to the basic page; each slot has its delete and turn buttons, and the
// selected one can be bought.
class UIMyStyleWnd : public UIStylingshopTabParentWnd {
 public:
  static constexpr int32_t kCmdSelect = UISlotForSelectWnd::kId;
  static constexpr int32_t kCmdDelete = 184;
  static constexpr int kMsgDoubleClick = 121;
  static constexpr int kMsgAskDelete = 2816;
  static constexpr int kMsgSaveFailed = 2817;
  static constexpr int kMsgSaved = 2819;
  static constexpr int kSlots = 3;
  ~UIMyStyleWnd() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // The style into the first empty slot; false when every slot holds one.
  bool SaveStyle(const UIDisplayCharacter& from);
  void DeleteSlot(int slot);
  // Whether a slot holds the look (robe and direction aside).
  bool Holds(const StyleLook& look) const;
  bool HasEmptySlot() const;
  // The selected slot's style is bought through its panel; a bought style leaves its slot.
  bool BuySelected();
  // Whether the selected slot holds a style whose every line is paid.
  bool SelectedIsPaid() const;
  // The preview of a slot, null when it is empty.
  UIDisplayCharacter* SlotPreview(int slot) const { return m_slots[slot] ? m_slots[slot]->m_preview : nullptr; }
  // The saved styles file in the client's folder (tests name another).
  std::string m_path;
  int32_t m_selected = 0;
  UISlotOfMyStyleWnd* m_slots[kSlots] = {};
  UIButton* m_delete[kSlots] = {};
  UIButton* m_rotateLeft[kSlots] = {};
  UIButton* m_rotateRight[kSlots] = {};

 private:
  void PlaceSlot(int slot, const StyleLook& look);
  // The slot's buttons follow whether it holds a style.
  void SetSlotButtons(int slot);
  // The slot of a slot's button, or -1.
  int SlotOfButton(const UIWindow* button) const;
  UISlotForSelectWnd* m_catcher = nullptr;
  bool m_changed = false;
};

// A tab button: pressed while it holds the pointer, no hover look.
class UIStylingShopButton : public UIBitmapButton {
 public:
  void OnMouseMove(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
};

class UIStylingShopWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdStylingShop;
  static constexpr int32_t kTabBasic = 183;
  static constexpr int32_t kTabFavourite = 479;
  static constexpr int32_t kTabAccessory = 480;
  static constexpr int32_t kTabCostume = 481;
  static constexpr int32_t kCmdBuy = 207;
  static constexpr int kMsgAskBuy = 2818;

  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void SetBuyEnabled(bool on);
  // The favourite command of a page's preview: the style into the first empty saved slot.
  bool SaveCurrentStyle();
  // The visible page's favourite button: on when a saved slot holds its preview's style, its
  // tooltip emptied while a slot is free.
  void RefreshFavoriteButton();
  bool BuyEnabled() const { return m_buyValue == 0; }
  // The page of a tab, null for none.
  UIStylingshopTabParentWnd* Page(int32_t tabId) const;
  UIStylingshopTabParentWnd* VisiblePage() const;
  int32_t VisibleTab() const { return m_visibleTab; }

  UIDisplayCharacter* m_shopModel = nullptr;

 private:
  void AddTab(const char* normal, const char* hover, const char* pressed, int32_t tabId,
              UIStylingshopTabParentWnd* page, int tooltip);
  void SwitchTab(int32_t tabId);
  void Buy();

  UIBitmapButton* m_buy = nullptr;
  int32_t m_buyValue = 1;
  int32_t m_visibleTab = kTabBasic;
  std::vector<std::pair<UIStylingShopButton*, UIStylingshopTabParentWnd*>> m_tabs;
  UIStaticText* m_money = nullptr;
};

// The styling shop's pictures: "유저인터페이스\styleshop\" + name.
std::string StyleShopPicture(const std::string& name);
