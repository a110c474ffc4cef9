// The options store: the saved options come out of the data scripts (the option file ran as Lua
// at start-up and filled "OptionInfoList"), and go back into "SaveData\OptionInfo.lua" at exit as
// the command script's part followed by one line per option.
#include <charconv>
#include <string_view>
#include <vector>

#include "3dlib/renderoptions.h"
#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/screenstate.h"
#include "core/file/diskpath.h"
#include "core/file/file.h"
#include "core/shell/shellstate.h"
#include "core/sound/soundmgr.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/window.h"

namespace {

constexpr const char* kOptionFile = "SaveData\\OptionInfo.lua";
constexpr const char* kBasicSkinName = "<Basic Skin>";
// Every line is formatted into a 200-byte buffer: a skin name longer than what the line around it
// leaves ("OptionInfoList[\"SkinName\"] = \"\"\r\n" and the zero) is cut.
constexpr size_t kLineBufferBytes = 200;
constexpr size_t kMaxSkinNameBytes = kLineBufferBytes - 34;

float Clamped(float value, float low, float high) {
  if (value < low) value = low;
  if (value > high) value = high;
  return value;
}

// The name as the option file may hold it between double quotes: a quote, a backslash or a control
// character would end the text and add script run at the next start, so such a name is saved as
// the basic skin.
std::string SafeSkinName(const std::string& name) {
  for (unsigned char c : name) {
    if (c == '"' || c == '\\' || c < 0x20 || c == 0x7F) return kBasicSkinName;
  }
  const size_t fit = plat::CodePageOf(949).FitBytes(name.data(), name.size(), kMaxSkinNameBytes);
  return name.substr(0, fit);
}

std::string LineStart(const char* key) { return std::string("OptionInfoList[\"") + key + "\"] = "; }

// A line the option lines of an earlier save left in the file.
bool IsOptionLine(std::string_view line) { return line.starts_with("OptionInfoList[\""); }

// The file's bytes without earlier option lines: a script that did not write its part anew must
// not make the file grow by a set of lines at every exit.
std::string WithoutOptionLines(const std::vector<uint8_t>& bytes) {
  std::string out;
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  while (!text.empty()) {
    size_t end = text.find('\n');
    end = end == std::string_view::npos ? text.size() : end + 1;
    std::string_view line = text.substr(0, end);
    if (!IsOptionLine(line)) out.append(line);
    text.remove_prefix(end);
  }
  return out;
}

}  // namespace

std::string RuntimeRules::FormatOptionInt(const char* key, int32_t value) {
  return LineStart(key) + std::to_string(value) + "\r\n";
}

std::string RuntimeRules::FormatOptionFloat(const char* key, float value) {
  // Six decimals as "%f" gives them, with a point under every locale.
  char digits[64];
  auto result = std::to_chars(digits, digits + sizeof(digits), static_cast<double>(value), std::chars_format::fixed, 6);
  return LineStart(key) + std::string(digits, result.ptr) + "\r\n";
}

std::string RuntimeRules::FormatOptionString(const char* key, const std::string& value) {
  return LineStart(key) + "\"" + value + "\"\r\n";
}

void InterfaceState::UpdateSnapFlag(bool aimingSkill) {
  m_isMonsterSnap = (aimingSkill ? m_monsterSnapOn_Skill : m_monsterSnapOn_NoSkill) != 0 ? 1 : 0;
}

void CClientContext::LoadOptions() {
  CallLuaFunction(m_luaBridge.get(), "SetCmdOnOffList", "");
  ScreenStateData& screen = ScreenState;
  screen.g_trilinearFilter = GetOptionValue("Trilinear", 0);
  const int32_t effectVolume = GetOptionValue("Effect_Volume", 100);
  const int32_t bgmVolume = GetOptionValue("Bgm_Volume", 100);
  if (CSoundMgr* sound = InstanceCSoundMgr()) {
    sound->SetStreamVolume(bgmVolume);
    sound->SetMusicVolume(sound->GetStreamVolume());
    sound->SetSoundVolume(effectVolume);
    sound->Set3dSoundVolume(effectVolume);
  }
  m_isShowWhisperWnd = GetOptionValue("AutoOpen1to1Window", 1);
  m_isShowWhisperWnd_Friend = GetOptionValue("AutoOpen1to1Window_Friend", 1);
  m_isPlayWhisperOpenSound = GetOptionValue("PlaySound_Open1to1Window", 1);
  m_options.m_isSimpleSkillWnd = GetOptionValue("Simplicity_SkillList", 0);
  m_bShowSkillDescript = GetOptionValue("Show_SkillDescript", 0);
  m_options.m_bCanSetChatMode = GetOptionValue("ChangeChatMode", 1) != 0;
  m_bLockMouse = GetOptionValue("LockMouse", 0) != 0;
  m_options.m_channelCopId = GetOptionValue("ChannelCopID", 0);
  screen.g_outdoorViewLatitude = GetOptionValueLong("Outdoor_ViewLatitude", -45.0f);
  screen.g_outdoorViewDistance = GetOptionValueLong("Outdoor_ViewDistance", 300.0f);
  screen.g_indoorViewLatitude = Clamped(GetOptionValueLong("Indoor_ViewLatitude", -45.0f), -55.0f, -35.0f);
  screen.g_indoorViewDistance = Clamped(GetOptionValueLong("Indoor_ViewDistance", 300.0f),
                                        ScreenStateData::kMinViewDistance, ScreenStateData::kMaxIndoorViewDistance);
  m_options.m_zoomOption = GetOptionValue(GetMsgString(kMsgZoomOption), 0);
  screen.g_maxOutdoorViewDistance = m_options.m_zoomOption != 0 ? ScreenStateData::kZoomedOutdoorViewDistance
                                                                : ScreenStateData::kMaxOutdoorViewDistance;
  screen.g_outdoorViewLatitude = Clamped(screen.g_outdoorViewLatitude, -65.0f, -25.0f);
  screen.g_outdoorViewDistance =
      Clamped(screen.g_outdoorViewDistance, ScreenStateData::kMinViewDistance, screen.g_maxOutdoorViewDistance);
  GetContextHooks().rememberSkinName(GetOptionValueString("SkinName", kBasicSkinName));
  m_isMonsterSnap = m_monsterSnapOn_NoSkill != 0 ? 1 : 0;
  m_bShowBattleFieldIcon = GetOptionValue("ShowBattleFieldIcon", 1) != 0;
  m_options.m_bMouseExclusive = GetOptionValue("MouseExclusive", 1) != 0;
  screen.g_isFullScreenMode = GetOptionValue("ISFULLSCREENMODE", 0);
  screen.g_screenWidth = GetOptionValue("WIDTH", 1024);
  screen.g_screenHeight = GetOptionValue("HEIGHT", 768);
  screen.g_oldScreenWidth = GetOptionValue("OLD_WIDTH", 0);
  screen.g_oldScreenHeight = GetOptionValue("OLD_HEIGHT", 0);
  if (static_cast<uint32_t>(screen.g_screenHeight) < 664) {
    screen.g_screenWidth = 1024;
    screen.g_screenHeight = 768;
  }
  screen.g_clientWidth = screen.g_screenWidth;
  screen.g_clientHeight = screen.g_screenHeight;
  screen.g_bitPerPixel = GetOptionValue("BITPERPIXEL", 16);
  screen.g_deviceCount = GetOptionValue("DEVICECNT", 0);
  screen.g_modeCount = GetOptionValue("MODECNT", 0);
  screen.g_spriteMode = GetOptionValue("SPRITEMODE", 2);
  if (screen.g_spriteMode == 0) {
    RenderOptions.g_halveSpriteWidth = 1;
    RenderOptions.g_halveSpriteHeight = 1;
  } else if (screen.g_spriteMode == 1) {
    RenderOptions.g_halveSpriteHeight = 1;
  } else {
    RenderOptions.g_halveSpriteWidth = 0;
    RenderOptions.g_halveSpriteHeight = 0;
  }
  screen.g_textureMode = GetOptionValue("TEXTUREMODE", 2);
  RenderOptions.TextureDetailDivisor = screen.g_textureMode == 0 ? 4 : screen.g_textureMode == 1 ? 2 : 1;
  m_options.m_bLockItemDropFromItemWnd = GetOptionValue("bLockItemDropFromItemWnd", 0) != 0;
  m_options.m_bSkipWarningPriceCheck = GetOptionValue("bWarningPriceCheck", 0) == 0;
  m_options.m_bMuteItemSellWndSound = GetOptionValue("bSoundEffectInItemSellWnd", 0) == 0;
  m_options.m_bGuildMemberListSort = GetOptionValue("bGuildMemberListSort", 1) != 0;
  m_options.m_bBlockPrivateTab = GetOptionValue("bBlockPrivateTab", 0) != 0;
  m_options.m_bItemDefaultSort = GetOptionValue("bItemDefaultSort", 0) != 0;
  m_options.m_bItemAscendingOrder = GetOptionValue("bItemAscendingOrder", 0) != 0;
  m_options.m_bItemDescendingOrder = GetOptionValue("bItemDescendingOrder", 0) != 0;
  m_options.m_bShowMenuIcon = GetOptionValue("bShowMenuIcon", 1) != 0;
  m_options.m_emblemFrameOption = GetOptionValue(GetMsgString(kMsgEmblemFrameOption), 0);
  m_options.m_bExtendDamage = GetOptionValue("bExtendDamage", 1);
  m_options.m_bShowMapName = GetOptionValue("bShowMapName", 1);
}

std::string CClientContext::BuildOptionLines() const {
  const ScreenStateData& screen = ScreenState;
  CSoundMgr* sound = InstanceCSoundMgr();
  RECT window{};
  if (ShellState.MainWindow) window = plat::Window().GetWindowRect(ShellState.MainWindow);
  const OptionValues& o = m_options;
  std::string lines;
  lines += FormatOptionInt("Trilinear", screen.g_trilinearFilter);
  lines += FormatOptionInt("Bgm_Volume", sound ? sound->GetMusicVolume() : 100);
  lines += FormatOptionInt("Effect_Volume", sound ? sound->GetSoundVolume() : 100);
  lines += FormatOptionInt("AutoOpen1to1Window", m_isShowWhisperWnd);
  lines += FormatOptionInt("AutoOpen1to1Window_Friend", m_isShowWhisperWnd_Friend);
  lines += FormatOptionInt("PlaySound_Open1to1Window", m_isPlayWhisperOpenSound);
  lines += FormatOptionFloat("Outdoor_ViewLatitude", screen.g_outdoorViewLatitude);
  lines += FormatOptionFloat("Outdoor_ViewDistance", screen.g_outdoorViewDistance);
  lines += FormatOptionFloat("Indoor_ViewLatitude", screen.g_indoorViewLatitude);
  lines += FormatOptionFloat("Indoor_ViewDistance", screen.g_indoorViewDistance);
  lines += FormatOptionString("SkinName", SafeSkinName(GetContextHooks().currentSkinName()));
  lines += FormatOptionInt("ChannelCopID", o.m_channelCopId);
  lines += FormatOptionInt("Window_XPos", window.left);
  lines += FormatOptionInt("Window_YPos", window.top);
  lines += FormatOptionInt("Simplicity_SkillList", o.m_isSimpleSkillWnd);
  lines += FormatOptionInt("Show_SkillDescript", m_bShowSkillDescript);
  lines += FormatOptionInt("ChangeChatMode", o.m_bCanSetChatMode ? 1 : 0);
  lines += FormatOptionInt("LockMouse", m_bLockMouse);
  lines += FormatOptionInt("ShowBattleFieldIcon", m_bShowBattleFieldIcon);
  lines += FormatOptionInt("MouseExclusive", o.m_bMouseExclusive);
  lines += FormatOptionInt("ISFULLSCREENMODE", screen.g_isFullScreenMode);
  lines += FormatOptionInt("WIDTH", screen.g_screenWidth);
  lines += FormatOptionInt("HEIGHT", screen.g_screenHeight);
  // The size the window position belongs to: the current one.
  lines += FormatOptionInt("OLD_WIDTH", screen.g_screenWidth);
  lines += FormatOptionInt("OLD_HEIGHT", screen.g_screenHeight);
  lines += FormatOptionInt("BITPERPIXEL", screen.g_bitPerPixel);
  lines += FormatOptionInt("DEVICECNT", screen.g_deviceCount);
  lines += FormatOptionInt("MODECNT", screen.g_modeCount);
  lines += FormatOptionInt("SPRITEMODE", screen.g_spriteMode);
  lines += FormatOptionInt("TEXTUREMODE", screen.g_textureMode);
  lines += FormatOptionInt("bLockItemDropFromItemWnd", o.m_bLockItemDropFromItemWnd);
  lines += FormatOptionInt("bWarningPriceCheck", o.m_bSkipWarningPriceCheck == 0 ? 1 : 0);
  lines += FormatOptionInt("bSoundEffectInItemSellWnd", o.m_bMuteItemSellWndSound == 0 ? 1 : 0);
  lines += FormatOptionInt("bGuildMemberListSort", o.m_bGuildMemberListSort ? 1 : 0);
  lines += FormatOptionInt("bBlockPrivateTab", o.m_bBlockPrivateTab ? 1 : 0);
  lines += FormatOptionInt("bShowMenuIcon", o.m_bShowMenuIcon ? 1 : 0);
  lines += FormatOptionInt("bItemDefaultSort", o.m_bItemDefaultSort ? 1 : 0);
  lines += FormatOptionInt("bItemAscendingOrder", o.m_bItemAscendingOrder ? 1 : 0);
  lines += FormatOptionInt("bItemDescendingOrder", o.m_bItemDescendingOrder ? 1 : 0);
  lines += FormatOptionInt(GetMsgString(kMsgZoomOption), o.m_zoomOption);
  lines += FormatOptionInt(GetMsgString(kMsgEmblemFrameOption), o.m_emblemFrameOption);
  lines += FormatOptionInt("bExtendDamage", o.m_bExtendDamage);
  lines += FormatOptionInt("bShowMapName", o.m_bShowMapName);
  return lines;
}

void CClientContext::SaveOptions() {
  // The command script writes the file anew with its own part (c_SaveOptionScriptPart).
  CallLuaFunction(m_luaBridge.get(), "SaveToFileCmdOnOffValueEx", "d", 0);
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(DiskPathOf(kOptionFile), bytes)) return;
  const std::string kept = WithoutOptionLines(bytes);
  CFile file;
  if (!file.Open(kOptionFile, 0x1001)) return;
  const std::string lines = BuildOptionLines();
  file.Write(kept.data(), static_cast<uint32_t>(kept.size()));
  file.Write(lines.data(), static_cast<uint32_t>(lines.size()));
  file.Close();
}

bool RuntimeRules::WriteOptionScriptPart(const std::string& text) {
  CFile file;
  if (!file.Open(kOptionFile, 0x1001)) return false;
  const bool written = file.Write(text.data(), static_cast<uint32_t>(text.size()));
  file.Close();
  return written;
}
