#pragma once
// The card of one party member (174 x 52), laid out in the window manager's grid by its slot:
// background layers (denser while the member is online), and the info child that draws the job
// icon, the leader's crown, "Lv.level name(map)" and the HP gauge.
//
// The window manager makes the cards from the client context's mini-party list and hands each its
// entry (message 23); the card copies its member's record from the party list.
#include <cstdint>
#include <string>
#include <vector>

#include "context/partymemberrecord.h"
#include "core/shell/messagenumbers.h"
#include "ui/minipartybase.h"
#include "ui/popupmenuentry.h"

class CBitmapRes;
class UIPcGage;
class UIMiniPartyWnd;

// What the card shows of its member; it covers the card.
class UIMiniPartyInfoWnd : public UIWindow {
 public:
  static constexpr int kGaugeX = 35;
  static constexpr int kGaugeY = 23;
  static constexpr int kHiddenAt = -100;
  // The member commands of the party list, for the card's member.
  static constexpr int32_t kCmdMail = 214;
  static constexpr int32_t kCmdWhisper = 215;
  static constexpr int32_t kCmdInfo = 216;
  static constexpr int32_t kCmdPartySettings = 217;
  static constexpr int32_t kCmdExpel = 218;
  static constexpr int32_t kCmdLeave = 219;
  // The menu's commands are the party member menu's (partymembermenu.h).

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnRButtonUp(int x, int y) override;
  // The card is dragged by its face and let go on a slot of the grid (minipartywnd_drag.cpp).
  void OnLButtonDown(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  // The gauge is only a picture: a press on it takes the card too.
  UIWindow* HitTest(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  UIPcGage* GetGauge() const { return m_gauge; }
  const std::vector<PopupMenuEntry>& MenuEntries() const { return m_menuEntries; }
  // The right-click menu (minipartywnd_menu.cpp): mail, leave or whisper (and for the leader
  // expel and delegate), and removing the card; its choice comes back as message 48.
  void OpenMenu();
  void OnMenuChosen(intptr_t index);
  void RunCommand(int32_t command);
  // "Lv.level name(map)" of the member.
  std::string MemberText() const;

 private:
  const CPartyMemberRecord& Member() const;
  void DrawMemberBitmap(CBitmapRes* bitmap, int x, int y, bool grey);
  void ShowGauge(int32_t hp, int32_t maxHp);
  void HideGauge();
  // Window 53 toggled, and placed beside the card.
  void TogglePartySettings();
  // The card let go at the screen point: to the slot there, unless it is the last one and taken.
  void DropCardAt(int screenX, int screenY);

  UIPcGage* m_gauge = nullptr;
  int m_pressX = 0;
  int m_pressY = 0;
  int m_cardX = 0;
  int m_cardY = 0;
  std::vector<PopupMenuEntry> m_menuEntries;
};

class UIMiniPartyWnd : public UIMiniPartyBase {
 public:
  static constexpr int kMemberNews = 34;  // message 6's a1: a member's HP
  static constexpr int kOnlineLayers = 3;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  const CPartyMemberRecord& GetMember() const { return m_member; }
  UIMiniPartyInfoWnd* GetInfo() const { return m_info; }
  // The background layers the last draw queued: one offline, three online.
  int GetBackgroundLayers() const { return m_layers; }

 private:
  CPartyMemberRecord m_member;
  UIMiniPartyInfoWnd* m_info = nullptr;
  int m_layers = 0;
};
