// What both boxes share: display names, the entries a box keeps out, the card test, the buttons,
// the script's answers, the notice line and the pending request.
#include <algorithm>
#include <string>

#include "context/contextlua.h"
#include "context/equipslotstate.h"
#include "context/idrules.h"
#include "context/itemliststate.h"
#include "core/lua/luabridge.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/itemnameruns.h"
#include "ui/uipath.h"
#include "ui/windowparts.h"
#include "windows/shop/riveroboxwnd.h"

namespace {

constexpr int kMsgNameWithOptions = 2600;
constexpr int kMsgNeededTitle = 2896;
constexpr const char* kRiveroFolder = "rivero\\";
constexpr int kListX = 241;
constexpr int kListY = 17;
constexpr int kListWidth = 150;
constexpr int kListHeight = 204;
constexpr int kCancelX = 280;
constexpr int kButtonY = 226;
constexpr int kMakeX = 340;
constexpr int kMoveX = 213;
constexpr int kMoveY = 110;
constexpr int kTitleTextY = 47;
constexpr int kSourceTextY = 63;
constexpr int kBoxFontHeight = 11;
constexpr uint32_t kTitleColour = 0xCD7A51;
constexpr uint32_t kSourceColour = 0x844A42;
constexpr int kNoticeIconX = 6;
constexpr int kNoticeIconY = 229;
constexpr int kNoticeTextX = 25;
constexpr int kNoticeTextY = 230;
constexpr int kNoticeFontHeight = 12;
constexpr uint32_t kNoticeColour = 0xFF0000;

}  // namespace

std::string riverobox::Bitmap(const char* name) { return std::string(kUIFolder) + kRiveroFolder + name; }

namespace {

UIBitmapButton* AddRiveroButton(UIFrameWnd& box, const char* stem, int32_t id, int x, int y) {
  const std::string base = riverobox::Bitmap(stem);
  const std::string looks[] = {base + "_out.bmp", base + "_over.bmp", base + "_press.bmp", base + "_dis.bmp"};
  return wndparts::AddLookButton(&box, new UIBitmapButton(), id, x, y, looks);
}

}  // namespace

namespace riverobox {

std::string DisplayName(const CItemRecord& item) {
  ItemNameRuns runs;
  ComposeItemNameRuns(item, runs, false);
  std::string name = runs.Text();
  if (item.m_isIdentified && item.m_optionCount > 0) {
    name = FormatMessageText(GetMsgString(kMsgNameWithOptions), {name, item.m_optionCount});
  }
  return name;
}

CItemRecord InventoryEntry(int32_t index) {
  CItemRecord item;
  if (const ItemListState* lists = ContextItemLists()) lists->GetInventoryItem(item, index);
  return item;
}

bool IsKeptOut(const CItemRecord& item) {
  if (IdRules::IsPetEggItem(item.GetItemNumber()) && item.m_isDamaged) return true;
  const EquipSlotState* worn = ContextEquipSlots();
  return worn && worn->IsEquippedInSets(item.m_index);
}

bool HasInsertedCard(const CItemRecord& item) {
  if (!item.IsEquipmentType() || item.IsInReservedNumberRange() || item.HasSpecialFirstCard()) return false;
  const int32_t slots = std::min(item.GetTableSlotCount(), CItemRecord::kCardSlots);
  for (int32_t i = 0; i < slots; ++i) {
    if (item.m_cards[i] > 0) return true;
  }
  return false;
}

}  // namespace riverobox

void UIRiveroBoxBase::OnCreate(int, int) {
  AddBaseButton();
  AddCloseButton(nullptr, 0);
  m_list = new UIRiveroBox_IngredientListWnd(kListWidth, kListHeight, IsUpgrade());
  m_list->m_box = this;
  m_list->Create(kListWidth, kListHeight);
  m_list->Move(kListX, kListY);
  AddChild(m_list);
  m_cancelButton = AddRiveroButton(*this, "btn_cancel", riverobox::kCmdCancel, kCancelX, kButtonY);
  m_makeButton =
      AddRiveroButton(*this, "btn_make", IsUpgrade() ? riverobox::kCmdUpgrade : riverobox::kCmdMake, kMakeX, kButtonY);
  m_moveButton = AddRiveroButton(*this, "btn_moveitem", riverobox::kCmdMove, kMoveX, kMoveY);
}

void UIRiveroBoxBase::OnProcess() {
  if (m_moveButton) m_moveButton->m_disabled = MoveAllowed() ? 0 : 1;
  if (m_makeButton && !m_requestPending) m_makeButton->m_disabled = MakeAllowed() ? 0 : 1;
  // Unsigned: the notice ends across the millisecond clock's wrap too.
  if (!m_notice.empty() && timeGetTime() - m_noticeStart > riverobox::kNoticeMs) {
    m_notice.clear();
    Invalidate();
  }
}

void UIRiveroBoxBase::SetRequestPending(int32_t pending) {
  m_requestPending = pending;
  if (!m_makeButton) return;
  if (pending) m_makeButton->m_disabled = 1;
  else m_makeButton->m_disabled = MakeAllowed() ? 0 : 1;
  m_makeButton->Invalidate();
  Invalidate();
}

void UIRiveroBoxBase::ShowNotice(int32_t messageId) { Notice(GetMsgString(messageId)); }

void UIRiveroBoxBase::Notice(const std::string& text) {
  m_notice = text;
  m_noticeStart = timeGetTime();
  Invalidate();
}

int32_t UIRiveroBoxBase::AskScript(const char* table, const char* function, int32_t boxItem) {
  int32_t answer = 0;
  CLuaBridge* bridge = ContextLuaBridge();
  // A failed call (or one over the data state's limits) answers nothing: the value stays 0.
  if (!bridge || !bridge->CallFunction(table, function, "d>d", boxItem, &answer)) return 0;
  return answer;
}

std::string UIRiveroBoxBase::AskScriptText(const char* table, const char* function, int32_t boxItem) {
  const char* text = nullptr;
  CLuaBridge* bridge = ContextLuaBridge();
  if (!bridge || !bridge->CallFunction(table, function, "d>s", boxItem, &text) || !text) return {};
  return text;
}

void UIRiveroBoxBase::DrawTexts(int x, int width) {
  if (!m_title.empty()) DrawTitleBar(false, m_title.c_str(), m_w);
  TextOutCentered(x, kTitleTextY, GetMsgString(kMsgNeededTitle), width, 0, kBoxFontHeight, kTitleColour, 0);
  TextOutCentered(x, kSourceTextY, m_source.c_str(), width, 0, kBoxFontHeight, kSourceColour, 0);
}

void UIRiveroBoxBase::DrawNotice() {
  if (m_notice.empty() || timeGetTime() - m_noticeStart > riverobox::kNoticeMs) return;
  DrawBitmap(kNoticeIconX, kNoticeIconY, LoadUIBitmapIfPresent(riverobox::Bitmap("icon_notify.bmp")), true);
  TextOut(kNoticeTextX, kNoticeTextY, m_notice.c_str(), 0, 0, kNoticeFontHeight, kNoticeColour, 0);
}
