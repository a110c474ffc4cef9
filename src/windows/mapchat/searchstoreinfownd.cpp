#include "windows/mapchat/searchstoreinfownd.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "context/contextaccess.h"
#include "context/interfacestate.h"
#include "context/itemoperations.h"
#include "context/minimapvalues.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/text/textutil.h"
#include "data/itemtexttables.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/radiobtn.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uitextbutton.h"
#include "ui/greyedit.h"
#include "ui/uistate.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UISerachStoreInfoWnd::kWindowId, UISerachStoreInfoWnd);

namespace {

constexpr int kMsgSearchKindSell = 1778;
constexpr int kMsgSearchKindBuy = 1779;
constexpr int kMsgSearchTitle = 1780;
constexpr int kMsgSearchStoreHead = 1781;
constexpr int kMsgSearchItemHead = 1060;
constexpr int kMsgSearchAmountHead = 1782;
constexpr int kMsgSearchPriceHead = 1783;
constexpr int kMsgSearchTooManyIds = 1784;
constexpr int kMsgSearchAskChoose = 1785;
constexpr int kMsgSearchPartialName = 1788;
constexpr int kMsgSearchStoreGone = 1797;
constexpr int kMsgSearchNoSearchesLeft = 1798;
constexpr int kMsgSearchNoItem = 1799;
constexpr int kMsgSearchBusy = 1800;
constexpr int kMsgSearchCardHint = 1801;
constexpr int kMsgSearchesLeft = 1802;
constexpr int kMsgSearchNoResult = 1803;
constexpr int kMsgSearchBadPrice = 1804;
constexpr int kMsgSearchNoName = 1809;
constexpr int kMsgSearchNoCard = 1812;
constexpr int kMsgSearchEmpty = 1102;
constexpr int kMsgSearchPreviousPage = 1053;
constexpr int kMsgSearchNextPage = 1054;

constexpr int kSearchFont = 12;
constexpr int kSearchHeadFont = 11;
constexpr int kSearchBold = 700;
constexpr uint32_t kSearchHeadColour = 0x7F3CFF;
constexpr uint32_t kSearchWhite = 0xFFFFFF;
constexpr uint32_t kSearchRed = 0x0000FF;
constexpr uint32_t kSearchGrid = 0xC0C0C0;
constexpr uint32_t kSearchHeadBar = 0xDFFFFE;
constexpr uint32_t kSearchHoverFill = 0xFBDFCA;
constexpr uint32_t kSearchPageColour = 0x8E8E8E;
constexpr uint32_t kSearchPageHover = 0xEFB700;

constexpr int kSearchRadioY = 40;
constexpr int kSearchRadioX[2] = {10, 50};
constexpr int kSearchRadioHeight = 12;
constexpr int kSearchEditY = 36;
constexpr int kSearchEditWidth = 76;
constexpr int kSearchEditHeight = 16;
constexpr int kSearchEditChars = 50;
constexpr int kSearchItemEditX = 100;
constexpr int kSearchCardEditX = 187;
constexpr int kSearchLowestEditX = 275;
constexpr int kSearchHighestEditX = 364;
constexpr int kSearchCheckX = 100;
constexpr int kSearchCheckY = 60;
constexpr int kSearchCheckWidth = 160;
constexpr int kSearchCheckHeight = 12;
constexpr int kSearchFindRight = 45;
constexpr int kSearchFindY = 56;
constexpr int kSearchPageGap = 20;
constexpr int kSearchPageBottom = 21;
constexpr int kSearchFooterBottom = 20;

// The list's columns: the icon, the store name, the item name, the amount and the price.
constexpr int kSearchListX = 5;
constexpr int kSearchListTop = 80;
constexpr int kSearchHeadHeight = 20;
constexpr int kSearchStoreX = 50;
constexpr int kSearchStoreWidth = 110;
constexpr int kSearchItemX = 160;
constexpr int kSearchAmountX = 330;
constexpr int kSearchAmountWidth = 30;
constexpr int kSearchPriceRight = UISerachStoreInfoWnd::kPriceColumnRight;
constexpr int kSearchIconX = 13;
constexpr int kSearchTextDy = 7;
constexpr int kSearchStoreTextX = 55;
constexpr int kSearchStoreTextWidth = 100;
constexpr int kSearchItemTextX = 165;
constexpr int kSearchItemTextWidth = 160;
constexpr int kSearchIconLeft = 6;
constexpr int kSearchIconRight = 49;
constexpr int kSearchBalloonCell = 32;
constexpr int kSearchBalloonDx = 40;
constexpr int kSearchBalloonDy = 17;
constexpr int kSearchLinkCursor = 2;

// Request lengths: 0x0835's fixed part and its ids, 0x083C.
constexpr size_t kSearchRequestFixed = 15;
constexpr size_t kSearchRequestLimit = 2048;

int32_t SearchBalloonCellOf(int value) {
  return value >= 0 ? value / kSearchBalloonCell * kSearchBalloonCell
                    : -((-value + kSearchBalloonCell - 1) / kSearchBalloonCell) * kSearchBalloonCell;
}

UIEditCtrl* AddSearchEdit(UIWindow& parent, int x, bool enabled) {
  UIEditCtrl* edit =
      wndparts::AddGreyEdit(&parent, x, kSearchEditY, kSearchEditWidth, kSearchEditHeight, kSearchEditChars, 232);
  edit->m_frameless = 0;
  edit->SetBorderColor(192, 192, 192);
  edit->m_disabled = enabled ? 0 : 1;
  return edit;
}

UITextButton* AddSearchPageButton(UIWindow& parent, int id, int message) {
  auto* button = new UITextButton();
  button->SetText(GetMsgString(message), kSearchPageColour, 0, kSearchFont, 0, 0);
  button->SetColors(kSearchPageColour, kSearchPageHover);
  button->SetToolTip(GetMsgString(message));
  button->SetId(id);
  parent.AddChild(button);
  return button;
}

std::string SearchEditText(UIEditCtrl* edit) {
  const char* text = edit ? edit->GetText() : nullptr;
  return text ? text : "";
}

// Redrawn only when the state changes: the window asks on every draw.
void SetEditEnabled(UIWindow* control, bool enabled) {
  const uint8_t disabled = enabled ? 0 : 1;
  uint8_t* flag = nullptr;
  if (auto* edit = dynamic_cast<UIEditCtrl*>(control)) flag = &edit->m_disabled;
  if (auto* button = dynamic_cast<UIButton*>(control)) flag = &button->m_disabled;
  if (!flag || *flag == disabled) return;
  *flag = disabled;
  control->Invalidate();
}

// Closing the window forgets the search, its mark on the minimap and on the owner's sign.
bool CloseStoreSearch(UIWindows& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  if (InterfaceState* context = ContextInterface()) context->ResetSelectionState();
  UIState.FoundShopOwner = -1;
  return result;
}

// The open flag brings the window back on every map entry until it is closed.
void MarkStoreSearchOpen(UIWindows&, int, UIWindow&, WindowLayout&) { StoreSearchState.isOpen = 1; }

}  // namespace

WINDOW_MADE(kWindowIdSearchStoreInfo, MarkStoreSearchOpen);
WINDOW_CLOSE_STEP(kWindowIdSearchStoreInfo, CloseStoreSearch);

bool UISerachStoreInfoWnd::ReadPrice(const std::string& text, int32_t& price) {
  // Counted wide and kept in 32 bits: a number too big for them prints back otherwise.
  const long long wide = std::strtoll(text.c_str(), nullptr, 10);
  price = static_cast<int32_t>(
      std::clamp<long long>(wide, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  if (text.empty()) return true;
  char printed[16];
  std::snprintf(printed, sizeof(printed), "%d", price);
  return text == printed;
}

std::vector<uint8_t> UISerachStoreInfoWnd::SearchPacket(uint8_t kind, int32_t highest, int32_t lowest,
                                                        const std::vector<int32_t>& itemIds,
                                                        const std::vector<int32_t>& cardIds) {
  std::vector<uint8_t> packet;
  LEWriter out(packet);
  out.U16(kPacketShopSearchRequest);
  out.U16(static_cast<uint16_t>(kSearchRequestFixed + 4 * (itemIds.size() + cardIds.size())));
  out.U8(kind);
  out.U32(static_cast<uint32_t>(highest));
  out.U32(static_cast<uint32_t>(lowest));
  out.U8(static_cast<uint8_t>(itemIds.size()));
  out.U8(static_cast<uint8_t>(cardIds.size()));
  for (int32_t id : itemIds) out.U32(static_cast<uint32_t>(id));
  for (int32_t id : cardIds) out.U32(static_cast<uint32_t>(id));
  return packet;
}

std::vector<uint8_t> UISerachStoreInfoWnd::ChooseStorePacket(const StoreSearchResult& result) {
  std::vector<uint8_t> packet;
  LEWriter out(packet);
  out.U16(kPacketShopSearchChooseStore);
  out.U32(result.ownerAccountId);
  out.U32(result.shopId);
  out.U32(static_cast<uint32_t>(result.item.GetItemNumber()));
  return packet;
}

std::string UISerachStoreInfoWnd::ShownStoreName(const std::string& title) { return title.substr(0, title.find('\r')); }

void UISerachStoreInfoWnd::OnCreate(int width, int height) {
  for (int kind = 0; kind < 2; ++kind) {
    auto* radio = new UIRadioBtn();
    radio->Create(width / 2, kSearchRadioHeight);
    radio->Move(kSearchRadioX[kind], kSearchRadioY);
    radio->m_caption = GetMsgString(kind == 0 ? kMsgSearchKindSell : kMsgSearchKindBuy);
    radio->m_value = kind;
    AddChild(radio);
    m_kindRadios[kind] = radio;
  }
  m_kindRadios[m_chosenRadio]->HandleMessage(this, kWndMsgStateChanged, 1, 0, 0, 0);
  AddEdits();
  AddDefaultCheckBox(kCmdPartialName, kSearchCheckWidth, kSearchCheckHeight, GetMsgString(kMsgSearchPartialName),
                     kSearchCheckX, kSearchCheckY, m_partialName, nullptr);
  m_findButton = AddNamedButton("btn_find", kCmdFind, width - kSearchFindRight, kSearchFindY);
  AddPageButtons(width, height);
  AddBaseButton();
  AddCloseButton("", width);
  HandleMessage(this, kWndMsgRefresh, kRefreshOnly, 0, 0, 0);
  if (UIWindows* mgr = InstanceUIWindows()) mgr->SetFocus(m_itemNameEdit);
  m_enterCommandId = kCmdFind;
}

void UISerachStoreInfoWnd::AddEdits() {
  m_itemNameEdit = AddSearchEdit(*this, kSearchItemEditX, true);
  m_cardNameEdit = AddSearchEdit(*this, kSearchCardEditX, false);
  m_cardNameEdit->SetText(GetMsgString(kMsgSearchCardHint));
  m_lowestEdit = AddSearchEdit(*this, kSearchLowestEditX, false);
  m_highestEdit = AddSearchEdit(*this, kSearchHighestEditX, false);
}

void UISerachStoreInfoWnd::AddPageButtons(int width, int height) {
  m_previousButton = AddSearchPageButton(*this, kCmdPreviousPage, kMsgSearchPreviousPage);
  const int captionWidth = GetTextWidth(GetMsgString(kMsgSearchPreviousPage), 0, 0, kSearchFont, 0);
  m_previousButton->Move(width / 2 - captionWidth - kSearchPageGap, height - kSearchPageBottom);
  m_nextButton = AddSearchPageButton(*this, kCmdNextPage, kMsgSearchNextPage);
  m_nextButton->Move(width / 2 + kSearchPageGap, height - kSearchPageBottom);
}

int64_t UISerachStoreInfoWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                            intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      switch (a1) {
        case kCloseButtonId: {
          dialogparts::SendPacket(
              {static_cast<uint8_t>(kPacketShopSearchClose & 0xFF), static_cast<uint8_t>(kPacketShopSearchClose >> 8)});
          MinimapValues.searchedVendorX = MinimapValues.searchedVendorY = -1;
          UIState.FoundShopOwner = -1;
          StoreSearchState.results.clear();
          wndparts::CloseWindowOf(kWindowId);
          return 0;
        }
        case kCmdPartialName: m_partialName = a2 != 0 ? 1 : 0; return 0;
        case kCmdRadio: ChooseRadio(sender); return 0;
        case kCmdFind: Search(); return 0;
        default: break;
      }
      break;
    case kWndMsgRefresh: Refresh(a1, a2); return 0;
    case kWndMsgTextLeftClick:
      if (a1 == kCmdPreviousPage || a1 == kCmdNextPage) {
        OnPageButton(static_cast<int32_t>(a1));
        return 0;
      }
      break;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UISerachStoreInfoWnd::ChooseRadio(UIWindow* sender) {
  for (int kind = 0; kind < 2; ++kind) {
    UIRadioBtn* radio = m_kindRadios[kind];
    if (!radio) continue;
    const bool chosen = radio == sender;
    if (chosen) m_chosenRadio = kind;
    radio->HandleMessage(this, kWndMsgStateChanged, chosen ? 1 : 0, 0, 0, 0);
    radio->Invalidate();
  }
}

void UISerachStoreInfoWnd::SetStatus(int message) { m_statusText = GetMsgString(message); }

bool UISerachStoreInfoWnd::LookUpIds(UIEditCtrl* edit, bool cards, int noneMessage, std::vector<int32_t>& ids) {
  FindItemsByName(ids, SearchEditText(edit).c_str(), cards, m_partialName != 0);
  if (!ids.empty()) return true;
  SetStatus(noneMessage);
  m_searching = 0;
  return false;
}

void UISerachStoreInfoWnd::Search() {
  m_searching = 1;
  SetEditEnabled(m_findButton, false);
  std::vector<int32_t> itemIds, cardIds;
  const std::string cardName = SearchEditText(m_cardNameEdit);
  // The card edit's hint is no card name: searching with it untouched looks for the item alone.
  const bool withCard = !cardName.empty() && cardName != GetMsgString(kMsgSearchCardHint);
  if (SearchEditText(m_itemNameEdit).empty()) {
    SetStatus(kMsgSearchNoName);
    m_searching = 0;
  } else if (LookUpIds(m_itemNameEdit, false, kMsgSearchNoItem, itemIds) && withCard) {
    LookUpIds(m_cardNameEdit, true, kMsgSearchNoCard, cardIds);
  }
  if (m_searching && itemIds.size() + cardIds.size() > kMaxSearchIds) {
    HandleMessage(this, kWndMsgRefresh, kRefreshStatus, kStatusTooMany, 0, 0);
    return;
  }
  if (m_searching) {
    const std::string lowestText = SearchEditText(m_lowestEdit), highestText = SearchEditText(m_highestEdit);
    int32_t lowest = 0, highest = 0;
    const bool plain = ReadPrice(lowestText, lowest) && ReadPrice(highestText, highest);
    if (!plain || (!highestText.empty() && highest < lowest)) {
      SetStatus(kMsgSearchBadPrice);
      m_searching = 0;
    } else {
      std::vector<uint8_t> packet =
          SearchPacket(static_cast<uint8_t>(m_chosenRadio), highest, lowest, itemIds, cardIds);
      if (packet.size() <= kSearchRequestLimit) {
        plat::LogTrace("game: store search for %zu items, %zu cards", itemIds.size(), cardIds.size());
        dialogparts::SendPacket(std::move(packet));
      }
    }
  }
  if (!m_searching) {
    SetEditEnabled(m_findButton, true);
    HandleMessage(this, kWndMsgRefresh, kRefreshOnly, 0, 0, 0);
  }
}

void UISerachStoreInfoWnd::Refresh(intptr_t kind, intptr_t status) {
  if (kind == kRefreshOnly) {
    if (StoreSearchState.results.empty() && m_searching) SetStatus(kMsgSearchEmpty);
    UpdatePageButtons();
    return;
  }
  if (kind != kRefreshStatus) return;
  m_statusText.clear();
  switch (status) {
    case kStatusNoResult:
      m_page = 1;
      StoreSearchState.results.clear();
      StoreSearchState.hasNextPage = 0;
      SetStatus(kMsgSearchNoResult);
      break;
    case kStatusTooMany: SetStatus(kMsgSearchTooManyIds); break;
    case kStatusNoSearchesLeft: SetStatus(kMsgSearchNoSearchesLeft); break;
    case kStatusBusy: wndparts::ShowOkBox(GetMsgString(kMsgSearchBusy)); return;
    case kStatusStoreGone:
      MinimapValues.searchedVendorX = MinimapValues.searchedVendorY = -1;
      UIState.FoundShopOwner = -1;
      wndparts::ShowOkBox(GetMsgString(kMsgSearchStoreGone));
      return;
    case kStatusFirstPage: m_page = 1; break;
    default: break;
  }
  m_searching = 0;
  SetEditEnabled(m_findButton, true);
  UpdatePageButtons();
}

void UISerachStoreInfoWnd::UpdatePageButtons() {
  const auto received = static_cast<int64_t>(StoreSearchState.results.size());
  if (m_previousButton) m_previousButton->SetActive(m_page != 1);
  if (m_nextButton) {
    m_nextButton->SetActive(StoreSearchState.hasNextPage != 0 || int64_t{m_page} * kRowsPerPage < received);
  }
  Invalidate();
}

void UISerachStoreInfoWnd::OnPageButton(int32_t id) {
  m_hoverRow = -1;
  if (id == kCmdPreviousPage) {
    if (m_page > 1) {
      --m_page;
      HandleMessage(this, kWndMsgRefresh, kRefreshOnly, 0, 0, 0);
    }
    return;
  }
  const auto received = static_cast<int64_t>(StoreSearchState.results.size());
  if (int64_t{m_page} * kRowsPerPage < received) {
    ++m_page;
    HandleMessage(this, kWndMsgRefresh, kRefreshOnly, 0, 0, 0);
  } else if (StoreSearchState.hasNextPage) {
    ++m_page;
    dialogparts::SendPacket(
        {static_cast<uint8_t>(kPacketShopSearchNextPage & 0xFF), static_cast<uint8_t>(kPacketShopSearchNextPage >> 8)});
  }
}

int UISerachStoreInfoWnd::ResultIndexAt(int x, int y) {
  m_hoverRow = -1;
  const auto& results = StoreSearchState.results;
  if (results.empty() || x <= kSearchListX || x >= m_w - 10 || y <= kListTop ||
      y >= kListTop + kRowsPerPage * kRowHeight) {
    return -1;
  }
  m_hoverRow = (y - kListTop) / kRowHeight;
  const int64_t index = int64_t{m_page - 1} * kRowsPerPage + m_hoverRow;
  return index >= 0 && index < static_cast<int64_t>(results.size()) ? static_cast<int>(index) : -1;
}

CItemRecord UISerachStoreInfoWnd::ItemAt(int x, int y) {
  const int index = ResultIndexAt(x, y);
  return index < 0 ? CItemRecord() : StoreSearchState.results[static_cast<size_t>(index)].item;
}

void UISerachStoreInfoWnd::OnLButtonDblClk(int x, int y) {
  const int index = ResultIndexAt(x, y);
  if (index < 0 || x < kStoreColumnLeft || x > kStoreColumnRight) return;
  // A copy: the box below runs frames, in which the results may change.
  const StoreSearchResult result = StoreSearchState.results[static_cast<size_t>(index)];
  if (StoreSearchState.searchKind != 0 &&
      wndparts::Box(GetMsgString(kMsgSearchAskChoose), dialogparts::kBoxYesNo) != kBtnYes) {
    return;
  }
  ChooseStore(result);
}

void UISerachStoreInfoWnd::ChooseStore(const StoreSearchResult& result) {
  MinimapValues.searchedVendorX = MinimapValues.searchedVendorY = -1;
  UIState.FoundShopOwner = -1;
  dialogparts::SendPacket(ChooseStorePacket(result));
  UIState.FoundShopOwner = static_cast<int32_t>(result.ownerAccountId);
  plat::LogTrace("game: store search chose the store of %u", result.ownerAccountId);
}

void UISerachStoreInfoWnd::OnMouseHover(int x, int y) {
  const int index = ResultIndexAt(x, y);
  if (index >= 0) {
    const StoreSearchResult& result = StoreSearchState.results[static_cast<size_t>(index)];
    const bool storeColumn = x >= kStoreColumnLeft && x <= kStoreColumnRight;
    const bool itemColumns = (x > kSearchItemX && x < kSearchAmountX) || (x > kSearchListX && x < kSearchStoreX);
    CMode* mode = CModeRunner::CurrentMode();
    if ((storeColumn || itemColumns) && mode) {
      const std::string text = storeColumn ? ShownStoreName(result.title) : result.item.GetDisplayName();
      if (storeColumn) mode->SetCursor(kSearchLinkCursor);
      if (!text.empty()) {
        int gx = 0, gy = 0;
        GetGlobalPos(gx, gy);
        const uint32_t colour = HasClientContext() ? ContextGetItemNameColor(result.item) : 0;
        mode->ShowBalloonNotice(text.c_str(), gx + SearchBalloonCellOf(x - kSearchBalloonDx) + kSearchBalloonDx,
                                gy + SearchBalloonCellOf(y - kSearchBalloonDy) + 1, colour, 0);
      }
    }
  }
  Invalidate();
}

void UISerachStoreInfoWnd::OnRButtonDown(int x, int y) {
  const int index = ResultIndexAt(x, y);
  const bool itemColumns = (x > kSearchItemX && x < kSearchAmountX) || (x >= kSearchIconLeft && x <= kSearchIconRight);
  if (index < 0 || !itemColumns) return;
  const CItemRecord item = StoreSearchState.results[static_cast<size_t>(index)].item;
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* description = windows ? windows->CreateWindowById(kWindowIdItemCollection) : nullptr) {
    description->HandleMessage(this, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&item), 0, 0, 0);
  }
}

void UISerachStoreInfoWnd::UpdateEnabledState() {
  const bool named = !SearchEditText(m_itemNameEdit).empty();
  // While a search is in flight the Find button stays off whatever the name.
  if (!m_searching) SetEditEnabled(m_findButton, named);
  for (UIEditCtrl* edit : {m_cardNameEdit, m_lowestEdit, m_highestEdit}) SetEditEnabled(edit, named);
}

void UISerachStoreInfoWnd::OnDraw() {
  UpdateEnabledState();
  DrawBackground(0, 0, nullptr);
  DrawTitleBar(true, GetMsgString(kMsgSearchTitle), 0);
  DrawHeads();
  if (!m_statusText.empty()) {
    TextOut(kSearchListX, m_h - kSearchFooterBottom, m_statusText.c_str(), 0, 0, kSearchFont, kSearchRed, 0);
  }
  DrawRows();
}

void UISerachStoreInfoWnd::DrawHeads() {
  const struct {
    const char* text;
    int x;
  } titles[] = {{"Type", 5}, {"Item", 98}, {"Card", 185}, {"Raru", 273}};
  constexpr int kTitleY = 20;
  for (const auto& title : titles) {
    TextOutOutlined(title.x, kTitleY, title.text, 0, kSearchHeadColour, kSearchWhite, 0, kSearchHeadFont, kSearchBold);
  }
  constexpr int kTildeX = 353, kTildeY = 38, kLeftX = 60, kLeftY = 60;
  TextOut(kTildeX, kTildeY, "~", 0, 0, kSearchFont, 0, 0);
  const std::string left = FormatMessageText(GetMsgString(kMsgSearchesLeft), {StoreSearchState.searchesLeft});
  TextOutRight(m_w - kLeftX, kLeftY, left.c_str(), 0, 0, kSearchFont, 0, 0);
  const int listWidth = m_w - 2 * kSearchListX;
  FillRect(kSearchListX, kSearchListTop, listWidth, kSearchHeadHeight, kSearchHeadBar);
  DrawRoundedFrame(kSearchListX, kSearchListTop, listWidth, kRowsPerPage * kRowHeight + kSearchHeadHeight + 1,
                   kSearchGrid);
  DrawRectFrame(kSearchStoreX, kSearchListTop, kSearchStoreWidth, kSearchHeadHeight + 1, kSearchGrid);
  DrawRectFrame(kSearchAmountX, kSearchListTop, kSearchAmountWidth, kSearchHeadHeight + 1, kSearchGrid);
  FillRect(kSearchListX, kListTop, listWidth, 1, kSearchGrid);
  constexpr int kHeadY = 85;
  const struct {
    int message;
    int from;
    int to;
  } heads[] = {{kMsgSearchStoreHead, kSearchStoreX, kSearchItemX},
               {kMsgSearchItemHead, kSearchItemX, kSearchAmountX},
               {kMsgSearchAmountHead, kSearchAmountX, kSearchAmountX + kSearchAmountWidth},
               {kMsgSearchPriceHead, kSearchAmountX + kSearchAmountWidth, kSearchPriceRight}};
  for (const auto& head : heads) {
    TextOutCentered(head.from, kHeadY, GetMsgString(head.message), head.to - head.from, 0, kSearchFont, 0, 0);
  }
}

void UISerachStoreInfoWnd::DrawRows() {
  const auto& results = StoreSearchState.results;
  const int64_t first = int64_t{m_page - 1} * kRowsPerPage;
  if (first < 0 || first >= static_cast<int64_t>(results.size())) return;
  for (int row = 0; row < kRowsPerPage && first + row < static_cast<int64_t>(results.size()); ++row) {
    DrawRow(results[static_cast<size_t>(first + row)], row);
  }
  char page[16];
  std::snprintf(page, sizeof(page), " %d ", m_page);
  TextOutCentered(0, m_h - kSearchFooterBottom, page, m_w, 0, kSearchFont, 0, 0);
}

void UISerachStoreInfoWnd::DrawRow(const StoreSearchResult& result, int row) {
  const int y0 = kListTop + kRowHeight * row;
  const int listWidth = m_w - 2 * kSearchListX;
  if (row == m_hoverRow) FillRect(kSearchListX, y0, listWidth, kRowHeight, kSearchHoverFill);
  DrawRectFrame(kSearchStoreX, y0, kSearchStoreWidth, kRowHeight + 1, kSearchGrid);
  DrawRectFrame(kSearchAmountX, y0, kSearchAmountWidth, kRowHeight + 1, kSearchGrid);
  if (row < kRowsPerPage - 1) FillRect(kSearchListX, y0 + kRowHeight, listWidth, 1, kSearchGrid);
  DrawItemIconByRecord(kSearchIconX, y0, result.item, false);
  const int y = y0 + kSearchTextDy;
  const std::string store = ShownStoreName(result.title);
  TextOut(kSearchStoreTextX, y, EllipsizeText(store.c_str(), kSearchStoreTextWidth, 0, kSearchFont, 0), 0, 0,
          kSearchFont, 0, 0);
  const std::string name = result.item.GetDisplayName();
  TextOut(kSearchItemTextX, y, FitTextToWidth(name, kSearchItemTextWidth, 0, kSearchFont, 0).c_str(), 0, 0, kSearchFont,
          0, 0);
  char amount[16];
  std::snprintf(amount, sizeof(amount), "%d", result.item.m_count);
  TextOutCentered(kSearchAmountX, y, amount, kSearchAmountWidth, 0, kSearchFont, 0, 0);
  char digits[32];
  const std::string price = std::string(FormatNumberWithCommas(result.item.m_price, digits)) + " Z";
  // Measured over its whole length: a width of nothing would start the price at the column's end.
  const int priceWidth = GetTextWidth12(price.c_str(), static_cast<int>(price.size()));
  DrawNumberText(result.item.m_price, price.c_str(), kSearchPriceRight - priceWidth, y);
}
