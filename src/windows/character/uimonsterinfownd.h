#pragma once
// What the server tells about one monster (window 77): picture, name, level, hit points, defences,
// size, race, element and the nine element values, with an OK button that deletes the window. The
// manager makes a new window for every answer and keeps none; each shows the record it was given.
#include <array>
#include <cstdint>
#include <string>

#include "core/shell/messagenumbers.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIMonsterInfoWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdMonsterInfo;
  // Message 79: a1 the monster-information packet (its first kRecordBytes are copied) or null.
  static constexpr int kMsgRecord = 79;
  static constexpr size_t kRecordBytes = 29;
  static constexpr int kNameWidth = 100;
  static constexpr int kElementCount = 10;

  // The record as the packet brings it.
  struct Record {
    int16_t job = 0;
    int16_t level = 0;
    uint16_t size = 0;
    uint32_t hp = 0;
    int16_t defence = 0;
    uint16_t race = 0;
    int16_t magicDefence = 0;
    uint16_t element = 0;
    std::array<uint8_t, 9> elementValues{};
  };

  UIMonsterInfoWnd() {
    m_enterCommandId = kBtnOk;
    m_escCommandId = 545;
  }

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnMouseHover(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The texts of the values: empty for a value outside its table (an element by value modulo 20).
  static std::string ElementText(uint16_t element);
  static const char* RaceText(uint16_t race);
  static std::string SizeText(uint16_t size);
  // A name-card name without what follows its first "#".
  static std::string ShownName(const std::string& cardName);

  const Record& GetRecord() const { return m_record; }
  uint32_t MonsterId() const { return m_monsterId; }

 private:
  void DrawValueBox(int x, int y, const std::string& label, int value, uint32_t outer, uint32_t inner);
  void DrawPicture();
  static std::string NameOf(uint32_t id);

  Record m_record;
  uint32_t m_monsterId = 0;
};
