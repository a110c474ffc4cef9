#include "contents/emblem/emblemuploadwork.h"

#include <cctype>
#include <utility>

#include "contents/curlmgr.h"
#include "contents/emblem/emblemdatamgr.h"

namespace {

constexpr size_t kEmblemUploadTypeChars = 3;
constexpr const char* kEmblemUploadGifType = "image/gif";
constexpr const char* kEmblemUploadOtherType = "application/octet-stream";

}  // namespace

void CEmblemDataUploadAsyncWork::Init(std::string url, uint32_t aid, std::string authToken, std::string worldName,
                                      uint32_t gdid, std::string imagePath, std::vector<uint8_t> picture) {
  InitGuild(std::move(url), aid, std::move(authToken), std::move(worldName), gdid);
  m_imagePath = std::move(imagePath);
  m_picture = std::move(picture);
  m_response.clear();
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
  CCURLPostHander post(Url(), kMaxReplyBytes);
  AddGuildFields(post);
  post.AddFormField("ImgType", CCURLMgr::ToUTF8(ImageType(m_imagePath)));
  post.AddFormFile("Img", CCURLMgr::ToUTF8(FileName(m_imagePath)), m_picture, ContentType(m_imagePath));
  if (!Perform(post, __LINE__, __FILE__)) return false;
  // The answer is read as text whatever the HTTP status says.
  m_response = CCURLMgr::FromUTF8(post.GetResponseText());
  return false;
}

void CEmblemDataUploadAsyncWork::OnComplete() {
  if (CEmblemDataMgr* emblems = InstanceCEmblemDataMgr()) emblems->OnUploadComplete(m_result, m_response, m_gdid);
}
