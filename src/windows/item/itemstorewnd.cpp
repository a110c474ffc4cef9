// The storage window: its category strip and boxes, the sort box and the search, the notice panel
// until the list has come, the grip that grows it by rows, drops into the storage and its saved
// layout and state records.
#include "windows/item/itemstorewnd.h"

#include <algorithm>
#include <string>

#include "context/contextaccess.h"
#include "context/itemliststate.h"
#include "context/itemwindowstate.h"
#include "context/storagewindowstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/combobox.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/draggeditem.h"
#include "ui/skinmgr.h"
#include "ui/uicolors.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"
#include "windows/item/itemdrag.h"
#include "windows/item/shoplistparts.h"

REGISTER_WINDOW(kWindowIdStore, UIItemStoreWnd);

namespace {

constexpr int kStoreTitleMsg = 169;
constexpr int kStoreSecondTitleMsg = 2500;
constexpr int kStoreRefusedMsg = 2498;
constexpr int kStoreNoPermissionMsg = 2501;
constexpr int kStoreSortTexts[3] = {3276, 3274, 3275};
constexpr int kStoreNoticeTexts[3] = {3540, 3191, 3603};
constexpr int kStoreTitleX = 16;
constexpr int kStoreTitleY = 2;
constexpr int kStoreTitleWidth = 70;
constexpr int kStoreTitleHeight = 15;
constexpr int kStoreTabWidth = 20;
constexpr int kStoreTabHeight = 235;
constexpr int kStoreTabY = 18;
constexpr int kStoreTabKind = 3;  // tab_item_NN
constexpr int kStoreScrollY = 14;
constexpr int kStoreScrollLess = 69;
constexpr int kStoreEditWidth = 122;
constexpr int kStoreEditHeight = 18;
constexpr int kStoreEditX = 65;
constexpr int kStoreEditResizedX = 77;
constexpr int kStoreButtonBottomLess = 23;
constexpr int kStoreCloseX = 220;
constexpr int kStoreSearchX = 185;
constexpr int kStoreCheckSize = 23;
constexpr int kStoreCheckX = 5;
constexpr int kStoreCheckStep = 26;
constexpr int kStoreCheckBottomLess = 52;
constexpr int kStoreComboWidth = 62;
constexpr int kStoreComboHeight = 18;
constexpr int kStoreSearchChars = 20;
constexpr int kStoreNameX = 80;
constexpr int kStoreNameWidth = 180;
constexpr int kStoreCountIconX = 6;
constexpr int kStoreCountIconBottomLess = 21;
constexpr int kStoreCountX = 22;
constexpr int kStoreCountBottomLess = 19;
constexpr int kStoreDefaultX = 360;
constexpr int kStoreDefaultY = 200;
constexpr int kStoreMinHeight = 120;
constexpr int kStoreScreenTenths = 7;
// The notice panel while the list has not come.
constexpr int kPanelX = 55, kPanelY = 131, kPanelW = 187, kPanelH = 139;
constexpr int kNoticeTextX = 20, kNoticeTextWidth = 257;
constexpr int kNoticeTextYs[3] = {210, 236, 272};
constexpr int kNoticeFonts[3] = {12, 15, 12};
constexpr int kNoticeBold = 700;
constexpr int kNoticePictureX = 116, kNoticePictureY = 151;
constexpr const char* kStoreCategoryBitmaps[storelists::kCategoryCount] = {
    "\xBC\xD2\xBA\xF1", "\xC4\xB3\xBD\xC3",         "\xB9\xE6\xBE\xEE\xB1\xB8", "\xB9\xAB\xB1\xE2",
    "\xC0\xC7\xBB\xF3", "\xC5\xF5\xBB\xE7\xC3\xBC", "\xC4\xAB\xB5\xE5",         "\xB1\xE2\xC5\xB8"};

UIWindows* StoreWindows() { return InstanceUIWindows(); }

bool IsSecondStorage() {
  const ItemListState* lists = ContextItemLists();
  return lists && lists->m_isSecondStorageOpen != 0;
}

std::string StoreBasicFolder() { return std::string(kUIFolder) + "basic_interface\\"; }

}  // namespace

UIItemStoreWnd::~UIItemStoreWnd() {
  if (ItemListState* lists = ContextItemLists()) lists->m_isSecondStorageOpen = 0;
}

int UIItemStoreWnd::ResizedHeight(int requested, int screenHeight) {
  const int h = std::min(requested, kStoreScreenTenths * screenHeight / 10);
  if (h < kDefaultHeight) return kDefaultHeight;
  return kDefaultHeight + (h - kDefaultHeight) / kCell * kCell;
}

void UIItemStoreWnd::OnCreate(int width, int height) {
  m_titleText = new UIStaticText();
  m_titleText->Create(kStoreTitleWidth, kStoreTitleHeight);
  m_titleText->Move(kStoreTitleX, kStoreTitleY);
  AddChild(m_titleText);
  m_titleText->SetText(GetMsgString(IsSecondStorage() ? kStoreSecondTitleMsg : kStoreTitleMsg), 0);
  if (const StorageWindowState* state = ContextStorageWindow(); state && !state->m_title.empty()) {
    SetTitle(state->m_title);
  }
  CreateGridChildren(width, height, true);
  m_resizer->SetEdge(UIResizer::kEdgeBottom);
  m_scrollBar->Move(width - kBarWidth, kStoreScrollY);
  m_scrollBar->Resize(m_scrollBar->GetWidth(), height - kStoreScrollLess);
  m_categoryTab = new UITab();
  m_categoryTab->Create(kStoreTabWidth, kStoreTabHeight);
  m_categoryTab->m_tabCount = storelists::kCategoryCount;
  m_categoryTab->m_kind = kStoreTabKind;
  m_categoryTab->Move(0, kStoreTabY);
  AddChild(m_categoryTab);
  m_categoryTab->HandleMessage(nullptr, kWndMsgStateChanged, 0, 0, 0, 0);
  m_searchEdit = new UIBitmapEditCtrl();
  m_searchEdit->Create(kStoreEditWidth, kStoreEditHeight);
  m_searchEdit->SetBitmap((std::string(kUIFolder) + "bg_search.bmp").c_str());
  m_searchEdit->Move(kStoreEditX, height - kStoreButtonBottomLess);
  m_searchEdit->m_maxLength = kStoreSearchChars;
  AddChild(m_searchEdit);
  m_closeButton = AddNamedButton("btn_close", kBtnClose, kStoreCloseX, height - kStoreButtonBottomLess);
  m_buttons[0] = m_closeButton;
  const std::string base = std::string(kUIFolder) + "bt_search_";
  UIBitmapButton* search =
      wndparts::AddButton(this, new UIBitmapButton(), kCmdSearch, kStoreSearchX, height - kStoreButtonBottomLess,
                          base + "normal.bmp", base + "over.bmp", base + "press.bmp");
  m_searchButton = search;
  m_buttons[1] = search;
  for (int i = 0; i < storelists::kCategoryCount; ++i) {
    auto* check = new UICheckBox();
    check->Create(kStoreCheckSize, kStoreCheckSize);
    check->SetBitmaps(StoreBasicFolder() + kStoreCategoryBitmaps[i] + "-1.bmp",
                      StoreBasicFolder() + kStoreCategoryBitmaps[i] + "-2.bmp");
    check->Resize(kStoreCheckSize, kStoreCheckSize);
    check->Move(kStoreCheckX + kStoreCheckStep * i, height - kStoreCheckBottomLess);
    check->SetId(storelists::CategoryWindowId(i));
    check->SetToolTip(GetMsgString(storelists::CategoryTextId(i)));
    AddChild(check);
    m_categoryChecks[static_cast<size_t>(i)] = check;
  }
  m_enterCommandId = kCmdSearch;
  m_columns = 1;
  m_rows = (height - kBottomRows) / kCell;
  AddCloseButton("", width);
  m_sortCombo = new UIItemStoreComboBoxWnd();
  m_sortCombo->Create(kStoreComboWidth, kStoreComboHeight);
  m_sortCombo->Move(UIItemStoreComboBoxWnd::kLeft, height - kStoreCheckBottomLess);
  AddChild(m_sortCombo);
  for (int text : kStoreSortTexts) m_sortCombo->AddItem(GetMsgString(text), 0);
  const int32_t choice = SortChoice();
  m_sortCombo->SelectIndex(choice);
  HandleMessage(m_sortCombo, kWndMsgEntryPicked, choice, 0, 0, 0);
}

void UIItemStoreWnd::SetTitle(const std::string& text) {
  // A character is never cut in two.
  const size_t fit = plat::ProcessCodePage().FitBytes(text.data(), text.size(), StorageWindowState::kTitleBytes);
  if (m_titleText) m_titleText->SetText(text.substr(0, fit).c_str(), 0);
}

void UIItemStoreWnd::SetItemsReceived() {
  if (StorageWindowState* state = ContextStorageWindow()) state->m_isListComplete = 1;
  Invalidate();
}

std::string UIItemStoreWnd::Title() const { return m_titleText ? m_titleText->m_fullText : std::string(); }

UICheckBox* UIItemStoreWnd::CategoryCheck(int category) const {
  if (category < 0 || category >= storelists::kCategoryCount) return nullptr;
  return m_categoryChecks[static_cast<size_t>(category)];
}

void UIItemStoreWnd::UncheckCategory(int category) {
  if (UICheckBox* check = CategoryCheck(category); check && check->IsChecked()) check->SetCheck(0);
}

template <class Fn>
void UIItemStoreWnd::ForEachSatellite(Fn&& fn) const {
  UIWindows* mgr = StoreWindows();
  if (!mgr) return;
  for (int i = 0; i < storelists::kCategoryCount; ++i) {
    if (UIWindow* w = mgr->FindWindowById(storelists::CategoryWindowId(i))) fn(*w);
  }
  if (UIWindow* find = mgr->FindWindowById(kWindowIdItemStoreFind)) fn(*find);
}

void UIItemStoreWnd::Refresh() {
  // The list's first part names the storage after the counts opened the window.
  if (const StorageWindowState* state = ContextStorageWindow(); state && !state->m_title.empty()) {
    SetTitle(state->m_title);
  }
  m_items.clear();
  const bool tracing = plat::TraceEnabled();
  std::string line;
  for (const CItemRecord& record : ItemListRecords(&ItemListState::GetStorageCount, &ItemListState::GetStorageItemAt)) {
    if (record.m_index == 0) continue;
    if (tracing) line += " " + record.m_itemNumber + "x" + std::to_string(record.m_count);
    if (storelists::IsInCategory(record.m_type, storelists::IsCostumeRecord(record), m_curCategory)) {
      m_items.push_back(record);
    }
  }
  ApplySortChoice();
  if (tracing) plat::LogTrace("ui: storage lists%s", line.c_str());
  ForEachSatellite([](UIWindow& w) { w.HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0); });
  Invalidate();
  UpdateScrollBar();
}

void UIItemStoreWnd::SetMaskBit(int category, bool on) {
  if (!m_savedInfo || category < 0) return;
  const int32_t bit = 1 << category;
  m_savedInfo->subWnd = on ? (m_savedInfo->subWnd | bit) : (m_savedInfo->subWnd & ~bit);
}

void UIItemStoreWnd::ToggleCategory(int32_t id, bool checked) {
  UIWindows* mgr = StoreWindows();
  const int category = storelists::CategoryOfWindow(id);
  if (!mgr || category < 0) return;
  if (checked) {
    if (UIWindow* w = mgr->CreateWindowById(id)) {
      w->HandleMessage(this, kWndMsgRefreshData, 0, 0, 0, 0);
      w->HandleMessage(this, kWndMsgStorageCounts, m_count, m_capacity, 0, 0);
      SetMaskBit(category, true);
    }
    return;
  }
  if (mgr->CloseWindowById(id)) SetMaskBit(category, false);
}

void UIItemStoreWnd::CloseAll() {
  const int32_t mask = m_savedInfo ? m_savedInfo->subWnd : 0;
  if (UIWindows* mgr = StoreWindows()) {
    for (int i = 0; i < storelists::kCategoryCount; ++i) mgr->CloseWindowById(storelists::CategoryWindowId(i));
    // The windows open now open again with the next storage.
    if (m_savedInfo) m_savedInfo->subWnd = mask;
    mgr->CloseWindowById(kWindowIdItemStoreFind);
  }
  wndparts::SendToMode(kReqStorageClose);
}

void UIItemStoreWnd::Search() {
  if (!m_searchEdit) return;
  const char* typed = m_searchEdit->GetText();
  const std::string text = typed ? typed : "";
  if (text.empty()) return;
  UIWindows* mgr = StoreWindows();
  auto* find = mgr ? dynamic_cast<UIItemStoreFindWnd*>(mgr->CreateWindowById(kWindowIdItemStoreFind)) : nullptr;
  if (find) {
    find->SetSearchText(text);
    find->HandleMessage(this, kWndMsgRefreshData, 0, 0, 0, 0);
    find->HandleMessage(this, kMsgSearch, 0, 0, 0, 0);
  }
  m_searchEdit->SetText("");
}

void UIItemStoreWnd::ChooseSort(int32_t choice) {
  choice = std::clamp<int32_t>(choice, kSortListOrder, kSortDescending);
  if (ItemWindowState* windows = ContextItemWindows()) {
    StorageChoices& choices = windows->m_storageChoices;
    for (int32_t i = kSortListOrder; i <= kSortDescending; ++i) choices.m_storageSort[i] = choice == i ? 1 : 0;
  }
  if (choice == kSortListOrder) {
    Refresh();
    return;
  }
  if (choice == kSortAscending) storelists::SortByNameAscending(m_items);
  else storelists::SortByNameDescending(m_items);
  ForEachSatellite([this](UIWindow& w) { w.HandleMessage(this, kMsgSortAgain, 0, 0, 0, 0); });
  TraceShown(choice == kSortAscending ? "storage sorted ascending" : "storage sorted descending");
  Invalidate();
  UpdateScrollBar();
}

void UIItemStoreWnd::ResizeHeight(int requested) {
  UIWindows* mgr = StoreWindows();
  const int height = ResizedHeight(requested, mgr ? mgr->ScreenHeight() : 0);
  if (height != m_h) {
    UIFrameWnd::Resize(m_w, height);
    m_columns = 1;
    m_rows = (height - kBottomRows) / kCell;
    const int buttonsY = height - kStoreButtonBottomLess;
    if (m_closeButton) m_closeButton->Move(kStoreCloseX, buttonsY);
    if (m_searchButton) m_searchButton->Move(kStoreSearchX, buttonsY);
    for (int i = 0; i < storelists::kCategoryCount; ++i) {
      if (UICheckBox* check = CategoryCheck(i)) {
        check->Move(kStoreCheckX + kStoreCheckStep * i, height - kStoreCheckBottomLess);
      }
    }
    if (m_sortCombo) m_sortCombo->Move(UIItemStoreComboBoxWnd::kLeft, height - kStoreCheckBottomLess);
    if (m_searchEdit) m_searchEdit->Move(kStoreEditResizedX, buttonsY);
    if (m_resizer) m_resizer->Move(m_w - kBarWidth, height - kBarWidth);
    if (m_scrollBar) {
      m_scrollBar->Move(m_w - kBarWidth, kStoreScrollY);
      m_scrollBar->Resize(m_scrollBar->GetWidth(), height - kBottomRows);
    }
    UpdateScrollBar();
  }
  if (mgr) mgr->RememberWindowRect(this);
}

void UIItemStoreWnd::Restore(UIRectInfo* info) {
  m_savedInfo = info;
  if (!info) return;
  if (info->width < kDefaultWidth || info->height < kStoreMinHeight || !RecordOnScreen(*info)) {
    *info = UIRectInfo();
    PlaceRecord(*info, kStoreDefaultX, kStoreDefaultY, kDefaultWidth, kDefaultHeight);
  }
  Move(info->x, info->y);
  HandleMessage(nullptr, kWndMsgResize, UIResizer::kEdgeBottom, info->width, info->height, 0);
  const int32_t mask = info->subWnd;
  for (int i = 0; i < storelists::kCategoryCount; ++i) {
    if ((mask & (1 << i)) != 0) {
      if (UICheckBox* check = CategoryCheck(i)) check->SetCheck(1);
    }
  }
  Invalidate();
}

UIStateRecords UIItemStoreWnd::GetStateRecords() { return EmptyStateBlock(kRecordBegin, kRecordEnd); }

void UIItemStoreWnd::RestoreState(const uint8_t* bytes, size_t length) {
  if (!bytes) return;
  // A second opening record ends the walk; the end record asks for the list again.
  ReadStateBlock(std::span<const uint8_t>(bytes, length), kRecordBegin, kRecordBegin,
                 [this](uint16_t tag, std::span<const uint8_t>) {
                   if (tag == kRecordEnd) Refresh();
                 });
}

void UIItemStoreWnd::OnDrop(int, int, const void* item) {
  if (IsSecondStorage()) {
    const ItemWindowState* windows = ContextItemWindows();
    const StorageChoices choices = windows ? windows->m_storageChoices : StorageChoices();
    const bool refused = choices.m_storageRefused == 1;
    if (refused || choices.m_storagePermission == 0) {
      shoplist::RedChatLine(refused ? kStoreRefusedMsg : kStoreNoPermissionMsg);
      // The refusal leaves nothing lifted.
      return EndItemDrag();
    }
  }
  TakeDrop(static_cast<const UIDraggedItem*>(item));
}

int64_t UIItemStoreWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                      intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kBtnClose) CloseAll();
      else if (a1 == kCmdSearch) Search();
      else ToggleCategory(static_cast<int32_t>(a1), a2 != 0);
      return 0;
    case kWndMsgResize:
      if (a1 == UIResizer::kEdgeBottom) ResizeHeight(static_cast<int>(a3));
      return 0;
    case kWndMsgTabChosen:
      m_curCategory = static_cast<int32_t>(std::clamp<intptr_t>(a1, 0, storelists::kCategoryCount - 1));
      Invalidate();
      Refresh();
      return 0;
    case kWndMsgRefreshData: Refresh(); return 0;
    case kWndMsgSetUp: Restore(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kMsgFinishDrop: FinishDrop(); return 0;
    case kWndMsgEntryPicked:
      if (sender == m_sortCombo) ChooseSort(static_cast<int32_t>(a1));
      return 0;
    case kWndMsgStorageCounts:
      m_count = static_cast<int32_t>(a1);
      m_capacity = static_cast<int32_t>(a2);
      ForEachSatellite([a1, a2](UIWindow& w) { w.HandleMessage(nullptr, kWndMsgStorageCounts, a1, a2, 0, 0); });
      Invalidate();
      return 0;
    case kWndMsgRestoreState: RestoreState(reinterpret_cast<const uint8_t*>(a1), static_cast<size_t>(a2)); return 0;
    default: return UIItemBaseWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIItemStoreWnd::DrawNoticePanel() {
  FillRect(kLeftMargin, kTitleHeight, kCell * m_columns, kCell * m_rows, ColorChipRef(kStoreChipColumn, kStoreChipRow));
  DrawRoundedFrame(kPanelX, kPanelY, kPanelW, kPanelH, uicolor::Rgb(132, 148, 206));
  DrawFrameBox(kPanelX + 1, kPanelY + 1, kPanelW - 2, kPanelH - 2, uicolor::Rgb(222, 231, 255));
  DrawFrameBox(kPanelX + 6, kPanelY + 6, kPanelW - 12, kPanelH - 12, uicolor::Rgb(255, 255, 255));
  if (CBitmapRes* notice = LoadUIBitmap(StoreBasicFolder() + "notice_raroda.bmp")) {
    DrawBitmap(kNoticePictureX, kNoticePictureY, notice, true);
  }
  const uint32_t colours[3] = {0, uicolor::Rgb(130, 148, 200), uicolor::Rgb(220, 100, 100)};
  const int weights[3] = {0, kNoticeBold, kNoticeBold};
  for (int i = 0; i < 3; ++i) {
    TextOutCentered(kNoticeTextX, kNoticeTextYs[i], GetMsgString(kStoreNoticeTexts[i]), kNoticeTextWidth, 0,
                    kNoticeFonts[i], colours[i], weights[i]);
  }
}

void UIItemStoreWnd::OnDraw() {
  DrawTitleBar(false, "", m_w);
  if (m_h == kTitleHeight) return;
  DrawEdges(m_h - kFrameHeight);
  DrawButtonBar(3, m_w, 1);
  const StorageWindowState* state = ContextStorageWindow();
  const bool received = state && state->m_isListComplete != 0;
  if (m_scrollBar) m_scrollBar->SetShow(received ? 1 : 0);
  if (!received) {
    DrawNoticePanel();
    return;
  }
  DrawRows(kStoreNameX, kStoreNameWidth);
  if (CBitmapRes* icon = LoadUIBitmap(std::string(kUIFolder) + "inventory\\icon_num.bmp")) {
    DrawBitmap(kStoreCountIconX, m_h - kStoreCountIconBottomLess, icon, true);
  }
  DrawCounter(kStoreCountX, m_h - kStoreCountBottomLess, m_count, m_capacity);
}
