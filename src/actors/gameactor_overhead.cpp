// The windows a message puts over an actor: the chat balloon (7), the chat-room sign
// (32, 33), the vending and buying-shop signs (55, 54, 141, 142), the timed bar (82, 83) and the HP
// gauge (145). The actor owns each through one field, makes it on first use as a top-level window
// of the window manager and removes it through the manager's deferred deletion; the per-frame
// placing is UpdateStatusWindows' and UpdateGauge's (gameactor_windows.cpp).
#include <string>

#include "actors/actormessages.h"
#include "actors/actortime.h"
#include "actors/gameactor.h"
#include "actors/screenoffset.h"
#include "context/mapservicestate.h"
#include "context/playerpacketvalues.h"
#include "core/shell/messagenumbers.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "ui/controls/balloontext.h"
#include "ui/controls/gage.h"
#include "ui/controls/signs.h"
#include "ui/controls/tagmgr.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"

// In a namespace of their own: the unity build compiles this file with others of the folder.
namespace overhead {

constexpr int kBalloonLineBytes = 35;
constexpr int kBalloonSize = 8;
constexpr int kSignWidth = 140;
constexpr int kSignHeight = 34;
constexpr int kBarWidth = 60;
constexpr int kBarHeight = 6;
constexpr int kGaugeWidth = 60;
constexpr int kGaugeHeight = 5;
constexpr int kHeadLift = 110;  // the balloon's and the signs' lift, in 480ths of the screen
constexpr int kBarLift = 81;
constexpr int kGaugeDrop = 12;

void Drop(UIWindow*& window) {
  if (!window) return;
  if (UIWindows* windows = InstanceUIWindows()) windows->PostDeleteWindow(window);
  window = nullptr;
}

// The style of the texts over the actor: the local player's is the client context's own (a signed
// byte); another actor's the font number the server last gave it, else its entry's text style.
int32_t TextStyle(const CGameActor& actor) {
  if (actor.IsPlayer()) {
    const PlayerPacketValues* context = ContextPlayerPackets();
    return context ? static_cast<int8_t>(context->fontNumber) : 0;
  }
  return actor.m_fontNumber != 0 ? actor.m_fontNumber : actor.m_titleStyle;
}

// The text as a balloon shows it: the chat window's link conversion (none is built: the text as it
// is) and the navigation links expanded.
std::string BalloonText(const char* text) { return CTagMgr::ExpandNaviLinks(text); }

void ShowChat(CGameActor& actor, UIWindows& windows, const char* raw, intptr_t color) {
  if (!raw) return;
  const std::string text = BalloonText(raw);
  if (text.empty()) return;
  actor.m_chatBalloonTime = ActorNow();
  auto* balloon = dynamic_cast<UITransBalloonText*>(actor.m_chatBalloon);
  if (!balloon) {
    Drop(actor.m_chatBalloon);
    balloon = new UITransBalloonText();
    balloon->Create(kBalloonSize, kBalloonSize);
    windows.AddTopLevelWindow(balloon);
    actor.m_chatBalloon = balloon;
  }
  balloon->m_fontSelector = static_cast<uint16_t>(TextStyle(actor));
  balloon->SetText(text, kBalloonLineBytes);
  if (color != 0) balloon->SetBackColor(static_cast<uint32_t>(color));
  actor.m_chatBalloonWidth = balloon->GetWidth();
  actor.m_chatBalloonLift = balloon->GetHeight();
  balloon->Move(actor.m_screenX - balloon->GetWidth() / 2, actor.m_screenY - windows.ScaleToScreenHeight(kHeadLift));
}

// A sign over the actor: made on first use, given the title (the chat-room record or the shop's
// text, passed on as the sender gave it) and the style, shop signs their owner, then placed.
template <class Sign, class... Args>
void ShowSign(CGameActor& actor, UIWindows& windows, UIWindow*& field, intptr_t title, bool shop, Args... args) {
  if (!field) {
    auto* sign = new Sign(args...);
    sign->Create(kSignWidth, kSignHeight);
    windows.AddTopLevelWindow(sign);
    field = sign;
  }
  field->HandleMessage(nullptr, kWndMsgSetUp, title, TextStyle(actor), 0, 0);
  if (shop) field->HandleMessage(nullptr, kWndMsgOwnerActor, actor.m_gid, 0, 0, 0);
  field->Move(actor.m_screenX - kSignWidth / 2, actor.m_screenY - windows.ScaleToScreenHeight(kHeadLift));
  if (shop) {
    const MapServiceState* context = ContextMapServices();
    if (context && context->m_isVendingViewOn != 1) field->SetShow(0);
  }
}

void StartBar(CGameActor& actor, UIWindows& windows, intptr_t duration) {
  if (!actor.m_timedBar) {
    auto* bar = new UIRechargeGage();
    bar->Create(kBarWidth, kBarHeight);
    const float lift = actor.m_screenZoom * static_cast<float>(windows.ScaleToScreenHeight(kBarLift));
    bar->Move(actor.m_screenX - kBarWidth / 2, actor.m_screenY - ScreenOffsetOf(lift));
    windows.AddTopLevelWindow(bar);
    actor.m_timedBar = bar;
  }
  const uint32_t now = ActorNow();
  actor.m_castEndTime = now + static_cast<uint32_t>(duration);
  actor.m_castStartTime = now;
}

// The bar goes. The local player tells the server that a bar it asked for ended; only its own end
// clears the request, so that another actor's bar never drops the player's answer.
void EndBar(CGameActor& actor) {
  Drop(actor.m_timedBar);
  PlayerPacketValues* context = ContextPlayerPackets();
  if (!actor.IsPlayer() || !context) return;
  uint8_t& pending = context->gaugeAnswerPending;
  if (pending == 1) {
    if (CKesConnection* connection = InstanceCKesConnection()) connection->SendIdOnly(kPacket02F1);
  }
  pending = 0;
}

void ShowGauge(CGameActor& actor, UIWindows& windows, intptr_t current, intptr_t maximum, intptr_t rebuild) {
  if (current == -1 || maximum == -1) {
    Drop(actor.m_gauge);
    return;
  }
  if (rebuild == 1) Drop(actor.m_gauge);
  auto* gauge = dynamic_cast<UIPcGage*>(actor.m_gauge);
  if (!gauge) {
    Drop(actor.m_gauge);
    gauge = new UIMonsterGage();
    gauge->Create(kGaugeWidth, kGaugeHeight);
    windows.AddTopLevelWindow(gauge);
    actor.m_gauge = gauge;
  }
  gauge->SetValues(static_cast<int32_t>(current), static_cast<int32_t>(maximum));
  const float drop = static_cast<float>(windows.ScaleToScreenHeight(kGaugeDrop)) * actor.m_screenZoom;
  gauge->Move(actor.m_screenX - gauge->GetWidth() / 2, actor.m_screenY + ScreenOffsetOf(drop));
}

}  // namespace overhead

intptr_t CGameActor::OnOverheadMessage(CGameObject*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) {
  UIWindows* windows = InstanceUIWindows();
  switch (message) {
    case kActorMsgChatRoomTitleOff: overhead::Drop(m_titleWnd1); return 0;
    case kActorMsgVendingTitleOff: overhead::Drop(m_titleWnd2); return 0;
    case kActorMsgBuyingTitleOff: overhead::Drop(m_titleWnd3); return 0;
    case kActorMsgProgressBarOff: overhead::EndBar(*this); return 0;
    default: break;
  }
  if (!windows) return 0;
  switch (message) {
    case kActorMsgShowChat: overhead::ShowChat(*this, *windows, reinterpret_cast<const char*>(a1), a2); break;
    case kActorMsgChatRoomTitleOn: overhead::ShowSign<UIChatRoomTitle>(*this, *windows, m_titleWnd1, a1, false); break;
    case kActorMsgVendingTitleOn:
      overhead::ShowSign<UIMerchantShopTitle>(*this, *windows, m_titleWnd2, a1, true, 0);
      break;
    case kActorMsgBuyingTitleOn:
      overhead::ShowSign<UIMerchantShopTitle>(*this, *windows, m_titleWnd3, a1, true, 1);
      break;
    case kActorMsgProgressBarOn: overhead::StartBar(*this, *windows, a1); break;
    case kActorMsgMonsterGauge: overhead::ShowGauge(*this, *windows, a1, a2, a3); break;
    default: break;
  }
  return 0;
}
