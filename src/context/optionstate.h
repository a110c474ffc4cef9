#pragma once
// The player's interface options that the option file keeps (CClientContext::m_options): list
// sorting, warnings, the zoom and emblem-frame switches and a few others. LoadOptions fills them,
// SaveOptions writes them back; the display and camera settings are ScreenState's.
#include <cstdint>

struct OptionValues {
  int32_t m_isSimpleSkillWnd = 0;
  int32_t m_channelCopId = 0;
  int32_t m_zoomOption = 0;
  int32_t m_emblemFrameOption = 0;
  int32_t m_bExtendDamage = 1;
  int32_t m_bShowMapName = 1;
  uint8_t m_bCanSetChatMode = 1;
  uint8_t m_bMouseExclusive = 1;
  uint8_t m_bLockItemDropFromItemWnd = 0;
  uint8_t m_bSkipWarningPriceCheck = 1;  // kept inverted: the file's "bWarningPriceCheck" is 0
  uint8_t m_bMuteItemSellWndSound = 1;   // kept inverted: "bSoundEffectInItemSellWnd" is 0
  uint8_t m_bGuildMemberListSort = 1;
  uint8_t m_bBlockPrivateTab = 0;
  uint8_t m_bItemDefaultSort = 0;
  uint8_t m_bItemAscendingOrder = 0;
  uint8_t m_bItemDescendingOrder = 0;
  uint8_t m_bShowMenuIcon = 1;
  int32_t m_pendingShortcutFlag = 0;  // a shortcut change waits for its notice to the server

  void Reset() { *this = OptionValues(); }
};

// The context's m_options, null before the context is made (contextaccess.cpp).
OptionValues* ContextOptions();
