#include "windows/social/uientryqueuewnd.h"

#include "context/guildinfo.h"
#include "context/idrules.h"
#include "context/interfacestate.h"
#include "context/partystate.h"
#include "context/requestvalues.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "ui/controls/uistatictext.h"
#include "ui/uimessagebox.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"
#include "windows/character/dialogparts.h"
#include "windows/social/entryqueuemgr.h"

namespace {

constexpr int kQueueListX = 10;
constexpr int kQueueListY = 40;
constexpr uint32_t kQueueListBack = 240;
constexpr int kQueueDetailX = 157;
constexpr int kQueueDetailTop = 165;
constexpr int kQueueDetailStep = 20;
constexpr int kQueueTextHeight = 25;
constexpr int kQueueFontHeight = 12;
constexpr int kQueueValueGap = 5;
constexpr int kQueueValueWidth = 157;
constexpr int kQueuePictureY = 25;
constexpr int kQueueListTitleX = 10;
constexpr int kQueueListTitleY = 23;
constexpr uint32_t kQueueTitleShadow = 0xC0C0C0;
constexpr int kQueueButtonStep = 93;
constexpr int kQueueButtonLeft = 8;
constexpr int kQueueButtonFromBottom = 24;
constexpr int kQueueHelpFromRight = 62;
constexpr int kQueueBackgroundTop = 17;
constexpr int kQueueButtonBarStyle = 2;
constexpr const char* kQueueFolder = "battle_field\\";
constexpr const char* kQueueApplyButtons[] = {"apply_individual", "apply_party", "apply_guild"};

constexpr int kMsgQueueTitle = 1539;
constexpr int kMsgQueueLabelFirst = 2139;
constexpr int kMsgQueueListTitle = 2149;
constexpr int kMsgQueueTeams = 2150;
constexpr int kMsgQueueLevelAtMost = 2151;
constexpr int kMsgQueueLevelAtLeast = 2152;
constexpr int kMsgQueueLevelBetween = 2153;
constexpr int kMsgQueueNoCondition = 2154;
constexpr int kMsgQueueMapRefuses = 2155;
constexpr int kMsgQueueStillWaiting = 2156;
constexpr int kMsgQueueNoParty = 2157;
constexpr int kMsgQueueNotLeader = 2158;
constexpr int kMsgQueuePartyTooMany = 2159;
constexpr int kMsgQueueNoGuild = 2160;
constexpr int kMsgQueueNotMaster = 2161;
constexpr int kMsgQueueGuildTooMany = 2162;
constexpr int kMsgQueueConfirmAlone = 2146;
constexpr int kMsgQueueConfirmParty = 2147;
constexpr int kMsgQueueConfirmGuild = 2148;
// After a battlefield the player has to wait a minute before applying again.
constexpr int32_t kQueueReapplyStatus = 668;
constexpr int32_t kQueueMapForbids = 1;

// The level condition's values (the record's fifth number).
constexpr int kQueueLevelCondition = 6;
constexpr int kQueueLevel1 = 7;
constexpr int kQueueLevel2 = 8;
enum QueueLevelCondition : int32_t { kQueueAtMost = 1, kQueueAtLeast = 2, kQueueBetween = 3 };
// The record's texts.
constexpr int kQueueRewardWin = 0;
constexpr int kQueueGoal = 3;
constexpr int kQueuePicture = 4;

std::string QueueFormat(int messageId, int32_t a, int32_t b = 0) {
  return FormatMessageText(GetMsgString(messageId), {a, b});
}

void QueueBox(int messageId) { wndparts::ShowOkBox(GetMsgString(messageId)); }

CEntryQueueMgr* QueueMgr() { return InstanceCEntryQueueMgr(); }

// The checks every application makes first: the map allows it and the last battlefield is a
// minute behind.
bool QueueMayApply() {
  const InterfaceState* interface = ContextInterface();
  const int32_t* property = interface ? interface->GetCurrentMapProperty() : nullptr;
  if (property && *property == kQueueMapForbids) {
    QueueBox(kMsgQueueMapRefuses);
    return false;
  }
  if (IdRules::HasStatusIcon(kQueueReapplyStatus)) {
    QueueBox(kMsgQueueStillWaiting);
    return false;
  }
  return true;
}

int32_t QueueTeamSize() {
  const CEntryQueueMgr* queue = QueueMgr();
  const EntryQueueRecord* entry = queue ? queue->GetCurrentEntry() : nullptr;
  return entry ? entry->numbers[EntryQueueRecord::kTeamSize] : 0;
}

// The party's refusal box, or 0 when the party may apply.
int QueuePartyRefusal() {
  const PartyState* party = ContextParty();
  if (!party || party->m_partyList.empty()) return kMsgQueueNoParty;
  if (!RequestValues.m_isPartyLeader) return kMsgQueueNotLeader;
  if (party->CountOnlinePartyMembers() > QueueTeamSize()) return kMsgQueuePartyTooMany;
  return 0;
}

int QueueGuildRefusal() {
  if (GuildInfo.guildId < 1) return kMsgQueueNoGuild;
  if (!GuildInfo.isMaster) return kMsgQueueNotMaster;
  if (GuildInfo.OnlineCount() > QueueTeamSize()) return kMsgQueueGuildTooMany;
  return 0;
}

}  // namespace

// ---- The list ----

void UIEntryQueueListBox::AddStringWithValue(const std::string& text, int32_t value) {
  if (m_values.emplace(text, value).second) AddString(text.c_str());
}

int32_t UIEntryQueueListBox::GetValueAt(int row) const {
  if (row < 0 || row >= GetRowCount()) return -1;
  const auto it = m_values.find(m_rows[static_cast<size_t>(row)]);
  return it == m_values.end() ? -1 : it->second;
}

void UIEntryQueueListBox::OnLButtonUp(int, int) {
  if (GetCurSel() >= 0 && m_parent)
    m_parent->HandleMessage(this, UIEntryQueueWnd::kMsgRowPicked, GetId(), GetCurSel(), 0, 0);
}

// ---- The window ----

void UIEntryQueueWnd::OnCreate(int, int) {
  Resize(kWidth, kHeight);
  AddBaseButton();
  AddCloseButton("", 0);
  m_list = new UIEntryQueueListBox();
  m_list->Init(kQueueListX, kQueueListY, UIEntryQueueListBox::kWidth, UIEntryQueueListBox::kHeight, 0);
  m_list->m_backRed = m_list->m_backGreen = m_list->m_backBlue = kQueueListBack;
  AddChild(m_list);
  CEntryQueueMgr* queue = QueueMgr();
  if (queue) {
    for (const auto& [id, record] : queue->Records()) m_list->AddStringWithValue(record.displayName, id);
    // Opening the list starts at its first battlefield, also while the player waits for another.
    if (queue->Records().empty()) queue->ClearCurrentEntry();
    else queue->SelectEntryById(queue->Records().begin()->first);
  }
  for (int i = 0; i < kDetailCount; ++i) {
    const char* label = GetMsgString(kMsgQueueLabelFirst + i);
    const int width = GetTextWidth(label, 0, 0, kQueueFontHeight, 0);
    m_labels[i] =
        wndparts::AddText(this, kQueueDetailX, kQueueDetailTop + kQueueDetailStep * i, width, kQueueTextHeight, label);
    m_values[i] = wndparts::AddText(this, kQueueDetailX, kQueueDetailTop + kQueueDetailStep * i, kQueueValueWidth,
                                    kQueueTextHeight, "");
  }
  if (queue && queue->GetCurrentEntry()) ShowEntry(*queue->GetCurrentEntry());
  const std::string folder = kQueueFolder;
  for (int i = 0; i < 3; ++i) {
    dialogparts::AddDialogButton(*this, kCmdApplyAlone + i, kQueueButtonLeft + kQueueButtonStep * i,
                                 m_h - kQueueButtonFromBottom, folder + kQueueApplyButtons[i]);
  }
  dialogparts::AddDialogButton(*this, kCmdHelp, m_w - kQueueHelpFromRight, m_h - kQueueButtonFromBottom,
                               folder + "btn_help");
}

void UIEntryQueueWnd::OnDraw() {
  DrawTitleBar(true, GetMsgString(kMsgQueueTitle), 0);
  DrawBackground(kQueueBackgroundTop, 0, nullptr);
  DrawButtonBar(kQueueButtonBarStyle, 0, 1);
  const CEntryQueueMgr* queue = QueueMgr();
  if (const EntryQueueRecord* entry = queue ? queue->GetCurrentEntry() : nullptr) {
    if (CBitmapRes* picture = dialogparts::InterfacePicture(kQueueFolder + entry->texts[kQueuePicture]))
      DrawBitmap(kQueueDetailX, kQueuePictureY, picture, false);
  }
  TextOutShadow(kQueueListTitleX, kQueueListTitleY, GetMsgString(kMsgQueueListTitle), 0, 0, kQueueTitleShadow, 0,
                kQueueFontHeight, 0);
}

void UIEntryQueueWnd::SaveLayout() { SaveWindowRect(m_record, *this); }

void UIEntryQueueWnd::TakeRecord(UIRectInfo* record) {
  m_record = record;
  if (!record) return;
  CheckRectRuleOnScreen("UIEntryQueueWnd", *record);
  Move(record->x, record->y);
}

std::string UIEntryQueueWnd::LevelConditionText(const EntryQueueRecord& record) {
  const int32_t level1 = record.numbers[kQueueLevel1];
  switch (record.numbers[kQueueLevelCondition]) {
    case kQueueAtMost: return QueueFormat(kMsgQueueLevelAtMost, level1);
    case kQueueAtLeast: return QueueFormat(kMsgQueueLevelAtLeast, level1);
    case kQueueBetween: return QueueFormat(kMsgQueueLevelBetween, level1, record.numbers[kQueueLevel2]);
    default: return GetMsgString(kMsgQueueNoCondition);
  }
}

void UIEntryQueueWnd::ShowEntry(const EntryQueueRecord& record) {
  if (CEntryQueueMgr* queue = QueueMgr()) queue->SelectEntryById(record.id);
  plat::LogTrace("game: entry queue shown %s", record.displayName.c_str());
  const std::string texts[kDetailCount] = {
      record.displayName,
      record.texts[kQueueGoal],
      QueueFormat(kMsgQueueTeams, record.numbers[EntryQueueRecord::kTeamSize],
                  record.numbers[EntryQueueRecord::kOtherTeamSize]),
      LevelConditionText(record),
      record.texts[kQueueRewardWin],
      record.texts[kQueueRewardWin + 1],
      record.texts[kQueueRewardWin + 2],
  };
  for (int i = 0; i < kDetailCount; ++i) {
    UIStaticText* value = m_values[i];
    if (!value || !m_labels[i]) continue;
    value->Resize(GetTextWidth(texts[i].c_str(), 0, 0, kQueueFontHeight, 0), kQueueTextHeight);
    value->SetText(texts[i].c_str(), 0);
    value->Move(m_labels[i]->GetX() + m_labels[i]->GetWidth() + kQueueValueGap, m_labels[i]->GetY());
    value->Invalidate();
  }
  Invalidate();
}

std::string UIEntryQueueWnd::GetDetailText(int index) const {
  if (index < 0 || index >= kDetailCount || !m_values[index]) return {};
  return m_values[index]->m_fullText;
}

bool UIEntryQueueWnd::ConfirmApply(const std::string& text) {
  const CEntryQueueMgr* queue = QueueMgr();
  const EntryQueueRecord* entry = queue ? queue->GetCurrentEntry() : nullptr;
  if (!entry) return false;
  return wndparts::Box(entry->displayName + " " + text, UIMessageBox::kKindYesNo) == kBtnYes;
}

void UIEntryQueueWnd::Apply(int32_t command) {
  if (!QueueMayApply()) return;
  int refusal = 0;
  int confirm = kMsgQueueConfirmAlone;
  uint16_t kind = CEntryQueueMgr::kApplyAlone;
  if (command == kCmdApplyParty) {
    refusal = QueuePartyRefusal();
    confirm = kMsgQueueConfirmParty;
    kind = CEntryQueueMgr::kApplyParty;
  } else if (command == kCmdApplyGuild) {
    refusal = QueueGuildRefusal();
    confirm = kMsgQueueConfirmGuild;
    kind = CEntryQueueMgr::kApplyGuild;
  }
  if (refusal) {
    QueueBox(refusal);
    return;
  }
  if (!ConfirmApply(GetMsgString(confirm))) return;
  // The box may have run frames in which the server cleared the entry.
  const CEntryQueueMgr* queue = QueueMgr();
  const EntryQueueRecord* entry = queue ? queue->GetCurrentEntry() : nullptr;
  if (!entry) {
    plat::LogInfo("entry queue: the entry went before the application");
    return;
  }
  queue->SendApply(kind, entry->name);
}

int64_t UIEntryQueueWnd::HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgSetUp: TakeRecord(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kMsgRowPicked: {
      m_pickedRow = static_cast<int32_t>(a2);
      const CEntryQueueMgr* queue = QueueMgr();
      const int32_t id = m_list ? m_list->GetValueAt(m_pickedRow) : -1;
      if (queue) {
        const auto it = queue->Records().find(id);
        if (it != queue->Records().end()) ShowEntry(it->second);
      }
      Invalidate();
      return 0;
    }
    case kWndMsgCommand: break;
    default: return 0;
  }
  switch (a1) {
    case kCmdApplyAlone:
    case kCmdApplyParty:
    case kCmdApplyGuild: Apply(static_cast<int32_t>(a1)); return 0;
    case kCmdHelp: {
      UIWindows* manager = InstanceUIWindows();
      if (manager->FindWindowById(kWindowIdEntryQueueHelp)) manager->CloseWindowById(kWindowIdEntryQueueHelp);
      else manager->CreateWindowById(kWindowIdEntryQueueHelp);
      return 0;
    }
    case kCmdClose:
    case kCloseButtonId:
      RecordEvent(static_cast<int32_t>(a1), static_cast<int32_t>(a2), static_cast<int32_t>(a3),
                  static_cast<int32_t>(a4));
      InstanceUIWindows()->CloseWindowById(kWindowId);
      return 0;
    default: return 0;
  }
}

REGISTER_WINDOW(UIEntryQueueWnd::kWindowId, UIEntryQueueWnd);
