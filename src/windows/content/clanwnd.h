#pragma once
// The clan window (237): the player's clan as CClanInfoMgr holds it, read only. UIClanWnd is the
// frame with its one tab cell and the saved "CLAN" rectangle; UIClanInfoManageWnd, its only tab,
// writes the clan's texts, its illustration and emblem, and up to three allied and three hostile
// clans.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class CBitmapRes;
class UIStaticText;
struct ClanRelation;
struct UIRectInfo;

class UIClanWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 400;
  static constexpr int kHeight = 317;
  static constexpr const char* kRecordName = "CLAN";

  virtual int GetTabIndex() const = 0;

  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void SaveLayout() override;

  UIRectInfo* Record() const { return m_record; }

 protected:
  // Keeps the record, resets it when its rule refuses it, and moves the window there.
  void TakeRecord(UIRectInfo* record);

 private:
  UIRectInfo* m_record = nullptr;
};

class UIClanInfoManageWnd : public UIClanWnd {
 public:
  static constexpr int kWindowId = kWindowIdClanInfoManage;
  static constexpr int kMostRelationsShown = 3;
  static constexpr int32_t kAlly = 0;
  static constexpr int32_t kHostile = 1;

  int GetTabIndex() const override { return 0; }
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The territory's map as the tables name it: the first ".gat" of a name longer than four bytes
  // becomes ".rsw"; other names stay.
  static std::string TerritoryMapName(const std::string& name);
  // The first three names of the relation kind, in order.
  static std::vector<std::string> ShownRelations(const std::vector<ClanRelation>& relations, int32_t kind);
  // "clan_emblem%02d.bmp" (or "clan_illust%02d.bmp") of the clan under the clan folder.
  static std::string ClanPicturePath(const char* kind, int32_t clanId);

  CBitmapRes* GetEmblem() const { return m_emblem; }
  UIStaticText* GetLabel() const { return m_label; }

 private:
  void LoadEmblem();

  UIStaticText* m_label = nullptr;
  // The resource cache's. No relation row is ever shown as chosen, so the window keeps no choice.
  CBitmapRes* m_emblem = nullptr;
};
