#pragma once
// Two small framed windows: the tool-tip list (window 9), a list of two placeholder rows whose OK
// and cancel both remove it, and the skill rename box (window 55), a one-line field with the
// skill's name that OK hands to the mode with the skill's id. Neither has a cancel of its own
// beyond that: Esc does nothing on them.
#include <cstdint>
#include <string>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIEditCtrl;
class UIListBox;

class UIToolTipWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdToolTip;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  UIListBox* GetList() const { return m_list; }

 private:
  UIListBox* m_list = nullptr;  // a child
};

class UISkillNameChangeWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdSkillNameChange;
  static constexpr int kMaxNameBytes = 29;
  // The mode message of a new name: a1 the skill id, a2 the name.
  static constexpr int kModeMsgRenameSkill = 98;
  static constexpr int32_t kNoSkill = -1;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  UIEditCtrl* GetEdit() const { return m_edit; }
  int32_t GetSkillId() const { return m_skillId; }
  const std::string& GetSkillName() const { return m_skillName; }

 private:
  void TakeSkill(int32_t skillId);
  void Confirm();

  UIEditCtrl* m_edit = nullptr;  // a child
  int32_t m_skillId = kNoSkill;
  std::string m_skillName;
};
