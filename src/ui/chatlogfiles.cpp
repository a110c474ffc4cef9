#include "ui/chatlogfiles.h"

#include <cstdint>
#include <cstdio>

#include "core/file/confinedname.h"
#include "core/file/diskpath.h"
#include "core/file/safefilename.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "ui/uiwindows.h"

namespace {

constexpr size_t kChatLogPathBufferBytes = 2048;
constexpr int kLastChatLogNumber = 99999;
constexpr uint32_t kChatLogSavedColor = 0x00FF00;
constexpr const char* kChatLogFolderName = "/Chat";
constexpr const char* kWhisperLogFolderName = "/Whisper";
constexpr const char* kChatTabLogPrefix = "Chat_";
constexpr const char* kChatLogExtension = ".txt";

bool HasControlByte(const std::string& text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

// The file name of try n (0 is the plain name).
std::string ChatLogFileName(ChatLogKind kind, const std::string& stem, int n) {
  char number[16] = "";
  if (n > 0) std::snprintf(number, sizeof(number), kind == ChatLogKind::kChatTab ? "_%03d" : "%03d", n);
  return (kind == ChatLogKind::kChatTab ? kChatTabLogPrefix : "") + stem + number + kChatLogExtension;
}

// The disk path of one file of the folder, or empty when the name would be anything else or the
// path outgrows its buffer.
std::string ChatLogDiskPath(const std::string& folder, const std::string& fileName) {
  const std::string name = DiskNameOf(fileName);
  if (name.empty() || name.find('/') != std::string::npos || !IsConfinedName(name)) return {};
  const std::string path = folder + "/" + name;
  return path.size() < kChatLogPathBufferBytes ? path : std::string();
}

}  // namespace

std::string ChatLogStem(ChatLogKind kind, const std::string& name) {
  if (kind != ChatLogKind::kChatRoom && HasControlByte(name)) return {};
  std::string stem = name;
  MakeSafeFileName(stem);
  for (char& c : stem) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = '_';
  }
  if (kind != ChatLogKind::kChatRoom && !IsPlainFileName(stem)) return {};
  return stem;
}

std::string ChatLogPathIn(const std::string& folder, const std::string& name, ChatLogKind kind) {
  const std::string stem = ChatLogStem(kind, name);
  if (stem.empty()) return {};
  for (int n = 0; n <= kLastChatLogNumber; ++n) {
    const std::string path = ChatLogDiskPath(folder, ChatLogFileName(kind, stem, n));
    if (path.empty()) return {};
    if (!plat::PathExists(path)) return path;
  }
  return {};
}

namespace {

std::string LogFolderBelowStart(const char* name) {
  const std::string start =
      ShellState.CurrentDirectory.empty() ? plat::CurrentDirectory() : ShellState.CurrentDirectory;
  const std::string folder = start + name;
  if (!plat::IsDirectory(folder) && !plat::CreateDirectory(folder)) return {};
  return folder;
}

}  // namespace

std::string ChatLogFolder() { return LogFolderBelowStart(kChatLogFolderName); }

std::string WhisperLogFolder() { return LogFolderBelowStart(kWhisperLogFolderName); }

std::string WriteChatLog(const std::string& folder, ChatLogKind kind, const std::string& name,
                         const std::vector<std::string>& rows, plat::NewFileAccess access) {
  const std::string stem = ChatLogStem(kind, name);
  if (stem.empty()) {
    if (!name.empty()) plat::LogWarning("chat log: a name that makes no file name is not saved");
    return {};
  }
  std::string bytes;
  for (const std::string& row : rows) bytes += row + "\r\n";
  // The free name is taken by creating it: a file or link made between a look and the write is
  // never written through.
  for (int n = 0; n <= kLastChatLogNumber; ++n) {
    const std::string path = ChatLogDiskPath(folder, ChatLogFileName(kind, stem, n));
    if (path.empty()) return {};
    const plat::NewFileResult made = plat::CreateNewFile(path, bytes.data(), bytes.size(), access);
    if (made == plat::NewFileResult::kCreated) return path;
    if (made == plat::NewFileResult::kFailed) return {};
  }
  return {};
}

void AnnounceSavedChatLog(const std::string& path) {
  UIWindows* manager = InstanceUIWindows();
  if (!manager) return;
  manager->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  const std::string line = plat::Utf8ToCp949(path) + " is Saved.";
  manager->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(line.c_str()), kChatLogSavedColor, 0, 0);
}
