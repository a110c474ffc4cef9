#pragma once
// What the login mode asks of the windows: open, find and close windows by id, send them window
// messages, fill the list chooser, ask modal questions, set the background picture. The login mode
// reaches windows only through this seam, so tests put a recorder in its place and the login-screen
// windows plug in as they land.
#include <cstdint>
#include <string>

#include "core/shell/messagenumbers.h"

class UIWindow;

namespace loginui {
// Message-box kinds (the buttons a box offers). The boxes answer with button command ids
// (core/shell/messagenumbers.h).
constexpr int kBoxOk = 0;
constexpr int kBoxNoButtons = 1;
constexpr int kBoxYesNo = 2;
constexpr int kBoxCancelOnly = 4;
constexpr int kBoxOkWebLink = 5;

// "메시지", the caption of the login's boxes, and "메세지", the one of a token-login refusal.
inline constexpr const char* kBoxCaption = "\xB8\xDE\xBD\xC3\xC1\xF6";
inline constexpr const char* kBoxCaptionAlt = "\xB8\xDE\xBC\xBC\xC1\xF6";
}  // namespace loginui

class ILoginScreens {
 public:
  virtual ~ILoginScreens() = default;

  // The window of the id, created when none is open (null for ids nobody can make).
  virtual UIWindow* OpenWindow(int id) = 0;
  virtual UIWindow* FindWindow(int id) = 0;
  // True when a window of the id was open; it is closed.
  virtual bool CloseWindow(int id) = 0;
  // Queues the open window of the id for deletion at the next input step.
  virtual void DeleteWindowLater(int id) = 0;
  virtual void RemoveAllWindows() = 0;
  virtual void InvalidateAllWindows() = 0;
  // Sends a window message to the open window of the id (nothing when none is open).
  virtual int64_t SendToWindow(int id, int message, intptr_t a1 = 0, intptr_t a2 = 0, intptr_t a3 = 0,
                               intptr_t a4 = 0) = 0;
  // Sets the text a window shows (the wait window's message).
  virtual void SetWindowText(int id, const std::string& text) = 0;
  virtual void MoveWindow(int id, int x, int y) = 0;
  virtual void ResizeWindow(int id, int width, int height) = 0;
  // Adds a row (and its balloon text) to the list of the list chooser of the id.
  virtual void AddListRow(int id, const std::string& text, const std::string& balloon) = 0;

  // A modal message box; returns the id of the button that closed it (kBtnOk ...), or
  // kBtnCancel at once when a modal box is open already.
  virtual int MessageBox(const std::string& text, int kind, const char* caption = loginui::kBoxCaption) = 0;
  virtual bool IsModalBoxOpen() = 0;
  // The modal question for an e-mail address; the id of the button that closed it (kBtnOk when
  // confirmed).
  virtual int AskEmailAddress() = 0;
  // A system box titled "Error".
  virtual void ErrorBox(const std::string& text) = 0;

  // The picture shown behind the login windows.
  virtual void SetLoginBackground(const std::string& name) = 0;
  virtual void RedrawLoginBackground() = 0;
  // The window manager's steps of a frame, in this order around the background: the windows take
  // their input and update, the background is drawn, the windows draw, and after the scene the
  // manager draws what lies over everything.
  virtual void ProcessWindows() = 0;
  // Draws the background of a frame: the tiled login background, the centred picture, or both.
  virtual void DrawLoginBackground(bool tiled, bool centred) = 0;
  virtual void RenderWindows() = 0;
  virtual void DrawEndOfFrameOverlay() = 0;
  // Opens an http(s) address in the user's browser.
  virtual void OpenWebPage(const std::string& address) = 0;
  // The mouse position and the screen size, for placing menus.
  virtual void GetMouse(int& x, int& y) = 0;
  virtual void GetScreenSize(int& width, int& height) = 0;
};

// The seam in use: a recorder set by a test, else the window manager's.
ILoginScreens& LoginScreens();
// Null restores the window manager's. The caller keeps ownership.
void SetLoginScreens(ILoginScreens* screens);
