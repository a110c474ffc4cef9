#pragma once
// What the window manager asks of the chat windows, which live in the feature folders above it:
// the chat window toggles its input line (the chat hot key), the chat room saves its conversation
// (the save-chat command). The manager finds them by id and asks through these interfaces.

class IChatInputWindow {
 public:
  virtual ~IChatInputWindow() = default;
  virtual void ToggleInput() = 0;
};

class IChatLogWindow {
 public:
  virtual ~IChatLogWindow() = default;
  virtual void SaveLog() = 0;
};
