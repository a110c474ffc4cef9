#pragma once
// Guild emblems from the web service. A download posts a work item; its answer, when the service
// said 200 and the bytes are a 24 x 24 BMP or GIF picture, is handed to the packet dispatcher as
// the emblem-data packets (begin, data pieces, end) in front of everything received, so it is
// assembled and stored exactly like an emblem the game server sends. The addresses come from the
// data scripts; the transport fetches only http and https addresses.
// An upload posts the guild master's picture; while one runs no other is taken. The service's JSON
// answer either reports the new emblem version to the game server (0x0B46) or asks the player to
// try again later (message 3586).
// Emblem and memo file names made from what a server sends are to pass the confinement rule of
// core/file/confinedname.h (AcceptConfinedName) before any file is opened.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/syslib/singleton.h"

class CLuaBridge;
struct AsyncWorkResult;

class CEmblemDataMgr : public CSingleton<CEmblemDataMgr> {
 public:
  // The most emblem bytes one data packet carries, and the length of a packet without data.
  static constexpr size_t kPieceBytes = 1010;
  static constexpr size_t kHeaderBytes = 14;
  static constexpr uint16_t kStepBegin = 0;
  static constexpr uint16_t kStepData = 1;
  static constexpr uint16_t kStepEnd = 2;
  // The upload answer's kinds: accepted, and the three refusals that ask to try again later.
  static constexpr int kUploadAccepted = 1;
  static constexpr int kUploadRetryFirst = 2;
  static constexpr int kUploadRetryLast = 4;
  static constexpr int kMsgTryAgainLater = 3586;

  // Reads the upload and download addresses of the script table "EmblemDataUrl"; an address whose
  // call fails keeps its previous value.
  void LoadUrls(CLuaBridge* bridge);
  // Posts one download of that guild's emblem with the account, token and world of the context.
  void RequestDownload(int32_t guildId, int32_t version);
  void OnDownloadComplete(const AsyncWorkResult& result, int32_t responseCode, const std::vector<uint8_t>& response,
                          uint32_t guildId, uint32_t version);

  // Posts the picture (already checked by the caller) as guild guildId's new emblem, with the
  // account, token and world of the context; imagePath ("emblem\" and the file name) names the file
  // part and the image type. False, and nothing posted, while an upload is still running or when
  // no work item could be taken.
  bool RequestUpload(int32_t guildId, std::string imagePath, std::vector<uint8_t> picture);
  // The answer of an upload: every completion ends the running upload, whatever it carried.
  void OnUploadComplete(const AsyncWorkResult& result, const std::string& response, uint32_t guildId);
  bool IsUploadBusy() const { return m_uploadBusy; }
  // The version report packet 0x0B46.
  static std::vector<uint8_t> BuildVersionReport(uint32_t guildId, uint32_t version);

  // The emblem-data packets of a picture, in the order the dispatcher must read them.
  static std::vector<std::vector<uint8_t>> BuildEmblemPackets(std::span<const uint8_t> bytes, uint32_t guildId,
                                                              uint32_t version);
  // Whether the bytes are an emblem picture: a 24 x 24 BMP or GIF.
  static bool IsEmblemPicture(std::span<const uint8_t> bytes);

  const std::string& GetUploadUrl() const { return m_uploadUrl; }
  const std::string& GetDownloadUrl() const { return m_downloadUrl; }
  void SetDownloadUrl(std::string url) { m_downloadUrl = std::move(url); }
  void SetUploadUrl(std::string url) { m_uploadUrl = std::move(url); }

 private:
  std::string m_uploadUrl;
  std::string m_downloadUrl;
  bool m_uploadBusy = false;
};

inline CEmblemDataMgr* InstanceCEmblemDataMgr() { return CEmblemDataMgr::GetInstance(); }
