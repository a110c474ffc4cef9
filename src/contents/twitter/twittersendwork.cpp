#include "contents/twitter/twittersendwork.h"

#include <utility>
#include <vector>

#include "contents/curlmgr.h"
#include "contents/curlposthander.h"
#include "contents/twitter/twitterdatamgr.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace {

constexpr const char* kSnsImageType = "image/jpeg";

std::string LastPathPart(const std::string& path) {
  const size_t cut = path.find_last_of("\\/");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

void CTwitterDataSendAsyncWork::Init(std::string url, uint32_t aid, std::string text, std::string imagePath,
                                     std::string authToken) {
  SetKey(timeGetTime(), 0);
  m_url = std::move(url);
  m_aid = aid;
  m_text = std::move(text);
  m_imagePath = std::move(imagePath);
  m_authToken = std::move(authToken);
  m_responseCode = 0;
  m_result = AsyncWorkResult();
}

bool CTwitterDataSendAsyncWork::Execute() {
  m_result.line = __LINE__;
  m_result.file = __FILE__;
  std::vector<uint8_t> picture;
  // The picture is read here, once, and those bytes are what is sent.
  if (!plat::ReadWholeFile(m_imagePath, picture) || picture.empty() || picture.size() > kMaxImageBytes) {
    m_result.text = "fail";
    m_result.success = false;
    return false;
  }
  // The service reads the parts in this order, the picture first.
  CCURLPostHander post(m_url, kMaxReplyBytes);
  post.AddFormFile("image", LastPathPart(m_imagePath), std::move(picture), kSnsImageType);
  post.AddFormField("tweet", CCURLMgr::ToUTF8(m_text));
  post.AddFormField("AID", std::to_string(m_aid));
  post.AddFormField("AuthToken", m_authToken);
  post.AddFormField("submit", "submit");
  const int code = post.Perform();
  m_responseCode = post.GetResponseCode();
  m_result.text = code == CCURLPostHander::kOk ? "success" : "fail";
  m_result.success = code == CCURLPostHander::kOk;
  return false;
}

void CTwitterDataSendAsyncWork::OnComplete() {
  if (CTwitterDataMgr* posts = InstanceCTwitterDataMgr()) posts->OnSendComplete(m_result, m_responseCode);
}
