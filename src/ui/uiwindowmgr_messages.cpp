// The manager's services to the rest of the client: chat lines by manager message, modal and queued
// message boxes, whisper windows, the name packet and opening windows by id with a show flag.
#include <algorithm>
#include <cstring>

#include "3dlib/surface.h"
#include "context/chatstate.h"
#include "context/partyqueries.h"
#include "context/playerstate.h"
#include "context/socialstate.h"
#include "context/textrules.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/messagepump.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "core/sound/soundmgr.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "network/replaymgr.h"
#include "platform/msgbox.h"
#include "platform/window.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "ui/chatwindows.h"
#include "ui/draggeditem.h"
#include "ui/hostedbrowser.h"
#include "ui/selfopening.h"
#include "ui/uihooks.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "ui/windowopentrace.h"

namespace {

constexpr size_t kNameBytes = 24;
constexpr uint32_t kDefaultChatColor = 0xFFFFFF;
constexpr uint32_t kWarningColor = 0xFFFF;
// The whisper sounds: the resource cache's new-message sound, else the button sound.
constexpr const char* kNewMessageSound = "..\\..\\BGM\\Msg_NewMsg.wav";
constexpr const char* kButtonSound = "\xB9\xF6\xC6\xB0\xBC\xD2\xB8\xAE.wav";
constexpr const char* kGuildMemberLabel = "GuildMember";

bool ReplayOptionSet(int index) { return InstanceCReplayMgr()->Header().options[index] != 0; }

bool ChatAllowedNow() { return !ShellState.ReplayPlaybackActive || ReplayOptionSet(CReplayMgr::kChatOption); }

}  // namespace

void UIWindowMgr::ShowChatLine(int message, const char* text, intptr_t a1, intptr_t a2, intptr_t a3) {
  if (!text || !ChatAllowedNow()) return;
  const std::string line = text;
  if (line == "No Msg" || line == "NO MSG") return;
  const uint32_t colour = a1 ? static_cast<uint32_t>(a1) : kDefaultChatColor;
  UIWindow* chat = FindWindowById(kWindowIdNewChat);
  if (!chat) {
    // Kept for whatever shows the chat until the chat window exists; from then on it keeps them.
    m_chatLines.push_back(line);
    m_chatLineColors.push_back(static_cast<uint32_t>(a1));
    return;
  }
  chat->HandleMessage(nullptr, message == kMgrMsgChatLine ? kWndMsgAddChatLine : kWndMsgAddChatLine2,
                      reinterpret_cast<intptr_t>(text), static_cast<intptr_t>(colour), a2, a3);
}

int UIWindowMgr::OnManagerMessage(int message, intptr_t value, intptr_t a1, intptr_t a2, intptr_t a3) {
  const char* text = reinterpret_cast<const char*>(value);
  switch (message) {
    case kMgrMsgChatLine:
    case kMgrMsgChatLine2: ShowChatLine(message, text, a1, a2, a3); return 0;
    case kMgrMsgChatWindowText:
      if (UIWindow* chat = FindWindowById(kWindowIdNewChat))
        chat->HandleMessage(nullptr, kWndMsgChatTextRequest, value, 0, 0, 0);
      return 0;
    case kMgrMsgShowChatWindow: {
      if (!ChatAllowedNow()) return 0;
      m_chatShown = 1;
      UIWindow* chat = CreateWindowById(kWindowIdNewChat);
      if (!chat) return 0;  // no chat window class in this build
      chat->SetShow(1);
      BringToFront(chat);
      chat->HandleMessage(nullptr, kWndMsgChatShown, 0, 0, 0, 0);
      return 0;
    }
    case kMgrMsgLoadingText:
      if (UIWindow* w = FindWindowById(kWindowIdLoading)) w->HandleMessage(nullptr, kWndMsgLoadingText, value, 0, 0, 0);
      return 0;
    case kMgrMsgChatRoomLine:
      if (UIWindow* w = FindWindowById(kWindowIdChatRoom))
        w->HandleMessage(nullptr, kWndMsgAddChatLine, value, a1, 0, 0);
      return 0;
    case kMgrMsgSaveChatLog:
      if (auto* chat = dynamic_cast<IChatLogWindow*>(FindWindowById(kWindowIdNewChat))) chat->SaveLog();
      return 0;
    case kMgrMsgChatRoomUpdate:
      if (auto* room = dynamic_cast<IChatLogWindow*>(FindWindowById(kWindowIdChatRoom))) room->SaveLog();
      return 0;
    case kMgrMsgOpenCandidates:
    case kMgrMsgChangeCandidates:
      if (UIWindow* w = CreateWindowById(kWindowIdCandidate))
        w->HandleMessage(nullptr, kWndMsgCandidates, value, a1, 0, 0);
      return 0;
    case kMgrMsgCloseCandidates: CloseWindowById(kWindowIdCandidate); return 0;
    case kMgrMsgOpenWhisper:
      return OpenWhisperWindow(text, reinterpret_cast<const char*>(a1), reinterpret_cast<const char*>(a2));
    case kMgrMsgWhisperBroadcast:
      for (const auto& [name, window] : std::map<std::string, UIWindow*>(m_whisperWindows)) {
        window->HandleMessage(nullptr, kWndMsgBroadcast, value, 0, 0, 0);
      }
      return 0;
    case kMgrMsgCursorKind: m_cursorKind = static_cast<int>(value); return 0;
    case kMgrMsgCursorFrame: m_cursorFrame = static_cast<int>(value); return 0;
    default: return 0;
  }
}

int UIWindowMgr::RunModal(UIWindow* window) {
  m_modalResult = 0;
  if (ShellState.QuitRequested) return kBtnOk;
  while (m_modalResult == 0) {
    CMode* mode = CModeRunner::CurrentMode();
    // Without a mode no frame runs and nothing could ever answer: the box ends as cancelled.
    if (!mode) {
      m_modalResult = kModalResultNo;
      break;
    }
    mode->UpdateFrame();
    if (ShellState.QuitRequested) return kBtnOk;
  }
  GetUIHooks().modalLoopEnded();
  // A remove-all inside the loop may have deleted the window already.
  if (std::find(m_windows.begin(), m_windows.end(), window) != m_windows.end()) PostDeleteWindow(window);
  return m_modalResult;
}

int UIWindowMgr::MessageBox(const char* text, int kind, int defaultFlag, int append, uint32_t timeoutMs,
                            const char* caption, int width, int height, int noAppend) {
  if (m_modal) {
    if (m_modal->HandleMessage(nullptr, kWndMsgRefusesAppend, 0, 0, 0, 0) != 1 && append) {
      m_modal->HandleMessage(nullptr, kWndMsgAppendText, reinterpret_cast<intptr_t>(text), 0, 0, 0);
    }
    return kBtnCancel;
  }
  auto* box = new UIMessageBox();
  box->Create(text, kind, defaultFlag, timeoutMs, caption, width, height, true, nullptr);
  m_messageBox = box;
  if (noAppend == 1) box->HandleMessage(nullptr, kWndMsgRefuseAppend, 1, 0, 0, 0);
  AddWindow(box);
  return RunModalWindow(box);
}

int UIWindowMgr::MessageBoxAutoReturn(const char* text, uint32_t timeoutMs) {
  if (m_modal) return kBtnCancel;
  auto* box = new UIMessageBoxAutoreturn();
  box->Create(text, timeoutMs);
  m_messageBox = box;
  AddWindow(box);
  return RunModalWindow(box);
}

int UIWindowMgr::RunModalWindow(UIWindow* window) {
  if (!window) return kBtnCancel;
  KillFocusNow();
  BeginModal(window);
  const int result = RunModal(window);
  m_modal = nullptr;
  FocusFirst();
  return result;
}

int UIWindowMgr::AskEmailAddress() {
  if (m_modal) return kBtnCancel;
  UIWindow* window = GetUIHooks().makeEmailAddressWindow();
  if (!window) return kBtnCancel;  // no e-mail question in this build
  window->Move((m_screenWidth - 640) / 2 + 185, (m_screenHeight - 480) / 2 + 180);
  AddWindow(window);
  // The box's own field took the keys as it was made: the player types the key at once. Any other
  // focus is dropped, as for a modal box.
  if (!m_focus || GetRootWindow(m_focus) != window) m_focus = nullptr;
  BeginModal(window);
  const int result = RunModal(window);
  m_modal = nullptr;
  FocusFirst();
  return result;
}

void UIWindowMgr::QueueMessageBox(const char* text, int kind, int defaultFlag, uint32_t timeoutMs, const char* caption,
                                  int width, int height, UIWindow* owner) {
  if (m_messageBoxes.size() >= kMaxQueuedMessageBoxes) {
    MessageBoxA(ShellState.MainWindow, "Max MessageBox Count", "ERROR", MB_OK);
    return;
  }
  auto* box = new UIMessageBox();
  box->Create(text, kind, defaultFlag, timeoutMs, caption, width, height, false, owner);
  AddWindow(box);
  m_messageBoxes.push_back(box);
  m_capture = nullptr;
  KillFocusNow();
}

bool UIWindowMgr::IsFriend(const std::string& name) { return ContextSocial()->IsFriendName(name); }

bool UIWindowMgr::OnWhisper(const char* senderName, const char* text, intptr_t a, int32_t senderId) {
  ChatState* chatState = ContextChat();
  PlayerState* playerState = ContextPlayer();
  const std::string name = senderName ? senderName : "";
  const bool isFriend = IsFriend(name);
  const bool wanted =
      (chatState->m_isShowWhisperWnd && !isFriend) || (chatState->m_isShowWhisperWnd_Friend && isFriend);
  bool created = false;
  if (wanted) {
    std::string label;
    if (isFriend) {
      label = GetMsgString(kMsgWhisperFriendLabel);
    } else if (ContextSocial()->IsIdInGuildMemberCopy(senderId)) {
      label = kGuildMemberLabel;
    } else if (ContextSocial()->IsFriendNameLike(name)) {
      OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgWhisperLikeFriend)), kWarningColor,
                       0, 0);
    } else if (ContextSocial()->IsNameInGuildMemberCopy(name)) {
      OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgWhisperLikeGuildMember)),
                       kWarningColor, 0, 0);
    }
    std::string idCode;
    TextRules::FormatIdCode(idCode, static_cast<uint32_t>(senderId));
    {
      // The partner's window comes unasked: beside the open windows, the keys left where they are.
      SelfOpening opening(*this, SelfOpening::Keys::kLeft);
      created = OpenWhisperWindow(name.c_str(), label.empty() ? nullptr : label.c_str(), idCode.c_str()) == 1;
    }
    if (created) {
      CResourceCache* cache = InstanceCResourceCache();
      CSoundMgr* sound = InstanceCSoundMgr();
      if (sound) {
        if (cache && cache->IsResExist(kNewMessageSound)) {
          sound->PlaySound(kNewMessageSound, 0, 0, 0, 250, 40, 1.0f);
        } else if (chatState->m_isPlayWhisperOpenSound) {
          sound->PlaySound(kButtonSound, 0, 0, 0, 250, 40, 1.0f);
        }
      }
    }
  }
  if (name == playerState->GetCharacterName()) return false;
  if (wanted && created && chatState->m_isShowWhisperWnd) AddWhisperName(name);
  auto it = m_whisperWindows.find(name);
  if (it == m_whisperWindows.end()) return false;
  UIWindow* window = it->second;
  window->HandleMessage(nullptr, kWndMsgAddChatLine, reinterpret_cast<intptr_t>(text), a, 2, 0);
  BringToFront(window);
  return true;
}

int UIWindowMgr::OpenWhisperWindow(const char* name, const char* label, const char* text) {
  // The map's key is the name as the window keeps it: the 24 bytes of a name.
  const std::string partner = std::string(name ? name : "").substr(0, kNameBytes);
  if (m_whisperWindows.count(partner)) return 0;
  const int registered = static_cast<int>(m_whisperWindows.size());
  UIWindow* window =
      GetUIHooks().makeWhisperWindow(partner, label ? partner + "  (" + label + ")  *^_^*" : partner, text);
  if (!window) return 0;  // no whisper window in this build
  AddWindow(window);
  window->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&m_whisperPlacement), 0, 0, 0);
  window->SetShow(1);
  window->SetId(kWindowIdWhisper);
  if (registered > 0) {
    const int offset = kWhisperCascade * registered;
    const int x = m_whisperPlacement.x + offset, y = m_whisperPlacement.y + offset;
    const int w = m_whisperPlacement.width, h = m_whisperPlacement.height;
    if (x > 0 && y > 0 && x + w < m_screenWidth - kWhisperCascade && y + h < m_screenHeight - kWhisperCascade) {
      window->Move(x, y);
    } else if (offset + w < m_screenWidth - kWhisperCascade && offset + h < m_screenHeight - kWhisperCascade) {
      window->Move(offset, offset);
    }
  }
  m_whisperWindows[partner] = window;
  AddWhisperName(partner);
  TraceWindowOpened(kWindowIdWhisper, *window);
  return 1;
}

void UIWindowMgr::AddWhisperName(const std::string& name) {
  if (!FindWindowById(kWindowIdNewChat)) return;
  if (std::find(m_whisperNames.begin(), m_whisperNames.end(), name) != m_whisperNames.end()) return;
  const int oldCount = static_cast<int>(m_whisperNames.size());
  m_whisperNames.push_back(name);
  if (m_whisperNameSelected >= oldCount) m_whisperNameSelected = oldCount + 1;
}

void UIWindowMgr::FillChoiceList(const char* text) {
  UIWindow* chat = FindWindowById(kWindowIdNewChat);
  if (!text || !chat) return;
  auto it = std::find(m_whisperNames.begin(), m_whisperNames.end(), std::string(text));
  if (it == m_whisperNames.end()) it = m_whisperNames.insert(m_whisperNames.end(), text);
  m_whisperNameSelected = static_cast<int32_t>(it - m_whisperNames.begin());
  chat->HandleMessage(m_chatNameEdit, kWndMsgEntryPicked, m_whisperNameSelected, 0, 0, 0);
}

void UIWindowMgr::ForgetWhisperWindow(const std::string& name) { m_whisperWindows.erase(name); }

void UIWindowMgr::NotifyWhisperWindow(const std::string& name) {
  auto it = m_whisperWindows.find(name);
  if (it != m_whisperWindows.end()) it->second->HandleMessage(nullptr, kWndMsgMenuChosen, 0, 0, 0, 0);
}

void UIWindowMgr::SendNamePacket(const char* name) {
  uint8_t packet[2 + kNameBytes] = {};
  packet[0] = static_cast<uint8_t>(kPacketFriendAdd & 0xFF);
  packet[1] = static_cast<uint8_t>(kPacketFriendAdd >> 8);
  if (name) std::memcpy(packet + 2, name, strnlen(name, kNameBytes));
  const int length = std::min<int>(CKesConnection::GetPacketLength(kPacketFriendAdd), sizeof packet);
  InstanceCKesConnection()->SendPacket(length, packet);
}

bool UIWindowMgr::OpenAndRaise(int id, int show) {
  switch (id) {
    case kWindowIdNewChat: {
      if (ShellState.ReplayPlaybackActive && !ReplayOptionSet(CReplayMgr::kChatOption)) return true;
      m_chatShown = show;
      UIWindow* w = CreateWindowById(id);
      if (!w) return true;
      w->SetShow(show);
      if (show) BringToFront(w);
      else w->SaveLayout();
      return true;
    }
    case kWindowIdItemDropCount: {
      UIWindow* w = CreateWindowById(id);
      if (!w) return false;
      if (w->GetShow() != show) w->SetShow(show);
      if (show) BringToFront(w);
      return false;
    }
    case kWindowIdShortCut: {
      if (ShellState.ReplayPlaybackActive && !ReplayOptionSet(7)) return true;
      m_shortcutShown = static_cast<uint8_t>(show);
      for (int each : {kWindowIdShortCut, kWindowIdQuikSlot}) {
        UIWindow* w = CreateWindowById(each);
        if (!w) continue;
        w->SetShow(show);
        if (show) BringToFront(w);
      }
      return true;
    }
    case kWindowIdSkillDescribe: {
      m_skillDescribeShown = static_cast<uint8_t>(show);
      UIWindow* w = FindWindowById(id);
      if (!w && show) w = CreateWindowById(id);
      if (!w) return true;
      w->SetShow(show);
      if (show) BringToFront(w);
      else w->SaveLayout();
      return true;
    }
    case kWindowIdMiniMap:
      if (UIWindow* w = FindWindowById(id)) w->SetShow(show);
      return true;
    case kWindowIdRoundBoxTooltip: {
      m_roundBoxTooltipShown = static_cast<uint8_t>(show);
      UIWindow* w = FindWindowById(id);
      if (!w && show) w = CreateWindowById(id);
      if (w) w->SetShow(show);
      return true;
    }
    default: return false;
  }
}

bool UIWindowMgr::DropOnWindow(int x, int y, UIDraggedItem* item) {
  UIWindow* window = HitTest(x, y);
  if (!window) return false;
  int gx = 0, gy = 0;
  window->GetGlobalPos(gx, gy);
  const int localX = x - gx, localY = y - gy;
  if (item) {
    // A recording keeps the drop for the windows whose item events it keeps, in the target's name.
    if (IsActionAllowed(kActionRecordItemEvents, window->GetId())) {
      uirecord::RecordItemEvent(window->GetId(), -1, localX, localY, item->fields);
    }
    item->dropTarget = window;
  }
  window->OnDrop(localX, localY, item);
  return true;
}

void UIWindowMgr::ResetLoginFlags(std::span<const uint8_t> record) {
  m_shownFlag46 = m_shownFlag276 = 0;
  m_skillDescribeShown = m_roundBoxTooltipShown = 0;
  m_macroReporterReopen = 0;
  m_chatInputShown = m_chatInputActive = 0;
  m_mailBodyFocused = 0;
  if (record.size() > 7) m_shortcutShown = record[7];
  if (record.size() > 6) m_chatShown = record[6];
}

bool UIWindowMgr::CloseWindowUnless251(int id) {
  if (id == kWindowIdCloseExempt) return true;
  CloseWindowById(id);
  return true;
}

void UIWindowMgr::HideChatWindow() {
  if (UIWindow* chat = FindWindowById(kWindowIdNewChat)) chat->SetShow(0);
}

IHostedBrowser* UIWindowMgr::CreateWebBrowser(intptr_t first, intptr_t second) {
  if (!m_mainBrowser) {
    IHostedBrowser* browser = GetUIHooks().makeWebBrowser();
    if (!browser) return nullptr;
    if (!browser->Create(ShellState.MainWindow, nullptr, first, second)) {
      delete browser;
      return nullptr;
    }
    m_mainBrowser = browser;
    m_browsers[browser->m_window] = browser;
  }
  return m_mainBrowser;
}

IHostedBrowser* UIWindowMgr::CreateExtraWebBrowser(intptr_t first, intptr_t second) {
  if (m_browsers.size() >= kMaxWebBrowsers) {
    OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
    OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgTooManyBrowsers)), 255, 0, 0);
    return nullptr;
  }
  IHostedBrowser* browser = GetUIHooks().makeWebBrowser();
  if (!browser) return nullptr;
  if (!browser->Create(ShellState.MainWindow, nullptr, first, second)) {
    delete browser;
    return nullptr;
  }
  m_browsers[browser->m_window] = browser;
  return browser;
}

bool UIWindowMgr::RegisterWebBrowser(HWND window, IHostedBrowser* browser) {
  if (!browser || m_browsers.count(window)) return false;
  m_browsers[window] = browser;
  return true;
}

IHostedBrowser* UIWindowMgr::FindWebBrowserByOwner(intptr_t owner) {
  for (const auto& [handle, browser] : m_browsers) {
    if (browser->m_owner == owner) return browser;
  }
  return nullptr;
}

void UIWindowMgr::DeleteWebBrowser(HWND window) {
  auto it = m_browsers.find(window);
  if (it != m_browsers.end()) {
    IHostedBrowser* browser = it->second;
    m_browsers.erase(it);
    DestroyBrowser(browser);
  } else if (m_mainBrowser && m_mainBrowser->m_window == window) {
    DestroyBrowser(m_mainBrowser);
  }
}

void UIWindowMgr::SetLoginBackground(CBitmapRes* bitmap) {
  if (!bitmap || !bitmap->GetData() || bitmap->GetWidth() <= 0 || bitmap->GetHeight() <= 0) {
    DeleteLoginBackground();
    return;
  }
  const int width = bitmap->GetWidth(), height = bitmap->GetHeight();
  if (!m_loginBackground) {
    m_loginBackground = new CSurface();
    if (!m_loginBackground->Create(static_cast<uint32_t>(width), static_cast<uint32_t>(height))) {
      DeleteLoginBackground();
      return;
    }
  }
  m_loginBackground->Upload(0, 0, width, height, bitmap->GetData(), false, 0);
}

void UIWindowMgr::CenterLoginBackground() {
  m_dataRefreshDone = false;
  if (!m_loginBackground) return;
  const RECT client = plat::Window().GetClientRect(ShellState.MainWindow);
  const int clientWidth = client.right - client.left, clientHeight = client.bottom - client.top;
  m_loginBackground->Draw((clientWidth - m_screenWidth) / 2, (clientHeight - m_screenHeight) / 2, m_screenWidth,
                          m_screenHeight, 0xFFFFFFFF);
}

void UIWindowMgr::DeleteLoginBackground() {
  delete m_loginBackground;
  m_loginBackground = nullptr;
}
