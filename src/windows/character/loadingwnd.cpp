#include "windows/character/loadingwnd.h"

#include "core/config/clientinfo.h"
#include "core/shell/messagenumbers.h"
#include "core/syslib/random.h"
#include "ui/controls/bargraph.h"
#include "ui/controls/controlbitmap.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UILoadingWnd::kWindowId, UILoadingWnd);

std::string UILoadingWnd::ChoosePicture(const std::vector<std::string>& pictures) {
  const std::string first = std::string(kUIFolder) + kFirstPicture;
  if (CharacterDialogs.airplaneLoading == 1) return std::string(kUIFolder) + kAirplanePicture;
  const int count = static_cast<int>(pictures.size());
  if (CharacterDialogs.loadingAtRandom) return count > 0 ? pictures[static_cast<size_t>(Rand() % count)] : first;
  int32_t& next = CharacterDialogs.nextLoadingPicture;
  if (next >= 0 && next < count) return pictures[static_cast<size_t>(next++)];
  next = 0;
  return first;
}

void UILoadingWnd::OnCreate(int width, int height) {
  m_bar = new UIBarGraph2();
  m_bar->Create(width, height);
  m_bar->Move(0, 0);
  m_bar->SetPercent(0.0f);
  GetColorChip(22, 2, m_bar->m_barRed, m_bar->m_barGreen, m_bar->m_barBlue);
  AddChild(m_bar);
  m_pictureName = ChoosePicture(ClientInfo.LoadingScreens);
  InstanceUIWindowMgr()->SetLoginBackground(LoadUIBitmap(m_pictureName));
}

int64_t UILoadingWnd::HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) {
  if (message == kWndMsgLoadingText && m_bar) m_bar->SetPercent(static_cast<float>(a1));
  return 0;
}
