// Every web work item is filled the same way: key 1 is the fill time in milliseconds and key 2 is
// 0 (so two items of one millisecond never run together), and the outcome starts unknown.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contents/accountlinkeduserdata/accountlinkeduserdatawork.h"
#include "contents/characterlinkeduserdata/characterlinkeduserdatawork.h"
#include "contents/emblem/emblemdownloadwork.h"
#include "contents/emblem/emblemuploadwork.h"
#include "contents/twitter/twittersendwork.h"
#include "platform/clock.h"

namespace {

struct InitCase {
  const char* kind;
  std::function<std::unique_ptr<NAsyncWork>(const std::string&)> make;
  std::function<void(NAsyncWork&)> init;
  std::function<const AsyncWorkResult&(const NAsyncWork&)> result;
  // What an item that did not go through says: a load keeps its unknown outcome.
  const char* failText;
};

template <class Work, class... Args>
InitCase Kind(const char* failText, Args... args) {
  return {Work::kPoolName,
          [](const std::string& kind) -> std::unique_ptr<NAsyncWork> { return std::make_unique<Work>(kind); },
          [=](NAsyncWork& work) { static_cast<Work&>(work).Init(args...); },
          [](const NAsyncWork& work) -> const AsyncWorkResult& { return static_cast<const Work&>(work).GetResult(); },
          failText};
}

class AsyncWorkInit : public ::testing::TestWithParam<InitCase> {
 protected:
  void SetUp() override { plat::SetClock(&clock); }
  void TearDown() override { plat::SetClock(nullptr); }
  plat::FakeClock clock{41000};
};

TEST_P(AsyncWorkInit, KeysTheItemByTheClockAndStartsUnknown) {
  const std::unique_ptr<NAsyncWork> work = GetParam().make(GetParam().kind);
  ASSERT_TRUE(work);
  work->SetKey(9, 9);
  GetParam().init(*work);
  EXPECT_EQ(work->GetKey(), (NAsyncWorkKey{41000, 0}));
  EXPECT_EQ(GetParam().result(*work).text, "unknwon");
  EXPECT_FALSE(GetParam().result(*work).success);
  // An address the transport refuses ends the item without success; refilled a millisecond later
  // it has the new time and an unknown outcome again.
  EXPECT_FALSE(work->Execute());
  EXPECT_EQ(GetParam().result(*work).text, GetParam().failText);
  EXPECT_FALSE(GetParam().result(*work).success);
  clock.Advance(1);
  GetParam().init(*work);
  EXPECT_EQ(work->GetKey(), (NAsyncWorkKey{41001, 0}));
  EXPECT_EQ(GetParam().result(*work).text, "unknwon");
  EXPECT_FALSE(GetParam().result(*work).success);
}

const std::string kRefused = "ftp://h/e";

INSTANTIATE_TEST_SUITE_P(
    Kinds, AsyncWorkInit,
    ::testing::Values(Kind<CAccountLinkedUserDataLoadAsyncWork>("unknwon", 1u, std::string("Kes"), kRefused),
                      Kind<CAccountLinkedUserDataSaveAsyncWork>("fail", 1u, std::string("Kes"), kRefused,
                                                                std::string("token"), std::string("{}")),
                      Kind<CCharacterLinkedUserDataLoadAsyncWork>("unknwon", 1u, 2u, std::string("Kes"), kRefused,
                                                                  std::string("token")),
                      Kind<CCharacterLinkedUserDataSaveAsyncWork>("fail", 1u, 2u, std::string("Kes"), kRefused,
                                                                  std::string("token"), std::string("{}")),
                      Kind<CEmblemDataDownloadAsyncWork>("fail", kRefused, 1u, std::string("token"), std::string("Kes"),
                                                         7u, 3u),
                      Kind<CEmblemDataUploadAsyncWork>("fail", kRefused, 1u, std::string("token"), std::string("Kes"),
                                                       7u, std::string("emblem\\a.bmp"), std::vector<uint8_t>{1, 2}),
                      Kind<CTwitterDataSendAsyncWork>("fail", kRefused, 1u, std::string("text"),
                                                      std::string("missing.jpg"), std::string("token"))),
    [](const ::testing::TestParamInfo<InitCase>& info) {
      std::string name = info.param.kind;
      std::erase(name, '_');
      return name;
    });

}  // namespace
