#pragma once
// What the window base needs of an edit control (a child whose GetWindowKind answers 2) to record
// and restore the texts typed into a window: its text, whether it hides what is typed, and setting
// a text. The edit control implements it.
class UIEditTextAccess {
 public:
  static constexpr int kEditWindowKind = 2;
  virtual ~UIEditTextAccess() = default;
  virtual const char* GetEditText() = 0;
  virtual bool IsEditMasked() = 0;
  virtual void SetEditText(const char* text) = 0;
};
