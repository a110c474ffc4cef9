#include "windows/character/prohibitlistwnd.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "context/chatbanlog.h"
#include "context/loginvalues.h"
#include "context/playerstate.h"
#include "core/config/clientinfo.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/dialog/smalldialogs.h"

REGISTER_WINDOW(UIProhibitListWnd::kWindowId, UIProhibitListWnd);

namespace {

constexpr int kBanListInvisibleX = 350;
constexpr int kBanListInvisibleY = 59;
constexpr int kBanListInvisibleWidth = 120;
constexpr int kBanListInvisibleHeight = 18;
constexpr int kBanListButtonRight = 270;
constexpr int kBanListButtonY = 44;
constexpr int kBanListTextX = 10;
constexpr int kBanListHeaderY = 25;
constexpr int kBanListServerY = 41;
constexpr int kBanListFontHeight = 12;
// The command list: its size, and where it opens from the window's corner.
constexpr int kBanListMenuWidth = 130;
constexpr int kBanListMenuHeight = 48;
constexpr int kBanListMenuX = 160;
constexpr int kBanListMenuY = 44;
// The count windows.
constexpr int kBanCountWidth = 182;
constexpr int kBanCountHeight = 46;
constexpr int kBanCountX = 200;
constexpr int kBanCountY = 200;
constexpr int kBanCountDesignWidth = 640;
constexpr int kBanCountStart = 1;
// The time line: "ProhibitTime : %d분   LogTime : %d년 %d월 %d일   %d시 %d분 %d초".
constexpr const char* kBanListTimeLine =
    "ProhibitTime : %d\xBA\xD0   LogTime : %d\xB3\xE2 %d\xBF\xF9 %d\xC0\xCF   %d\xBD\xC3 %d\xBA\xD0 %d\xC3\xCA";

std::string BanNameText(const char (&field)[ChatBanRecord::kNameSize]) {
  return std::string(field, strnlen(field, sizeof(field)));
}

// The player's own name as the log stores it: cut to the field.
std::string BanOwnName() {
  const PlayerState* player = ContextPlayer();
  std::string own = player ? player->GetCharacterName() : std::string();
  if (own.size() > ChatBanRecord::kNameSize - 1) own.resize(ChatBanRecord::kNameSize - 1);
  return own;
}

// The server the player chose at login.
std::string BanServerName() {
  const LoginContextValues* login = ContextLogin();
  if (!login) return {};
  const char* name = login->serverName;
  return std::string(name, strnlen(name, sizeof(login->serverName)));
}

}  // namespace

void UIProhibitListWnd::OnCreate(int, int) {
  AddCloseButton("", 0);
  auto* invisible = new UINoneVisibleButton();
  invisible->Create(kBanListInvisibleWidth, kBanListInvisibleHeight);
  invisible->Move(kBanListInvisibleX, kBanListInvisibleY);
  invisible->SetId(kBtnCommands);
  AddChild(invisible);
  const std::string folder = std::string(kUIFolder) + "basic_interface\\";
  UIBitmapButton* button =
      wndparts::AddButton(this, new UIBitmapButton(), kBtnCommands, 0, kBanListButtonY, folder + "txtbox_btn_a.bmp",
                          folder + "txtbox_btn_b.bmp", folder + "txtbox_btn_c.bmp");
  if (button) {
    button->Move(kBanListButtonRight - button->GetWidth(), kBanListButtonY);
    button->SetToolTip("Command");
  }
}

void UIProhibitListWnd::OnProcess() {
  const ChatBanState* bans = ContextChatBans();
  const size_t count = bans ? bans->m_chatBanLog.size() : 0;
  if (count == m_shownCount) return;
  m_shownCount = count;
  Invalidate();
}

void UIProhibitListWnd::OnDraw() {
  const int title = DrawTitleBar(true, GetMsgString(kMsgTitle), 0);
  DrawBackground(title, 0, nullptr);
  DrawBoxBottomCorners();
  int y = 0;
  char line[256];
  for (const ChatBanRecord* record : ShownRecords()) {
    if (y == 0) {
      std::snprintf(line, sizeof(line), "AID : %d        CharacterName : %s", record->targetAccountId,
                    BanNameText(record->targetName).c_str());
      TextOut(kBanListTextX, kBanListHeaderY, line, static_cast<int>(std::strlen(line)), 0, kBanListFontHeight, 0, 0);
      std::snprintf(line, sizeof(line), "ServerName : %s", BanServerName().c_str());
      TextOut(kBanListTextX, kBanListServerY, line, static_cast<int>(std::strlen(line)), 0, kBanListFontHeight, 0, 0);
    }
    const std::string time = TimeLine(*record);
    TextOut(kBanListTextX, kFirstLineY + y, time.c_str(), static_cast<int>(time.size()), 0, kBanListFontHeight, 0, 0);
    y += kLineStep;
  }
}

std::vector<const ChatBanRecord*> UIProhibitListWnd::ShownRecords() const {
  std::vector<const ChatBanRecord*> shown;
  const ChatBanState* bans = ContextChatBans();
  if (!bans) return shown;
  // The log keeps, beside the banned name, the name of the character that ordered the ban: the list
  // shows this character's records of the account.
  const std::string own = BanOwnName();
  for (const ChatBanRecord& record : bans->m_chatBanLog) {
    if (record.targetAccountId == m_accountId && BanNameText(record.issuerName) == own) shown.push_back(&record);
  }
  return shown;
}

std::string UIProhibitListWnd::TimeLine(const ChatBanRecord& record) {
  char line[256];
  std::snprintf(line, sizeof(line), kBanListTimeLine, static_cast<int>(record.minutes), record.date >> 16,
                (record.date >> 8) & 0xFF, record.date & 0xFF, record.time >> 16, (record.time >> 8) & 0xFF,
                record.time & 0xFF);
  return line;
}

int64_t UIProhibitListWnd::HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) {
  if (wndparts::ClosedByButton(message, a1, kBtnClose, kWindowId)) return 0;
  switch (message) {
    case kWndMsgSetUp: m_accountId = static_cast<int32_t>(a1); return 0;
    case kWndMsgCommand:
      if (a1 == kBtnCommands) OpenCommandList();
      return 0;
    case kWndMsgEntryPicked: RunCommand(a1); return 0;
    default: return 0;
  }
}

void UIProhibitListWnd::OpenCommandList() {
  UIWindows* manager = InstanceUIWindows();
  UIWindow* list = manager ? manager->CreateWindowById(kWindowIdComboBox) : nullptr;
  if (!list) return;
  for (const int text : {kMsgOrderBan, kMsgLiftBan, kMsgShortenBan}) {
    list->HandleMessage(this, kWndMsgAddEntry, reinterpret_cast<intptr_t>(GetMsgString(text)), 0, 0, 0);
  }
  list->HandleMessage(this, kWndMsgSelectRow, 0, 0, 0, 0);
  list->Resize(kBanListMenuWidth, kBanListMenuHeight);
  list->HandleMessage(this, kWndMsgSetOwner, kWindowId, 0, 0, 0);
  int x = 0, y = 0;
  GetGlobalPos(x, y);
  list->Move(x + kBanListMenuX, y + kBanListMenuY);
}

void UIProhibitListWnd::RunCommand(intptr_t row) {
  const PlayerState* player = ContextPlayer();
  const int32_t own = player ? static_cast<int32_t>(player->m_accountId) : 0;
  switch (row) {
    case 0:
      if (IsYellowAccountId(own)) OpenCountWindow(kReqChatBanIncrease, kMsgLengthenCaption);
      return;
    case 1:
      if (IsAdminAccountId(own)) wndparts::SendToMode(kReqChatBanDecrease, kLiftMinutes);
      return;
    case 2:
      if (IsAdminAccountId(own)) OpenCountWindow(kReqChatBanDecrease, kMsgShortenCaption);
      return;
    default: return;
  }
}

void UIProhibitListWnd::OpenCountWindow(int requestMessage, int caption) {
  UIWindows* manager = InstanceUIWindows();
  if (!manager) return;
  auto* count = new UICntWnd();
  count->Create(kBanCountWidth, kBanCountHeight);
  count->Move(kBanCountX + (manager->ScreenWidth() - kBanCountDesignWidth) / 2,
              manager->ScaleToScreenHeight(kBanCountY));
  manager->AddWindow(count);
  count->HandleMessage(this, UICntWnd::kMsgSetReply, requestMessage, 0, 0, 0);
  count->HandleMessage(this, kWndMsgSetText, reinterpret_cast<intptr_t>(GetMsgString(caption)), 0, 0, 0);
  count->HandleMessage(this, UICntWnd::kMsgSetNumber, kBanCountStart, 0, 0, 0);
}
