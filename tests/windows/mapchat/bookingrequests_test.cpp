// The party booking's requests, byte by byte, and their way out through the dialogs' packet sink.
#include "windows/mapchat/bookingrequests.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "network/packetlengthtable.h"
#include "windows/character/dialogparts.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(BookingRequests, RegisterCarriesLevelPlaceAndSixSlots) {
  const Bytes packet = bookingrequests::RegisterPacket(45, 0x0204, {5, 12, 63, -1, -1, -1});
  const Bytes expected = {0x02, 0x08, 45, 0, 0x04, 0x02, 5, 0, 12, 0, 63, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(packet, expected);
}

TEST(BookingRequests, SearchCarriesTheLastIndexAndAPageOfTen) {
  const Bytes packet = bookingrequests::SearchPacket(0, 0, -1, 0x01020304);
  const Bytes expected = {0x04, 0x08, 0, 0, 0, 0, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 10, 0};
  EXPECT_EQ(packet, expected);
}

TEST(BookingRequests, DeleteIsItsIdAlone) { EXPECT_EQ(bookingrequests::DeletePacket(), (Bytes{0x06, 0x08})); }

struct UpdateJobsCase {
  const char* name;
  std::map<int32_t, uint8_t> booked;
  Bytes expected;
};

class BookingUpdateJobs : public testing::TestWithParam<UpdateJobsCase> {};

TEST_P(BookingUpdateJobs, OneSlotPerBookedJobInKeyOrder) {
  EXPECT_EQ(bookingrequests::UpdateJobsPacket(GetParam().booked), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sets, BookingUpdateJobs,
                         testing::Values(UpdateJobsCase{"SecondUnchecked",
                                                        {{7, 1}, {9, 0}, {30, 1}},
                                                        {0x08, 0x08, 7, 0, 0xFF, 0xFF, 30, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                                                         0xFF, 0xFF}},
                                         UpdateJobsCase{"Empty",
                                                        {},
                                                        {0x08, 0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                         0xFF, 0xFF, 0xFF, 0xFF}},
                                         UpdateJobsCase{"MoreThanSixKeepTheFirstSix",
                                                        {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}},
                                                        {0x08, 0x08, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0}}),
                         [](const testing::TestParamInfo<UpdateJobsCase>& info) { return info.param.name; });

TEST(BookingRequests, EachPacketHasItsListedLength) {
  const std::vector<Bytes> packets = {bookingrequests::RegisterPacket(1, 0, {-1, -1, -1, -1, -1, -1}),
                                      bookingrequests::SearchPacket(1, 0, -1, 0), bookingrequests::DeletePacket(),
                                      bookingrequests::UpdateJobsPacket({})};
  for (const Bytes& packet : packets) {
    const uint16_t id = static_cast<uint16_t>(packet[0] | packet[1] << 8);
    const std::pair<int, int> listed = CPacketLengthTable().Lookup(id);
    EXPECT_EQ(listed.first, CPacketLengthTable::kFixed) << std::hex << id;
    EXPECT_EQ(static_cast<int>(packet.size()), listed.second) << std::hex << id;
  }
}

TEST(BookingRequests, SendingGoesThroughTheDialogsSink) {
  std::vector<Bytes> sent;
  CharacterDialogs.packetSink = [&](const Bytes& packet) { sent.push_back(packet); };
  bookingrequests::SendSearch(20, 0x0100, 5, 0);
  bookingrequests::SendDelete();
  CharacterDialogs.Reset();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], bookingrequests::SearchPacket(20, 0x0100, 5, 0));
  EXPECT_EQ(sent[1], bookingrequests::DeletePacket());
}

}  // namespace
