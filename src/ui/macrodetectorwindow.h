#pragma once
// What the window manager keeps of the macro detector window (285) once it is shown: the control
// that takes the answer. The detector window class implements it.
class UIWindow;

class IMacroDetectorWindow {
 public:
  virtual ~IMacroDetectorWindow() = default;
  virtual UIWindow* GetAnswerControl() = 0;
};
