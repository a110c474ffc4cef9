#include "windows/character/itemcollectionwnd.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "context/contextlua.h"
#include "context/idrules.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "context/pettexts.h"
#include "core/file/file.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/text/formatcheck.h"
#include "data/itemtexttables.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "ui/controls/tab.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uispritebutton.h"
#include "ui/controls/uitextbutton.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW_WITH(kWindowIdItemCollection, ItemCollectionMain, UIItemCollectionWnd(kWindowIdItemCollection));
REGISTER_WINDOW_WITH(kWindowIdItemCollectionComparison, ItemCollectionComparison,
                     UIItemCollectionWnd(kWindowIdItemCollectionComparison));
REGISTER_WINDOW_WITH(kWindowIdCombinedCardCollection, ItemCollectionCard,
                     UIItemCollectionWnd(kWindowIdCombinedCardCollection));
REGISTER_WINDOW_WITH(kWindowIdCombinedCardComparison, ItemCollectionCardComparison,
                     UIItemCollectionWnd(kWindowIdCombinedCardComparison));

namespace {

// Message-table texts.
constexpr int kMsgBookReadTip = 1294;
constexpr int kMsgBookReadAloudTip = 1295;
constexpr int kMsgExpiryTimeFormat = 1260;
constexpr int kMsgExpiryLine = 1255;
constexpr int kMsgMoveInfoCaption = 2796;
constexpr int kMsgPreviewCaption = 2922;
constexpr int kMsgPetEggLine = 2865;
constexpr int kMsgPetEggUnknown = 2866;
// Messages to other windows by id.
constexpr int kWindowMsgCardIllustration = 62;
constexpr int kWindowMsgParamChange = 64;
constexpr int kWindowMsgPreviewItem = 23;
// The windows of the card illustration and the equipment preview.
constexpr int kCollectionCardIllustWindow = kWindowIdCardItemIllust;
// Manager messages for the missing-book chat line.
constexpr int kModeMsgChatLinePrepare = 3;
constexpr int kModeMsgChatLine = 1;
constexpr uint32_t kMissingBookColour = 255;

constexpr int kViewerRowBytes = 26;
constexpr int kExpiryRowBytes = 32;
constexpr int kExpiryTextBytes = 128;
constexpr int kHiddenButtonY = -94;
constexpr int kButtonLeft = 6;
constexpr int kButtonTop = 6;
constexpr int kOutOfSight = -1000;
constexpr int kGripSize = 16;
constexpr int kGripInset = 17;
constexpr int kPreviewWidth = 77;
constexpr int kPreviewX = 9;
constexpr int kPreviewY = 117;
constexpr int kNameX = 90;
constexpr int kNameY = 10;
constexpr int kPictureX = 10;
constexpr int kPictureY = 11;
constexpr int kOptionTextX = 12;
constexpr int kBookFramePeriodMs = 100;
constexpr uint32_t kUnidentifiedNameColour = 0x808080;
constexpr uint32_t kComparisonCardTextColour = 0xFFF7DFC6;
// Which pet-egg text the egg's third card value names.
constexpr int kPetEggTexts[] = {672, 673, 669, 674, 675};
// Location masks of the wearables the preview can show.
constexpr uint32_t kPreviewMasks[] = {0x1,   0x4,   0x100, 0x101,  0x200,  0x201,  0x300,  0x301,
                                      0x400, 0x800, 0xC00, 0x1000, 0x1400, 0x1800, 0x1C00, 0x2000};

std::string CollectionUiPath(const char* rest) { return std::string(kUIFolder) + rest; }

uint32_t CollectionChipColour(int x, int y) {
  int red = 0, green = 0, blue = 0;
  GetColorChip(x, y, red, green, blue);
  return 0xFF000000u | static_cast<uint32_t>(blue) << 16 | static_cast<uint32_t>(green) << 8 |
         static_cast<uint32_t>(red);
}

bool SameShownItem(const CItemRecord& a, const CItemRecord& b) {
  return a.m_itemNumber == b.m_itemNumber && a.m_refine == b.m_refine &&
         std::equal(a.m_cards, a.m_cards + 4, b.m_cards);
}

bool PlayerHoldsItem(int32_t number) {
  const ItemListState* lists = ContextItemLists();
  if (!lists) return false;
  CItemRecord found;
  lists->FindInventoryItemByNumber(found, number, false);
  return found.m_index != 0 && found.m_count > 0;
}

UIItemCollectionWnd* CollectionOf(int id) {
  UIWindows* manager = InstanceUIWindows();
  return manager ? dynamic_cast<UIItemCollectionWnd*>(manager->FindWindowById(id)) : nullptr;
}

// The item description and its comparison close each other, a card's window closes its
// comparison, and every one of them closes the round-box tool tip. The second close finds the first
// one's slot cleared already, so they stop after one round. (The steps run on a close: a manager
// that deletes every window at once asks no window, as those it would ask may be gone already.)
bool CloseWithComparison(UIWindows& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  const int other = id == kWindowIdItemCollection             ? kWindowIdItemCollectionComparison
                    : id == kWindowIdItemCollectionComparison ? kWindowIdItemCollection
                    : id == kWindowIdCombinedCardCollection   ? kWindowIdCombinedCardComparison
                                                              : 0;
  if (other && mgr.GetOpenWindow(other)) mgr.CloseWindowById(other);
  if (mgr.GetOpenWindow(kWindowIdRoundBoxTooltip)) mgr.CloseWindowById(kWindowIdRoundBoxTooltip);
  return result;
}

// An open comparison takes its set-up value again and shows.
UIWindow* OpenComparison(UIWindows& mgr, int id) {
  UIWindow* open = mgr.GetOpenWindow(id);
  if (!open) return mgr.CreateWindowByRow(id);
  mgr.SendSetUp(id, *open);
  open->SetShow(1);
  return mgr.RegisterWindowOfId(id, open);
}

}  // namespace

WINDOW_CLOSE_STEP(kWindowIdItemCollection, CloseWithComparison);
WINDOW_OPEN_RULE(kWindowIdItemCollectionComparison, OpenComparison);
WINDOW_CLOSE_STEP(kWindowIdItemCollectionComparison, CloseWithComparison);
WINDOW_CLOSE_STEP(kWindowIdCombinedCardCollection, CloseWithComparison);
WINDOW_CLOSE_STEP(kWindowIdCombinedCardComparison, CloseWithComparison);

UIItemCollectionWnd::~UIItemCollectionWnd() = default;

int UIItemCollectionWnd::CompanionKind() const {
  if (m_kind == kWindowIdItemCollection) return kWindowIdItemCollectionComparison;
  if (m_kind == kWindowIdCombinedCardCollection) return kWindowIdCombinedCardComparison;
  return 0;
}

bool UIItemCollectionWnd::IsMoveListed() const { return GetItemMoveInfo(m_item.GetItemNumber()).itemNumber != 0; }

void UIItemCollectionWnd::Move(int x, int y) {
  if (m_kind == kWindowIdItemCollectionComparison) return;
  UIFrameWnd::Move(x, y);
  if (const int companion = CompanionKind()) {
    if (UIItemCollectionWnd* docked = CollectionOf(companion)) docked->DockBeside(m_kind);
  }
}

void UIItemCollectionWnd::DockBeside(int mainKind) {
  UIWindows* manager = InstanceUIWindows();
  UIWindow* main = manager ? manager->FindWindowById(mainKind) : nullptr;
  if (!main || main == this) return;
  UIWindow::Move(main->GetX() - main->GetWidth(), main->GetY());
}

void UIItemCollectionWnd::OnCreate(int width, int height) {
  UIFrameWnd::OnCreate(width, height);
  m_viewer = new UITextViewer();
  m_viewer->Init(kViewerX, kViewerY, width - 98, height - 40, 0);
  m_viewer->m_textColor = m_kind == kWindowIdItemCollectionComparison ? CollectionChipColour(30, 6)
                          : m_kind == kWindowIdCombinedCardComparison ? kComparisonCardTextColour
                                                                      : CollectionChipColour(2, 2);
  AddChild(m_viewer);

  m_closeButton = AddCloseButton("ESC", 0);
  if (m_closeButton && IsComparisonKind()) m_closeButton->SetActive(false);

  m_viewButton = wndparts::AddButton(this, new UIBitmapButton(), kCmdView, kButtonLeft, kButtonTop,
                                     CollectionUiPath("btn_view.bmp"), CollectionUiPath("btn_view_a.bmp"),
                                     CollectionUiPath("btn_view_b.bmp"));

  const std::string book = std::string("book\\") + "\xC3\xA5\xC0\xD0\xB1\xE2";  // "책읽기"
  const int32_t bookIds[2] = {kCmdBookRead, kCmdBookReadAloud};
  const int bookTips[2] = {kMsgBookReadTip, kMsgBookReadAloudTip};
  for (int i = 0; i < 2; ++i) {
    auto* button = new UISpriteButton();
    button->SetSpriteName((book + ".spr").c_str());
    button->SetActName((book + ".act").c_str());
    button->Create(std::max(button->GetFrameWidth(0, 0), 1), std::max(button->GetFrameHeight(0, 0), 1));
    button->Move(-100, -100);
    button->SetId(bookIds[i]);
    button->SetToolTip(GetMsgString(bookTips[i]));
    AddChild(button);
    m_bookButtons[i] = button;
  }

  m_resizer = new UIResizer();
  m_resizer->Create(kGripSize, kGripSize);
  m_resizer->SetEdge(UIResizer::kEdgeBottomRight);
  m_resizer->SetBitmap(CollectionUiPath(
      m_kind == kWindowIdItemCollectionComparison ? "basic_interface\\btn_comparison_resize.bmp" : "btn_resize.bmp"));
  m_resizer->SetColors(kColorKey, kColorKey);
  m_resizer->Move(width - kGripInset, height - kGripInset);
  AddChild(m_resizer);

  m_moveInfo = new UIItemMoveInfo();
  m_moveInfo->SetText(GetMsgString(kMsgMoveInfoCaption), 0, 0, 12, 0, 0);
  m_moveInfo->CreateFittedToText(width, 12);
  m_moveInfo->SetId(kCmdMoveInfo);
  m_moveInfo->Move(kOutOfSight, kOutOfSight);
  AddChild(m_moveInfo);
}

void UIItemCollectionWnd::TakeSetUp(UIRectInfo* record) {
  if (IsComparisonKind()) {
    DockBeside(m_kind == kWindowIdItemCollectionComparison ? kWindowIdItemCollection : kWindowIdCombinedCardCollection);
    return;
  }
  m_record = record;
  UIWindows* manager = InstanceUIWindows();
  if (!record || !manager) return;
  const int w = manager->ScreenWidth();
  const int h = manager->ScreenHeight();
  const bool fits = record->width == kWidth && record->height == kBaseHeight && record->x >= 0 &&
                    record->x <= w - kWidth && record->y >= 0 && record->y <= h - kBaseHeight;
  if (fits) {
    Move(record->x, record->y);
    return;
  }
  const char* rule =
      m_kind == kWindowIdCombinedCardCollection ? "UICombinedCardItemCollectionWnd" : "UIItemCollectionWnd";
  CheckRectRule(rule, *record, w, h);
  Move(manager->CenterX(record->x), record->y * w / 640);
}

void UIItemCollectionWnd::SetPetEggStatus(int16_t level, int16_t hunger, int16_t intimacy, const char* name,
                                          size_t nameBytes, int16_t accessory, int32_t nameChanged) {
  m_pet.level = level;
  m_pet.hunger = hunger;
  m_pet.intimacy = intimacy;
  const size_t field = std::min(nameBytes, PetEggStatus::kNameBytes);
  m_pet.name = name ? std::string(name, std::find(name, name + field, '\0')) : std::string();
  m_pet.accessory = accessory;
  m_pet.nameChanged = nameChanged;
}

int64_t UIItemCollectionWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                           intptr_t a4) {
  UIWindows* manager = InstanceUIWindows();
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kCloseButtonId) {
        if (manager) manager->CloseWindowById(m_kind);
      } else if (a1 == kCmdView) {
        if (UIWindow* illustration = manager ? manager->CreateWindowById(kCollectionCardIllustWindow) : nullptr)
          illustration->HandleMessage(this, kWindowMsgCardIllustration,
                                      reinterpret_cast<intptr_t>(m_item.m_itemNumber.c_str()), m_item.m_isIdentified, 0,
                                      0);
      } else if (a1 == kCmdBookRead || a1 == kCmdBookReadAloud) {
        OpenBook(static_cast<int32_t>(a1));
      } else if (a1 == kCmdPreview) {
        if (UIWindow* preview = manager ? manager->CreateWindowById(kWindowIdPreviewEquip) : nullptr)
          preview->HandleMessage(this, kWindowMsgPreviewItem, reinterpret_cast<intptr_t>(this),
                                 reinterpret_cast<intptr_t>(&m_item), 0, 0);
      }
      return 0;
    case kWndMsgResize:
      if (a1 == kResizeGripEdges) ResizeToHeight(static_cast<int>(a3));
      return 0;
    case kWndMsgShowItemDescription:
      if (a1) ShowItem(*reinterpret_cast<const CItemRecord*>(a1), a2, a4);
      return 0;
    case kMsgShowPetStatus: ShowPetStatus(); return 0;
    case kWndMsgSetUp: TakeSetUp(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIItemCollectionWnd::BuildOptionLines() {
  m_optionLines.clear();
  m_optionAreaHeight = 0;
  if (!m_item.m_isIdentified) return;
  const int count = std::clamp(m_item.m_optionCount, 0, CItemRecord::kOptionCount);
  for (int i = 0; i < count; ++i) {
    const uint16_t id = m_item.GetOptionId(i);
    if (id == 0) continue;
    const char* format = nullptr;
    if (!CallLuaFunction(ContextLuaBridge(), "GetVarOptionName", "d>s", static_cast<int>(id), &format) || !format ||
        !*format)
      continue;
    // The format comes from a script: it is filled only when it asks for integers and no more.
    const std::string text = FormatIntegers(
        format, {static_cast<int16_t>(m_item.GetOptionValue(i)), static_cast<int>(m_item.GetOptionParameter(i))});
    std::vector<std::string> lines;
    WrapTextToWidth(text.c_str(), kOptionWrapWidth, lines);
    m_optionAreaHeight += static_cast<int>(lines.size()) * kOptionLineHeight + kOptionBoxPadding;
    m_optionLines[i] = std::move(lines);
  }
}

void UIItemCollectionWnd::ShowItem(const CItemRecord& item, intptr_t secondary, intptr_t noComparison) {
  if (secondary == 0 && SameShownItem(item, m_item) && !m_item.m_itemNumber.empty()) {
    wndparts::CloseWindowOf(m_kind);
    return;
  }
  m_pet.level = -1;
  m_item = item;
  BuildOptionLines();

  m_cardArea = m_item.m_isIdentified && m_item.IsEquipmentType() && !m_item.IsInReservedNumberRange() ? 1 : 0;
  m_optionCount = m_item.m_optionCount;
  // One floor for the card area: ResizeToHeight holds it, and the first show asks for the same.
  const int floor = m_cardArea ? kCardAreaMinHeight : kBaseHeight;
  if (m_h != floor + m_optionAreaHeight) {
    ResizeToHeight(m_optionAreaHeight + floor);
    AdjustPosition();
  }

  const char* resource = m_item.GetResourceName();
  m_pictureName = resource && *resource ? CollectionUiPath("collection\\") + resource + ".bmp" : std::string();

  PlaceViewAndBookButtons(secondary != 0);
  m_viewer->ResetContent();
  AddExpiryLine();
  for (const char* line : m_item.GetDescriptionLines()) AddViewerLine(line ? line : "");
  if (IdRules::IsPetEggItem(m_item.GetItemNumber())) {
    const int32_t kind = m_item.m_cards[2];
    const int text = kind >= 1 && kind <= 5 ? kPetEggTexts[kind - 1] : kMsgPetEggUnknown;
    AddViewerLine(FormatMessageText(GetMsgString(kMsgPetEggLine), {GetMsgString(text)}));
  }
  Invalidate();
  UIWindows* manager = InstanceUIWindows();
  if (manager) manager->BringToFront(this);
  if (secondary != 0 && manager) {
    if (UIWindow* change = manager->FindWindowById(kWindowIdItemParamChange))
      change->HandleMessage(this, kWindowMsgParamChange, reinterpret_cast<intptr_t>(m_item.m_itemNumber.c_str()),
                            m_item.m_isIdentified, 0, 0);
  }
  if (m_kind == kWindowIdItemCollection) FollowWithComparison(secondary, noComparison);
  FitHeightToLines();
  PlacePreviewButton();
}

void UIItemCollectionWnd::PlaceViewAndBookButtons(bool secondary) {
  const int32_t number = m_item.GetItemNumber();
  const bool hasCard = ItemTables().cards.count(number) != 0;
  if (m_viewButton) m_viewButton->Move(kButtonLeft, secondary ? -100 : hasCard ? kButtonTop : kHiddenButtonY);
  if (!PlayerHoldsItem(number)) return;
  const bool book = IsBookItem(number);
  for (int i = 0; i < 2; ++i) {
    if (!m_bookButtons[i]) continue;
    m_bookButtons[i]->Move(kButtonLeft + i * m_bookButtons[i]->GetWidth(), book ? kButtonTop : kHiddenButtonY);
  }
  if (m_bookButtons[1]) m_bookButtons[1]->m_animate = book ? 1 : 0;
  m_bookAnimationStart = book ? timeGetTime() : 0;
}

void UIItemCollectionWnd::AddViewerLine(const std::string& line) {
  m_viewer->HandleMessage(this, kWndMsgSetText, reinterpret_cast<intptr_t>(line.c_str()), kViewerRowBytes, 0, 0);
}

void UIItemCollectionWnd::AddExpiryLine() {
  if (m_item.m_expireTime == 0) return;
  const std::time_t when = static_cast<std::time_t>(m_item.m_expireTime);
  std::tm local{};
  if (!localtime_r(&when, &local)) return;
  char timeText[kExpiryTextBytes] = {};
  const char* timeFormat = GetMsgString(kMsgExpiryTimeFormat);
  // The time format comes from the message table: strftime writes no further than the buffer.
  if (timeFormat && std::strftime(timeText, sizeof timeText, timeFormat, &local) == 0) timeText[0] = '\0';
  const std::string line = FormatMessageText(GetMsgString(kMsgExpiryLine), {timeText});
  m_viewer->HandleMessage(this, kWndMsgSetText, reinterpret_cast<intptr_t>(line.c_str()), kExpiryRowBytes, 0, 0);
}

void UIItemCollectionWnd::FollowWithComparison(intptr_t secondary, intptr_t noComparison) {
  UIWindows* manager = InstanceUIWindows();
  if (!manager) return;
  CItemRecord* worn = ContextGetEquippedItemForLocation(m_item);
  if (manager->m_itemCompareOn && worn && noComparison == 0) {
    if (UIWindow* comparison = manager->CreateWindowById(kWindowIdItemCollectionComparison))
      comparison->HandleMessage(this, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(worn), 1, 0, 0);
    (void)secondary;
  } else if (manager->GetOpenWindow(kWindowIdItemCollectionComparison)) {
    manager->CloseWindowById(kWindowIdItemCollectionComparison);
  }
}

void UIItemCollectionWnd::FitHeightToLines() {
  const int n = m_viewer->GetRowCount();
  const bool listed = IsMoveListed();
  const int b = (m_moveInfo ? m_moveInfo->GetHeight() : 0) + 3;
  if (m_moveInfo && listed) m_moveInfo->m_itemValue = m_item.GetItemNumber();
  if (n > 4) {
    ResizeToHeight(m_h + 18 * n - 72 - (listed && m_h != kBaseHeight ? b : 0));
  } else if (listed && m_h == kBaseHeight) {
    Resize(m_w, kBaseHeight + b);
    if (m_resizer) m_resizer->Move(m_resizer->GetX(), m_resizer->GetY() + b);
  } else if (listed) {
    ResizeToHeight(m_h + 18 * n - 72);
  }
}

void UIItemCollectionWnd::PlacePreviewButton() {
  if (m_previewButton) {
    RemoveChild(m_previewButton, true);
    m_previewButton = nullptr;
  }
  const uint32_t mask = m_item.m_wearLocation;
  if (std::find(std::begin(kPreviewMasks), std::end(kPreviewMasks), mask) == std::end(kPreviewMasks) ||
      !m_item.m_isIdentified)
    return;
  bool effectHat = false;
  CallLuaFunction(ContextLuaBridge(), "IsEffectHatItem", "d>b", m_item.GetItemNumber(), &effectHat);
  if (!effectHat) {
    m_previewButton = new UIBasicButton();
    m_previewButton->Create(kPreviewWidth, UIBasicButton::kHeight);
    m_previewButton->SetText(kPreviewWidth, GetMsgString(kMsgPreviewCaption));
    m_previewButton->Move(kPreviewX, kPreviewY);
    m_previewButton->SetId(kCmdPreview);
    m_previewButton->m_redrawParent = 1;
    AddChild(m_previewButton);
    if (m_h < kPreviewMinHeight) ResizeToHeight(kPreviewMinHeight);
  }
  Invalidate();
}

void UIItemCollectionWnd::ResizeToHeight(int height) {
  const int area = m_optionAreaHeight;
  const int c = m_cardArea ? 0 : kCardStripHeight;
  const int t = std::min(std::max(height, (m_cardArea ? kCardAreaMinHeight : kBaseHeight) + area), kMaxHeight);
  if (t == m_h) return;
  const bool listed = IsMoveListed();
  if (listed && m_moveInfo) {
    Resize(m_w, t + m_moveInfo->GetHeight() + 3);
    m_moveInfo->m_itemValue = m_item.GetItemNumber();
  } else {
    Resize(m_w, t);
  }
  if (m_viewer) {
    m_viewer->Resize(m_w - 98, std::max(t + c - area - 69, 0));
    if (m_resizer) m_resizer->Move(m_w - kGripInset, c + m_h - area - 46);
    if (m_moveInfo) {
      if (listed) {
        m_moveInfo->Move(m_viewer->GetX(), m_viewer->GetY() + m_viewer->GetHeight() + c - kCardStripHeight);
      } else {
        m_moveInfo->Move(kOutOfSight, kOutOfSight);
      }
    }
    m_viewer->HandleMessage(this, kWndMsgScrollVertical, 0, 0, 0, 0);
  }
}

void UIItemCollectionWnd::ShowPetStatus() {
  if (!m_viewer) return;
  std::vector<std::string> lines;
  if (m_pet.level != -1) {
    lines.push_back(m_pet.name);
    lines.emplace_back(m_pet.nameChanged ? "\xC0\xCC\xB8\xA7 \xBA\xAF\xB0\xE6\xB5\xCA"  // "이름 변경됨"
                                         : "\xC0\xCC\xB8\xA7 \xBA\xAF\xB0\xE6\xB5\xC7\xC1\xF6\xBE\xCA\xC0\xBD");
    lines.push_back(std::string("\xB7\xB9\xBA\xA7 : ") + std::to_string(m_pet.level));  // "레벨 : "
    const char* hunger = PetTexts::GetPetHungerText(m_pet.hunger);
    const char* intimacy = PetTexts::GetPetIntimacyText(m_pet.intimacy);
    lines.push_back(std::string("\xB8\xB8\xBA\xB9\xB5\xB5 : ") + (hunger ? hunger : ""));      // "만복도 : "
    lines.push_back(std::string("\xC4\xA3\xB9\xD0\xB5\xB5 : ") + (intimacy ? intimacy : ""));  // "친밀도 : "
    lines.emplace_back(m_pet.accessory ? "\xBE\xC7\xBC\xBC\xBB\xE7\xB8\xAE : \xC0\xE5\xC2\xF8\xB5\xCA"
                                       : "\xBE\xC7\xBC\xBC\xBB\xE7\xB8\xAE : \xC0\xE5\xC2\xF8\xBE\xC8\xB5\xCA");
  }
  for (const char* line : m_item.GetDescriptionLines()) lines.emplace_back(line ? line : "");
  PlaceViewAndBookButtons(false);
  m_viewer->ResetContent();
  for (const std::string& line : lines) AddViewerLine(line);
  Invalidate();
  if (UIWindows* manager = InstanceUIWindows()) manager->BringToFront(this);
}

void UIItemCollectionWnd::OpenBook(int32_t button) {
  const std::string name = "book\\" + m_item.m_itemNumber + ".txt";
  CFile file;
  if (file.Open(name.c_str(), 0)) {
    file.Close();
    if (UIWindows* manager = InstanceUIWindows()) {
      if (UIWindow* bookWnd = manager->CreateWindowById(kWindowIdBook))
        bookWnd->HandleMessage(this, kWndMsgOpenBook, reinterpret_cast<intptr_t>(m_item.m_itemNumber.c_str()), button,
                               0, 0);
    }
    return;
  }
  wndparts::SendToMode(kModeMsgChatLinePrepare);
  wndparts::SendToMode(kModeMsgChatLine, wndparts::TextArg("\xC3\xA5\xC0\xCC \xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9"),
                       kMissingBookColour);  // "책이 없습니다"
}

void UIItemCollectionWnd::OnProcess() {
  if (m_bookAnimationStart == 0) return;
  const uint32_t now = timeGetTime();
  if (now - m_bookAnimationStart <= kBookFramePeriodMs) return;
  if (m_bookButtons[1]) m_bookButtons[1]->Invalidate();
  m_bookAnimationStart = now;
}

void UIItemCollectionWnd::DrawCardStrip(int y, const char* boxPrefix) {
  DrawSystemBoxFrame(*this, boxPrefix, 0, y, m_w, kCardStripHeight, true);
  const bool comparison = m_kind == kWindowIdItemCollectionComparison;
  const int32_t slots = m_item.GetTableSlotCount();
  for (int i = 0; i < CItemRecord::kCardSlots; ++i) {
    const int x = kCardSlotLeft + i * kCardSlotStep;
    if (m_item.m_cards[i] >= 1) {
      DrawItemIconByName(x, y + 2, std::to_string(m_item.m_cards[i]).c_str(), true);
      continue;
    }
    const char* picture = comparison ? (i < slots ? "basic_interface\\comparison_empty_card_slot.bmp"
                                                  : "basic_interface\\comparison_disable_card_slot.bmp")
                                     : (i < slots ? "empty_card_slot.bmp" : "disable_card_slot.bmp");
    if (CBitmapRes* bitmap = dialogparts::InterfacePicture(picture)) DrawBitmap(x, y + 2, bitmap, true);
  }
}

void UIItemCollectionWnd::OnDraw() {
  const bool hasOptions = m_item.m_isIdentified && !m_optionLines.empty();
  const int y0 = m_h - (hasOptions ? m_optionAreaHeight : 0);
  const int c = m_cardArea ? y0 - kCardStripHeight : y0;
  const bool comparisonLook = IsComparisonKind();
  const std::string framePrefix = CollectionUiPath(comparisonLook ? "basic_interface\\sysbox_comparison_" : "sysbox_");
  DrawSystemBoxFrame(*this, framePrefix.c_str(), 0, 0, m_w, c, true);
  if (CBitmapRes* back = dialogparts::InterfacePicture(comparisonLook ? "basic_interface\\collection_Comparison_bg.bmp"
                                                                      : "basic_interface\\collection_bg.bmp"))
    DrawBitmap(0, 0, back, true);
  if (!m_pictureName.empty()) {
    if (CBitmapRes* picture = dialogparts::InterfacePicture(m_pictureName.substr(kUIFolderLength)))
      DrawBitmap(kPictureX, kPictureY, picture, true);
  }
  DrawItemNameLine(kNameX, kNameY, m_item, m_item.m_isIdentified ? 0 : kUnidentifiedNameColour, true);
  if (!m_cardArea) return;
  // The strip and option boxes take the comparison look in window 234 only.
  const std::string boxPrefix =
      CollectionUiPath(m_kind == kWindowIdItemCollectionComparison ? "basic_interface\\sysbox_comparison_" : "sysbox_");
  int y = c;
  if (hasOptions) {
    for (const auto& [index, lines] : m_optionLines) {
      DrawSystemBoxFrame(*this, boxPrefix.c_str(), 0, y, m_w,
                         static_cast<int>(lines.size()) * kOptionLineHeight + kOptionBoxPadding, true);
      y += 8;
      for (const std::string& line : lines) {
        TextOut(kOptionTextX, y, line.c_str(), static_cast<int>(line.size()), 0, 12, 0, 0);
        y += kOptionLineHeight;
      }
      y += 6;
    }
  }
  if (!m_item.HasSpecialFirstCard()) DrawCardStrip(y, boxPrefix.c_str());
}

int UIItemCollectionWnd::CardSlotAt(int x, int y, int& balloonX, int& balloonY) const {
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  balloonX = gx + (x - 3) / kCardSlotStep * kCardSlotStep + kCardSlotLeft;
  balloonY = gy + m_h - 50;
  if (y <= m_h - 26) return -1;
  int n = m_item.GetTableSlotCount();
  if (m_item.IsEquipmentType() && !m_item.IsInReservedNumberRange() && !m_item.HasSpecialFirstCard()) n = 4;
  n = std::clamp(n, 0, CItemRecord::kCardSlots);
  for (int i = 0; i < n; ++i) {
    if (kCardSlotStep * i < x - 3 && x - 3 < kCardSlotStep * i + kCardSlotStep) return m_item.m_cards[i] != 0 ? i : -1;
  }
  return -1;
}

CItemRecord UIItemCollectionWnd::CardRecord(int slot) const {
  CItemRecord card;
  card.m_type = 6;
  card.m_isIdentified = 1;
  card.m_refine = 0;
  card.SetItemNumber(m_item.m_cards[slot]);
  return card;
}

void UIItemCollectionWnd::OnMouseHover(int x, int y) {
  if (!m_cardArea) return;
  int bx = 0, by = 0;
  const int slot = CardSlotAt(x, y, bx, by);
  if (slot < 0) return;
  const CItemRecord card = CardRecord(slot);
  const uint32_t colour = slot < m_item.GetTableSlotCount() ? 0xFFFFFFFFu : m_item.GetCardCountColor();
  if (CMode* mode = CModeRunner::CurrentMode())
    mode->ShowBalloonNotice(card.GetDisplayName().c_str(), bx, by, colour, 0);
}

void UIItemCollectionWnd::OnRButtonDown(int x, int y) {
  UIWindows* manager = InstanceUIWindows();
  int bx = 0, by = 0;
  const int slot = CardSlotAt(x, y, bx, by);
  if (slot < 0 || !manager) return;
  const CItemRecord card = CardRecord(slot);
  if (UIWindow* cardWnd = manager->CreateWindowById(kWindowIdCombinedCardCollection))
    cardWnd->HandleMessage(this, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&card),
                           slot >= m_item.GetTableSlotCount() ? 1 : 0, 0, 0);
  if (m_kind == kWindowIdItemCollectionComparison) return;
  const auto* comparison =
      dynamic_cast<UIItemCollectionWnd*>(manager->GetOpenWindow(kWindowIdItemCollectionComparison));
  if (!comparison) return;
  const int32_t value = comparison->m_item.m_cards[slot];
  if (value == 0 || value == kNoCardsFirst || value == kNoCardsSecond) return;
  const CItemRecord other = comparison->CardRecord(slot);
  if (UIWindow* otherWnd = manager->CreateWindowById(kWindowIdCombinedCardComparison))
    otherWnd->HandleMessage(this, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&other), 1, 0, 0);
}

void UIItemCollectionWnd::OnLButtonDown(int x, int y) {
  if (IsComparisonKind() || x <= 60 || y > kTitleStripBottom) return;
  UIFrameWnd::OnLButtonDown(x, y);
  if (UIItemCollectionWnd* docked = CompanionKind() ? CollectionOf(CompanionKind()) : nullptr) {
    docked->m_targetAlpha = m_targetAlpha;
    docked->m_fadeStartTime = m_fadeStartTime;
  }
}

void UIItemCollectionWnd::OnLButtonUp(int x, int y) {
  if (IsComparisonKind()) return;
  UIFrameWnd::OnLButtonUp(x, y);
  if (UIItemCollectionWnd* docked = CompanionKind() ? CollectionOf(CompanionKind()) : nullptr) {
    docked->m_targetAlpha = m_targetAlpha;
    docked->m_fadeStartTime = m_fadeStartTime;
  }
}
