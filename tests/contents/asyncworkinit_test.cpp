// Every web work item is filled the same way: key 1 is the fill time in milliseconds and key 2 is
// 0 (so two items of one millisecond never run together), and the outcome starts unknown.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contents/emblem/emblemdownloadwork.h"
#include "contents/emblem/emblemuploadwork.h"
#include "contents/twitter/twittersendwork.h"
#include "platform/clock.h"

namespace {

struct InitCase {
  const char* kind;
  std::function<void(NAsyncWork&)> init;
  std::function<const AsyncWorkResult&(const NAsyncWork&)> result;
};

template <class Work, class... Args>
InitCase Kind(const char* kind, Args... args) {
  return {kind, [=](NAsyncWork& work) { static_cast<Work&>(work).Init(args...); },
          [](const NAsyncWork& work) -> const AsyncWorkResult& { return static_cast<const Work&>(work).GetResult(); }};
}

class AsyncWorkInit : public ::testing::TestWithParam<InitCase> {
 protected:
  void SetUp() override { plat::SetClock(&clock); }
  void TearDown() override { plat::SetClock(nullptr); }
  plat::FakeClock clock{41000};
};

TEST_P(AsyncWorkInit, KeysTheItemByTheClockAndStartsUnknown) {
  std::unique_ptr<NAsyncWork> work;
  const std::string kind = GetParam().kind;
  if (kind == CEmblemDataDownloadAsyncWork::kPoolName) work = std::make_unique<CEmblemDataDownloadAsyncWork>(kind);
  if (kind == CEmblemDataUploadAsyncWork::kPoolName) work = std::make_unique<CEmblemDataUploadAsyncWork>(kind);
  if (kind == CTwitterDataSendAsyncWork::kPoolName) work = std::make_unique<CTwitterDataSendAsyncWork>(kind);
  ASSERT_TRUE(work);
  work->SetKey(9, 9);
  GetParam().init(*work);
  EXPECT_EQ(work->GetKey(), (NAsyncWorkKey{41000, 0}));
  EXPECT_EQ(GetParam().result(*work).text, "unknwon");
  EXPECT_FALSE(GetParam().result(*work).success);
  // An address the transport refuses ends the item with a failure; refilled a millisecond later
  // it has the new time and an unknown outcome again.
  EXPECT_FALSE(work->Execute());
  EXPECT_EQ(GetParam().result(*work).text, "fail");
  clock.Advance(1);
  GetParam().init(*work);
  EXPECT_EQ(work->GetKey(), (NAsyncWorkKey{41001, 0}));
  EXPECT_EQ(GetParam().result(*work).text, "unknwon");
  EXPECT_FALSE(GetParam().result(*work).success);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AsyncWorkInit,
    ::testing::Values(Kind<CEmblemDataDownloadAsyncWork>("Emblem_Download", std::string("ftp://h/e"), 1u,
                                                         std::string("token"), std::string("Kes"), 7u, 3u),
                      Kind<CEmblemDataUploadAsyncWork>("Emblem_Upload", std::string("ftp://h/e"), 1u,
                                                       std::string("token"), std::string("Kes"), 7u,
                                                       std::string("emblem\\a.bmp"), std::vector<uint8_t>{1, 2}),
                      Kind<CTwitterDataSendAsyncWork>("TwitterData_Send", std::string("ftp://h/e"), 1u,
                                                      std::string("text"), std::string("missing.jpg"),
                                                      std::string("token"))),
    [](const ::testing::TestParamInfo<InitCase>& info) {
      std::string name = info.param.kind;
      std::erase(name, '_');
      return name;
    });

}  // namespace
