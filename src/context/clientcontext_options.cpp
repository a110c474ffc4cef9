// The options store: the saved options come out of the data scripts (the option file ran as Lua
// at start-up and filled "OptionInfoList"), and go back into "SaveData\OptionInfo.lua" at exit as
// the command script's part followed by one line per option.
#include <charconv>
#include <string_view>
#include <vector>

#include "3dlib/renderoptions.h"
#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/optionoperations.h"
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

void LoadOptions(CClientContext& context) {
  CallLuaFunction(context.m_luaBridge.get(), "SetCmdOnOffList", "");
  ScreenStateData& screen = ScreenState;
  screen.g_trilinearFilter = context.GetOptionValue("Trilinear", 0);
  const int32_t effectVolume = context.GetOptionValue("Effect_Volume", 100);
  const int32_t bgmVolume = context.GetOptionValue("Bgm_Volume", 100);
  if (CSoundMgr* sound = InstanceCSoundMgr()) {
    sound->SetStreamVolume(bgmVolume);
    sound->SetMusicVolume(sound->GetStreamVolume());
    sound->SetSoundVolume(effectVolume);
    sound->Set3dSoundVolume(effectVolume);
  }
  context.m_isShowWhisperWnd = context.GetOptionValue("AutoOpen1to1Window", 1);
  context.m_isShowWhisperWnd_Friend = context.GetOptionValue("AutoOpen1to1Window_Friend", 1);
  context.m_isPlayWhisperOpenSound = context.GetOptionValue("PlaySound_Open1to1Window", 1);
  context.m_options.m_isSimpleSkillWnd = context.GetOptionValue("Simplicity_SkillList", 0);
  context.m_bShowSkillDescript = context.GetOptionValue("Show_SkillDescript", 0);
  context.m_options.m_bCanSetChatMode = context.GetOptionValue("ChangeChatMode", 1) != 0;
  context.m_bLockMouse = context.GetOptionValue("LockMouse", 0) != 0;
  context.m_options.m_channelCopId = context.GetOptionValue("ChannelCopID", 0);
  screen.g_outdoorViewLatitude = context.GetOptionValueLong("Outdoor_ViewLatitude", -45.0f);
  screen.g_outdoorViewDistance = context.GetOptionValueLong("Outdoor_ViewDistance", 300.0f);
  screen.g_indoorViewLatitude = Clamped(context.GetOptionValueLong("Indoor_ViewLatitude", -45.0f), -55.0f, -35.0f);
  screen.g_indoorViewDistance = Clamped(context.GetOptionValueLong("Indoor_ViewDistance", 300.0f),
                                        ScreenStateData::kMinViewDistance, ScreenStateData::kMaxIndoorViewDistance);
  context.m_options.m_zoomOption = context.GetOptionValue(GetMsgString(kMsgZoomOption), 0);
  screen.g_maxOutdoorViewDistance = context.m_options.m_zoomOption != 0 ? ScreenStateData::kZoomedOutdoorViewDistance
                                                                        : ScreenStateData::kMaxOutdoorViewDistance;
  screen.g_outdoorViewLatitude = Clamped(screen.g_outdoorViewLatitude, -65.0f, -25.0f);
  screen.g_outdoorViewDistance =
      Clamped(screen.g_outdoorViewDistance, ScreenStateData::kMinViewDistance, screen.g_maxOutdoorViewDistance);
  GetContextHooks().rememberSkinName(context.GetOptionValueString("SkinName", kBasicSkinName));
  context.m_isMonsterSnap = context.m_monsterSnapOn_NoSkill != 0 ? 1 : 0;
  context.m_bShowBattleFieldIcon = context.GetOptionValue("ShowBattleFieldIcon", 1) != 0;
  context.m_options.m_bMouseExclusive = context.GetOptionValue("MouseExclusive", 1) != 0;
  screen.g_isFullScreenMode = context.GetOptionValue("ISFULLSCREENMODE", 0);
  screen.g_screenWidth = context.GetOptionValue("WIDTH", 1024);
  screen.g_screenHeight = context.GetOptionValue("HEIGHT", 768);
  screen.g_oldScreenWidth = context.GetOptionValue("OLD_WIDTH", 0);
  screen.g_oldScreenHeight = context.GetOptionValue("OLD_HEIGHT", 0);
  if (static_cast<uint32_t>(screen.g_screenHeight) < 664) {
    screen.g_screenWidth = 1024;
    screen.g_screenHeight = 768;
  }
  screen.g_clientWidth = screen.g_screenWidth;
  screen.g_clientHeight = screen.g_screenHeight;
  screen.g_bitPerPixel = context.GetOptionValue("BITPERPIXEL", 16);
  screen.g_deviceCount = context.GetOptionValue("DEVICECNT", 0);
  screen.g_modeCount = context.GetOptionValue("MODECNT", 0);
  screen.g_spriteMode = context.GetOptionValue("SPRITEMODE", 2);
  if (screen.g_spriteMode == 0) {
    RenderOptions.g_halveSpriteWidth = 1;
    RenderOptions.g_halveSpriteHeight = 1;
  } else if (screen.g_spriteMode == 1) {
    RenderOptions.g_halveSpriteHeight = 1;
  } else {
    RenderOptions.g_halveSpriteWidth = 0;
    RenderOptions.g_halveSpriteHeight = 0;
  }
  screen.g_textureMode = context.GetOptionValue("TEXTUREMODE", 2);
  RenderOptions.TextureDetailDivisor = screen.g_textureMode == 0 ? 4 : screen.g_textureMode == 1 ? 2 : 1;
  context.m_options.m_bLockItemDropFromItemWnd = context.GetOptionValue("bLockItemDropFromItemWnd", 0) != 0;
  context.m_options.m_bSkipWarningPriceCheck = context.GetOptionValue("bWarningPriceCheck", 0) == 0;
  context.m_options.m_bMuteItemSellWndSound = context.GetOptionValue("bSoundEffectInItemSellWnd", 0) == 0;
  context.m_options.m_bGuildMemberListSort = context.GetOptionValue("bGuildMemberListSort", 1) != 0;
  context.m_options.m_bBlockPrivateTab = context.GetOptionValue("bBlockPrivateTab", 0) != 0;
  context.m_options.m_bItemDefaultSort = context.GetOptionValue("bItemDefaultSort", 0) != 0;
  context.m_options.m_bItemAscendingOrder = context.GetOptionValue("bItemAscendingOrder", 0) != 0;
  context.m_options.m_bItemDescendingOrder = context.GetOptionValue("bItemDescendingOrder", 0) != 0;
  context.m_options.m_bShowMenuIcon = context.GetOptionValue("bShowMenuIcon", 1) != 0;
  context.m_options.m_emblemFrameOption = context.GetOptionValue(GetMsgString(kMsgEmblemFrameOption), 0);
  context.m_options.m_bExtendDamage = context.GetOptionValue("bExtendDamage", 1);
  context.m_options.m_bShowMapName = context.GetOptionValue("bShowMapName", 1);
}

std::string BuildOptionLines(const CClientContext& context) {
  const ScreenStateData& screen = ScreenState;
  CSoundMgr* sound = InstanceCSoundMgr();
  RECT window{};
  if (ShellState.MainWindow) window = plat::Window().GetWindowRect(ShellState.MainWindow);
  const OptionValues& o = context.m_options;
  std::string lines;
  lines += CClientContext::FormatOptionInt("Trilinear", screen.g_trilinearFilter);
  lines += CClientContext::FormatOptionInt("Bgm_Volume", sound ? sound->GetMusicVolume() : 100);
  lines += CClientContext::FormatOptionInt("Effect_Volume", sound ? sound->GetSoundVolume() : 100);
  lines += CClientContext::FormatOptionInt("AutoOpen1to1Window", context.m_isShowWhisperWnd);
  lines += CClientContext::FormatOptionInt("AutoOpen1to1Window_Friend", context.m_isShowWhisperWnd_Friend);
  lines += CClientContext::FormatOptionInt("PlaySound_Open1to1Window", context.m_isPlayWhisperOpenSound);
  lines += CClientContext::FormatOptionFloat("Outdoor_ViewLatitude", screen.g_outdoorViewLatitude);
  lines += CClientContext::FormatOptionFloat("Outdoor_ViewDistance", screen.g_outdoorViewDistance);
  lines += CClientContext::FormatOptionFloat("Indoor_ViewLatitude", screen.g_indoorViewLatitude);
  lines += CClientContext::FormatOptionFloat("Indoor_ViewDistance", screen.g_indoorViewDistance);
  lines += CClientContext::FormatOptionString("SkinName", SafeSkinName(GetContextHooks().currentSkinName()));
  lines += CClientContext::FormatOptionInt("ChannelCopID", o.m_channelCopId);
  lines += CClientContext::FormatOptionInt("Window_XPos", window.left);
  lines += CClientContext::FormatOptionInt("Window_YPos", window.top);
  lines += CClientContext::FormatOptionInt("Simplicity_SkillList", o.m_isSimpleSkillWnd);
  lines += CClientContext::FormatOptionInt("Show_SkillDescript", context.m_bShowSkillDescript);
  lines += CClientContext::FormatOptionInt("ChangeChatMode", o.m_bCanSetChatMode ? 1 : 0);
  lines += CClientContext::FormatOptionInt("LockMouse", context.m_bLockMouse);
  lines += CClientContext::FormatOptionInt("ShowBattleFieldIcon", context.m_bShowBattleFieldIcon);
  lines += CClientContext::FormatOptionInt("MouseExclusive", o.m_bMouseExclusive);
  lines += CClientContext::FormatOptionInt("ISFULLSCREENMODE", screen.g_isFullScreenMode);
  lines += CClientContext::FormatOptionInt("WIDTH", screen.g_screenWidth);
  lines += CClientContext::FormatOptionInt("HEIGHT", screen.g_screenHeight);
  // The size the window position belongs to: the current one.
  lines += CClientContext::FormatOptionInt("OLD_WIDTH", screen.g_screenWidth);
  lines += CClientContext::FormatOptionInt("OLD_HEIGHT", screen.g_screenHeight);
  lines += CClientContext::FormatOptionInt("BITPERPIXEL", screen.g_bitPerPixel);
  lines += CClientContext::FormatOptionInt("DEVICECNT", screen.g_deviceCount);
  lines += CClientContext::FormatOptionInt("MODECNT", screen.g_modeCount);
  lines += CClientContext::FormatOptionInt("SPRITEMODE", screen.g_spriteMode);
  lines += CClientContext::FormatOptionInt("TEXTUREMODE", screen.g_textureMode);
  lines += CClientContext::FormatOptionInt("bLockItemDropFromItemWnd", o.m_bLockItemDropFromItemWnd);
  lines += CClientContext::FormatOptionInt("bWarningPriceCheck", o.m_bSkipWarningPriceCheck == 0 ? 1 : 0);
  lines += CClientContext::FormatOptionInt("bSoundEffectInItemSellWnd", o.m_bMuteItemSellWndSound == 0 ? 1 : 0);
  lines += CClientContext::FormatOptionInt("bGuildMemberListSort", o.m_bGuildMemberListSort ? 1 : 0);
  lines += CClientContext::FormatOptionInt("bBlockPrivateTab", o.m_bBlockPrivateTab ? 1 : 0);
  lines += CClientContext::FormatOptionInt("bShowMenuIcon", o.m_bShowMenuIcon ? 1 : 0);
  lines += CClientContext::FormatOptionInt("bItemDefaultSort", o.m_bItemDefaultSort ? 1 : 0);
  lines += CClientContext::FormatOptionInt("bItemAscendingOrder", o.m_bItemAscendingOrder ? 1 : 0);
  lines += CClientContext::FormatOptionInt("bItemDescendingOrder", o.m_bItemDescendingOrder ? 1 : 0);
  lines += CClientContext::FormatOptionInt(GetMsgString(kMsgZoomOption), o.m_zoomOption);
  lines += CClientContext::FormatOptionInt(GetMsgString(kMsgEmblemFrameOption), o.m_emblemFrameOption);
  lines += CClientContext::FormatOptionInt("bExtendDamage", o.m_bExtendDamage);
  lines += CClientContext::FormatOptionInt("bShowMapName", o.m_bShowMapName);
  return lines;
}

void SaveOptions(CClientContext& context) {
  // The command script writes the file anew with its own part (c_SaveOptionScriptPart).
  CallLuaFunction(context.m_luaBridge.get(), "SaveToFileCmdOnOffValueEx", "d", 0);
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(DiskPathOf(kOptionFile), bytes)) return;
  const std::string kept = WithoutOptionLines(bytes);
  CFile file;
  if (!file.Open(kOptionFile, 0x1001)) return;
  const std::string lines = BuildOptionLines(context);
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
