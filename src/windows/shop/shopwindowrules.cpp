// The steps in which the macro detector and reporter, the game settings and the barter windows
// differ from the window manager's common protocol, for the windows whose classes have not landed
// yet: each moves into its class's file when the class lands.
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "ui/macrodetectorwindow.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

// While the detector is shown the manager keeps the control that takes the answer.
void KeepAnswerControl(UIWindowMgr& mgr, int, UIWindow& w) {
  if (auto* detector = dynamic_cast<IMacroDetectorWindow*>(&w))
    mgr.m_macroDetectorControl = detector->GetAnswerControl();
}

bool CloseDetector(UIWindowMgr& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  mgr.m_macroDetectorControl = nullptr;
  return result;
}

// The reporter opens again with the basic window while it was open.
void MarkReporterOpen(UIWindowMgr& mgr, int, UIWindow&) { mgr.m_macroReporterReopen = 1; }

bool CloseReporter(UIWindowMgr& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  mgr.m_macroReporterReopen = 0;
  return result;
}

// The game settings close their combo drop-down first.
bool CloseGraphicSettings(UIWindowMgr& mgr, int id) {
  mgr.CloseWindowById(kWindowIdComboBox);
  return mgr.RunUsualCloseStep(id);
}

}  // namespace

WINDOW_SHOW_STEP(kWindowIdMacroDetector, KeepAnswerControl);
WINDOW_CLOSE_STEP(kWindowIdMacroDetector, CloseDetector);
WINDOW_SHOW_STEP(kWindowIdMacroReporter, MarkReporterOpen);
WINDOW_CLOSE_STEP(kWindowIdMacroReporter, CloseReporter);
WINDOW_CLOSE_STEP(kWindowIdGraphicSetting, CloseGraphicSettings);
