#include "contents/emblem/emblemdatamgr.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "contents/asyncworkmgr.h"
#include "contents/emblem/emblemdownloadwork.h"
#include "contents/serviceurls.h"
#include "contents/webjson.h"
#include "context/loginvalues.h"
#include "context/playerstate.h"
#include "context/windownotices.h"
#include "core/lebytes.h"
#include "core/lua/luabridge.h"
#include "data/msgstringtable.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "resources/gifres.h"
#include "ui/uimessagebox.h"
#include "ui/windowparts.h"

namespace {

constexpr int kHttpOk = 200;
constexpr size_t kVersionReportBytes = 10;

std::vector<uint8_t> EmblemPacket(uint16_t step, uint32_t guildId, uint32_t version, std::span<const uint8_t> data) {
  std::vector<uint8_t> packet(CEmblemDataMgr::kHeaderBytes + data.size());
  StoreLE16(packet.data(), kPacketGuildEmblemPiece);
  StoreLE16(packet.data() + 2, static_cast<uint16_t>(packet.size()));
  StoreLE16(packet.data() + 4, step);
  StoreLE32(packet.data() + 6, guildId);
  StoreLE32(packet.data() + 10, version);
  std::copy(data.begin(), data.end(), packet.begin() + CEmblemDataMgr::kHeaderBytes);
  return packet;
}

}  // namespace

void CEmblemDataMgr::LoadUrls(CLuaBridge* bridge) {
  serviceurls::Read(bridge, "EmblemDataUrl", "Upload", m_uploadUrl);
  serviceurls::Read(bridge, "EmblemDataUrl", "Download", m_downloadUrl);
}

void CEmblemDataMgr::RequestDownload(int32_t guildId, int32_t version) {
  CAsyncWorkMgr* work = InstanceCAsyncWorkMgr();
  const LoginContextValues* loginContextValues = ContextLogin();
  const PlayerState* playerState = ContextPlayer();
  if (!work || !loginContextValues) return;
  const LoginContextValues& login = (*loginContextValues);
  // The token is its 16 bytes as they came, whatever they hold.
  std::string token(reinterpret_cast<const char*>(login.webValue), sizeof login.webValue);
  const std::string world(login.serverName, strnlen(login.serverName, sizeof login.serverName));
  work->RequestEmblemDataDownload(m_downloadUrl, playerState->m_accountId, std::move(token), world,
                                  static_cast<uint32_t>(guildId), static_cast<uint32_t>(version));
}

bool CEmblemDataMgr::RequestUpload(int32_t guildId, std::string imagePath, std::vector<uint8_t> picture) {
  if (m_uploadBusy) return false;
  CAsyncWorkMgr* work = InstanceCAsyncWorkMgr();
  const LoginContextValues* loginContextValues = ContextLogin();
  const PlayerState* playerState = ContextPlayer();
  if (!work || !loginContextValues || !playerState) return false;
  const LoginContextValues& login = (*loginContextValues);
  std::string token(reinterpret_cast<const char*>(login.webValue), sizeof login.webValue);
  const std::string world(login.serverName, strnlen(login.serverName, sizeof login.serverName));
  if (!work->RequestEmblemDataUpload(m_uploadUrl, playerState->m_accountId, std::move(token), world,
                                     static_cast<uint32_t>(guildId), std::move(imagePath), std::move(picture))) {
    return false;
  }
  // Set here and cleared by every completion (a failed transfer and an unreadable answer too), so a
  // lost answer never keeps the master from trying again.
  m_uploadBusy = true;
  return true;
}

std::vector<uint8_t> CEmblemDataMgr::BuildVersionReport(uint32_t guildId, uint32_t version) {
  std::vector<uint8_t> packet(kVersionReportBytes);
  StoreLE16(packet.data(), kPacket0B46);
  StoreLE32(packet.data() + 2, guildId);
  StoreLE32(packet.data() + 6, version);
  return packet;
}

void CEmblemDataMgr::OnUploadComplete(const AsyncWorkResult& result, const std::string& response, uint32_t guildId) {
  m_uploadBusy = false;
  if (!result.success) return;
  Json::Value root;
  if (!webjson::ParseObject(response, root)) {
    plat::LogInfo("guild %u: the emblem service's upload answer is not a JSON object", guildId);
    return;
  }
  const int64_t type = webjson::Integer(root, "Type", 0);
  if (type == kUploadAccepted) {
    const int64_t version = webjson::Integer(root, "version", 0);
    // The packet's field is 32 bits wide: a version it cannot carry is not reported.
    if (version < 0 || version > static_cast<int64_t>(UINT32_MAX)) {
      plat::LogWarning("guild %u: emblem version %lld does not fit the report: not sent", guildId,
                       static_cast<long long>(version));
      return;
    }
    std::vector<uint8_t> packet = BuildVersionReport(guildId, static_cast<uint32_t>(version));
    if (CKesConnection* connection = InstanceCKesConnection()) {
      connection->SendPacket(static_cast<int>(packet.size()), packet.data());
    }
  } else if (type >= kUploadRetryFirst && type <= kUploadRetryLast) {
    ContextWindowNotices().ShowMessageBox(GetMsgString(kMsgTryAgainLater), UIMessageBox::kKoreanCaption,
                                          wndparts::kBoxWidth, wndparts::kBoxHeight);
  }
}

std::vector<std::vector<uint8_t>> CEmblemDataMgr::BuildEmblemPackets(std::span<const uint8_t> bytes, uint32_t guildId,
                                                                     uint32_t version) {
  std::vector<std::vector<uint8_t>> packets;
  packets.push_back(EmblemPacket(kStepBegin, guildId, version, {}));
  // The first piece takes what is left over, so that every later piece is whole.
  size_t offset = 0;
  size_t left = bytes.size();
  while (left > 0) {
    const size_t piece = left % kPieceBytes == 0 ? kPieceBytes : left % kPieceBytes;
    const size_t count = offset == 0 ? piece : kPieceBytes;
    packets.push_back(EmblemPacket(kStepData, guildId, version, bytes.subspan(offset, count)));
    offset += count;
    left -= count;
  }
  packets.push_back(EmblemPacket(kStepEnd, guildId, version, {}));
  return packets;
}

bool CEmblemDataMgr::IsEmblemPicture(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return false;
  CGifRes picture;
  // GIF data is read as GIF; anything else must be a BMP of the emblem's size.
  return picture.DecodeImage("_emblem.bmp", bytes.data(), static_cast<uint32_t>(bytes.size()), true);
}

void CEmblemDataMgr::OnDownloadComplete(const AsyncWorkResult& result, int32_t responseCode,
                                        const std::vector<uint8_t>& response, uint32_t guildId, uint32_t version) {
  if (!result.success || responseCode != kHttpOk) return;
  // What the service sends is stored and drawn: only a picture of the emblem's kind is taken.
  if (!IsEmblemPicture(response)) return;
  CKesConnection* connection = InstanceCKesConnection();
  if (!connection) return;
  const std::vector<std::vector<uint8_t>> packets = BuildEmblemPackets(response, guildId, version);
  // Each goes in front of the unread bytes, so they go in from the last to the first.
  for (auto it = packets.rbegin(); it != packets.rend(); ++it) {
    connection->PrependReceived(static_cast<int>(it->size()), it->data());
  }
}
