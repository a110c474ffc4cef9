#pragma once
// One guild emblem sent to the web service: the form, with the picture as a file part, is posted on
// a worker thread, and the answer reaches the emblem manager on the main thread.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "contents/emblem/emblemrequest.h"

class CEmblemDataUploadAsyncWork : public CEmblemGuildWork {
 public:
  static constexpr const char* kPoolName = "Emblem_Upload";
  // The service answers with a short JSON text; a longer answer is not one.
  static constexpr size_t kMaxReplyBytes = 4096;

  using CEmblemGuildWork::CEmblemGuildWork;
  // The picture's bytes are the ones the guild window checked, so that what is posted is what was
  // checked; the path (CP949, "emblem\" and the name) gives the file name and the image type.
  void Init(std::string url, uint32_t aid, std::string authToken, std::string worldName, uint32_t gdid,
            std::string imagePath, std::vector<uint8_t> picture);
  bool Execute() override;
  void OnComplete() override;

  // The last three characters of the path, upper-cased ("emblem\a.bmp" gives "BMP"); a shorter
  // path gives itself upper-cased.
  static std::string ImageType(const std::string& imagePath);
  // The file part's content type, as the transport names a file it reads from disk: "image/gif"
  // for a GIF, "application/octet-stream" for anything else (a BMP too).
  static const char* ContentType(const std::string& imagePath);
  // The path's last part after a '\' or '/'.
  static std::string FileName(const std::string& imagePath);

  const std::string& GetResponse() const { return m_response; }

 private:
  std::string m_imagePath;
  std::vector<uint8_t> m_picture;
  std::string m_response;
};
