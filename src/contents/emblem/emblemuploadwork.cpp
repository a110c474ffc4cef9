#include "contents/emblem/emblemuploadwork.h"

#include <cctype>
#include <utility>

#include "contents/emblem/emblemdatamgr.h"
#include "contents/emblem/emblemrequest.h"
#include "platform/clock.h"

namespace {

constexpr size_t kEmblemUploadTypeChars = 3;
constexpr const char* kEmblemUploadGifType = "image/gif";
constexpr const char* kEmblemUploadOtherType = "application/octet-stream";

}  // namespace

void CEmblemDataUploadAsyncWork::Init(std::string url, uint32_t aid, std::string authToken, std::string worldName,
                                      uint32_t gdid, std::string imagePath, std::vector<uint8_t> picture) {
  SetKey(timeGetTime(), 0);
  m_url = std::move(url);
  m_aid = aid;
  m_authToken = std::move(authToken);
  m_worldName = std::move(worldName);
  m_gdid = gdid;
  m_imagePath = std::move(imagePath);
  m_picture = std::move(picture);
  m_response.clear();
  m_result = AsyncWorkResult();
}

std::string CEmblemDataUploadAsyncWork::ImageType(const std::string& imagePath) {
  std::string type = imagePath.size() > kEmblemUploadTypeChars
                         ? imagePath.substr(imagePath.size() - kEmblemUploadTypeChars)
                         : imagePath;
  for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return type;
}

const char* CEmblemDataUploadAsyncWork::ContentType(const std::string& imagePath) {
  return ImageType(imagePath) == "GIF" ? kEmblemUploadGifType : kEmblemUploadOtherType;
}

std::string CEmblemDataUploadAsyncWork::FileName(const std::string& imagePath) {
  const size_t cut = imagePath.find_last_of("\\/");
  return cut == std::string::npos ? imagePath : imagePath.substr(cut + 1);
}

bool CEmblemDataUploadAsyncWork::Execute() {
  CCURLPostHander post(m_url, kMaxReplyBytes);
  AddEmblemGuildFields(post, m_aid, m_authToken, m_worldName, m_gdid);
  post.AddFormField("ImgType", CCURLMgr::ToUTF8(ImageType(m_imagePath)));
  post.AddFormFile("Img", CCURLMgr::ToUTF8(FileName(m_imagePath)), m_picture, ContentType(m_imagePath));
  const int code = post.Perform();
  m_result.line = __LINE__;
  m_result.file = __FILE__;
  if (code != CCURLPostHander::kOk) {
    m_result.text = "fail";
    m_result.success = false;
    return false;
  }
  // The answer is read as text whatever the HTTP status says.
  m_response = CCURLMgr::FromUTF8(post.GetResponseText());
  m_result.text = "good";
  m_result.success = true;
  return false;
}

void CEmblemDataUploadAsyncWork::OnComplete() {
  if (CEmblemDataMgr* emblems = InstanceCEmblemDataMgr()) emblems->OnUploadComplete(m_result, m_response, m_gdid);
}
