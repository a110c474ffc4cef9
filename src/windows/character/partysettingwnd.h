#pragma once
// The party's three options as pairs of radio buttons (window 53: the options of the party to be
// formed, or the leader's change of them; window 207: a new named party) and the invitation of a
// player by name (window 208). 53 and 207 share one kept window.
#include <cstdint>
#include <string>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIEditCtrl;
class UIRadioBtn;
struct UIRectInfo;

class UIPartySettingWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdPartySetting;
  static constexpr int32_t kRadioCommand = 198;
  // The layout offsets of the three heights: in a party, a party to be formed, a named party.
  static constexpr int kOffsetInParty = 70;
  static constexpr int kOffsetAlone = 5;
  static constexpr int kOffsetNamed = 50;
  static constexpr int kPartyNameBytes = 23;
  static constexpr int kMsgNotLeader = 294;
  static constexpr int kMsgNameHash = 2839;
  static constexpr int kMsgNameItemLink = 2812;
  static constexpr int kMsgNameEmpty = 2073;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void SaveLayout() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The layout offset of a window height; 0 for any other.
  static int LayoutOffsetFor(int height);
  // The message-table text refusing a party name, 0 when the name is taken ("#" first).
  static int RefusedNameMessage(const std::string& name);
  int32_t Option(int pair) const { return m_options[pair]; }
  int LayoutOffset() const { return m_layoutOffset; }
  UIRadioBtn* Radio(int pair, int index) const { return m_radios[pair][index]; }
  UIEditCtrl* NameEdit() const { return m_nameEdit; }

 protected:
  void AddOkCancel(int width, int height);
  void TakeSavedRect(UIRectInfo* rect);
  UIRectInfo* m_rectInfo = nullptr;

 private:
  static bool MayChange();
  void ClickRadio(UIWindow* sender);
  void CheckPair(int pair);
  void Refresh();
  void Apply();

  UIRadioBtn* m_radios[3][2] = {};  // children; the first pair only in a party
  int32_t m_options[3] = {};
  UIEditCtrl* m_nameEdit = nullptr;  // child, only for a named party
  int m_layoutOffset = 0;
};

class UIPartyInvitationToWnd : public UIPartySettingWnd {
 public:
  static constexpr int kWindowId = kWindowIdPartyInvitationTo;
  static constexpr int kMsgEmptyInvitee = 2072;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIEditCtrl* InviteeEdit() const { return m_inviteeEdit; }

 private:
  UIEditCtrl* m_inviteeEdit = nullptr;  // child
};
