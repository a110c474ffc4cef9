#pragma once
// A recorder in place of the login screens: every window opened, message sent and box shown is
// written to a journal as a line of text; boxes answer from a script (OK when it is empty); a test
// can hold a modal box open.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "modes/login/loginscreens.h"
#include "ui/uiwindow.h"

namespace kestest {

class RecordingLoginScreens final : public ILoginScreens {
 public:
  struct Box {
    std::string text;
    int kind = 0;
    std::string caption;
  };

  RecordingLoginScreens() { SetLoginScreens(this); }
  ~RecordingLoginScreens() override { SetLoginScreens(nullptr); }
  RecordingLoginScreens(const RecordingLoginScreens&) = delete;
  RecordingLoginScreens& operator=(const RecordingLoginScreens&) = delete;

  // Opening an id of `unmade` answers null, as for an id that no class makes.
  UIWindow* OpenWindow(int id) override;
  UIWindow* FindWindow(int id) override;
  bool CloseWindow(int id) override;
  void DeleteWindowLater(int id) override;
  void RemoveAllWindows() override;
  void InvalidateAllWindows() override { Log("invalidate all"); }
  int64_t SendToWindow(int id, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void SetWindowText(int id, const std::string& text) override;
  void MoveWindow(int id, int x, int y) override;
  void ResizeWindow(int id, int width, int height) override;
  void AddListRow(int id, const std::string& text, const std::string& balloon) override;
  int MessageBox(const std::string& text, int kind, const char* caption) override;
  bool IsModalBoxOpen() override { return modalOpen; }
  // Logs "email box" and answers the next of emailAnswers (OK when it is empty).
  int AskEmailAddress() override;
  void ErrorBox(const std::string& text) override { Log("error box " + text); }
  void SetLoginBackground(const std::string& name) override {
    background = name;
    backgroundsSet.push_back(name);
  }
  void RedrawLoginBackground() override {}
  void ProcessWindows() override { Log("frame: windows take input"); }
  void DrawLoginBackground(bool tiled, bool centred) override {
    Log(std::string("frame: background") + (tiled ? " tiled" : "") + (centred ? " centred" : ""));
  }
  void RenderWindows() override { Log("frame: windows drawn"); }
  void DrawEndOfFrameOverlay() override { Log("frame: overlay"); }
  void OpenWebPage(const std::string& address) override { Log("web " + address); }
  void GetMouse(int& x, int& y) override {
    x = mouseX;
    y = mouseY;
  }
  void GetScreenSize(int& width, int& height) override {
    width = 1024;
    height = 768;
  }

  // The journal since the last call.
  std::vector<std::string> Take();
  bool Has(const std::string& line) const;
  // The boxes shown so far.
  std::vector<Box> boxes;
  // Answers of the next boxes, in order.
  std::deque<int> answers;
  std::deque<int> emailAnswers;
  bool modalOpen = false;
  std::set<int> unmade;
  std::string background;
  std::vector<std::string> backgroundsSet;       // every picture asked for, in order
  std::map<int, std::vector<std::string>> rows;  // list rows by window id
  int mouseX = 0, mouseY = 0;
  std::vector<std::string> journal;
  // Called when a window is made (a scripted user answers the windows it sees).
  std::function<void(int id)> onOpen;
  // Called while a box is up, before it answers: the frames a modal box runs of the mode.
  std::function<void()> whileBoxShown;

 private:
  void Log(const std::string& line) { journal.push_back(line); }
  std::map<int, std::unique_ptr<UIWindow>> m_windows;
};

}  // namespace kestest
