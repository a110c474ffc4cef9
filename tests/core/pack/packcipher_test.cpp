#include "core/pack/packcipher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/pack/hpakformat.h"

namespace {

using Block = std::array<uint8_t, 8>;

// One DES round with a zero round key, bit by bit from the tables of FIPS 46, written apart from
// the client's table-driven code.
class ReferenceDesRound {
 public:
  Block Apply(const Block& in) const {
    std::vector<int> bits = Bits(in);
    std::vector<int> permuted = Permute(bits, kIp);
    std::vector<int> l(permuted.begin(), permuted.begin() + 32);
    std::vector<int> r(permuted.begin() + 32, permuted.end());
    std::vector<int> expanded = Permute(r, kE);
    std::vector<int> substituted;
    for (int box = 0; box < 8; ++box) {
      const int* b = &expanded[box * 6];
      int row = b[0] * 2 + b[5];
      int column = b[1] * 8 + b[2] * 4 + b[3] * 2 + b[4];
      int value = kS[box][row * 16 + column] - 'a';
      for (int k = 3; k >= 0; --k) substituted.push_back((value >> k) & 1);
    }
    std::vector<int> f = Permute(substituted, kP);
    std::vector<int> joined;
    for (int i = 0; i < 32; ++i) joined.push_back(l[i] ^ f[i]);
    joined.insert(joined.end(), r.begin(), r.end());
    return Bytes(Permute(joined, kFp));
  }

 private:
  static std::vector<int> Bits(const Block& in) {
    std::vector<int> bits;
    for (uint8_t byte : in) {
      for (int k = 7; k >= 0; --k) bits.push_back((byte >> k) & 1);
    }
    return bits;
  }
  static Block Bytes(const std::vector<int>& bits) {
    Block out = {};
    for (int i = 0; i < 64; ++i) out[i / 8] = static_cast<uint8_t>(out[i / 8] | bits[i] << (7 - i % 8));
    return out;
  }
  static std::vector<int> Permute(const std::vector<int>& in, const std::vector<int>& table) {
    std::vector<int> out;
    for (int position : table) out.push_back(in[position - 1]);
    return out;
  }

  // The permutations as lists of source bit numbers; the S-boxes as letters ('a' + value), rows
  // in order.
  const std::vector<int> kIp = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                                62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                                57, 49, 41, 33, 25, 17, 9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
                                61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
  const std::vector<int> kFp = {40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
                                38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
                                36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
                                34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9, 49, 17, 57, 25};
  const std::vector<int> kE = {32, 1, 2, 3, 4, 5, 4, 5, 6, 7, 8, 9, 8, 9, 10, 11,
                               12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
                               22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};
  const std::vector<int> kP = {16, 7, 20, 21, 29, 12, 28, 17, 1, 15, 23, 26, 5, 18, 31, 10,
                               2, 8, 24, 14, 32, 27, 3, 9, 19, 13, 30, 6, 22, 11, 4, 25};
  const std::string kS[8] = {
      "oenbcplidkgmfjahapheocnbkgmljfdieboingclpmjhdkfapmicejbhfldokagn",
      "pbiogldejhcnmafkdnehpciomabkgjlfaohlkenbfimgjdcpnikbdpeclghmafoj",
      "kajogdpfbnmhlecinhajdegkcifomlpbngejipdalbcmfkohbknagjihepodlfcm",
      "hnodagjkbciflmepnilfgpadehcmbkojkgjamlhnpbdofciedpagkbnijeflmhco",
      "cmebhklgifdpnaojolcmehnbfapkdjigecblknhipjmfgdaolimhbocngpajkefd",
      "mbkpjcgiandeohflkpechmjfgbnoaldijopfcimdhaekbnlgedcmjfpklobhgain",
      "elcopaindmjhfkgbnalhejbkodfmcpigbelnmdhokpgiafjcglnibekhjfapocdm",
      "nciegplbkjdofamhbpnikdhemfglaojchlebjmocagknpdficbohekinpmjadfgl",
  };
};

Block RandomBlock(std::mt19937& random) {
  Block b;
  for (uint8_t& x : b) x = static_cast<uint8_t>(random());
  return b;
}

CPackCipher Keyed(const char* text) {
  uint8_t key[8] = {};
  std::memcpy(key, text, std::min<size_t>(8, std::strlen(text)));
  CPackCipher cipher;
  cipher.SetKey(key);
  return cipher;
}

Block Transform(const CPackCipher& cipher, const Block& in) {
  Block out;
  cipher.DecipherBlock(1, in.data(), out.data());
  return out;
}

Block Shuffle(const Block& in) {
  Block out;
  for (int i = 0; i < 7; ++i) out[i] = in[hpak::kShuffle[i]];
  out[7] = in[7];
  for (const auto& pair : hpak::kSubstitutionPairs) {
    if (in[7] == pair[0]) out[7] = pair[1];
    if (in[7] == pair[1]) out[7] = pair[0];
  }
  return out;
}

TEST(PackCipher, TransformIsOneZeroKeyDesRoundAndItsOwnInverse) {
  std::mt19937 random(7);
  ReferenceDesRound reference;
  CPackCipher cipher = Keyed("anything");
  for (int i = 0; i < 200; ++i) {
    Block in = RandomBlock(random);
    Block once = Transform(cipher, in);
    EXPECT_EQ(once, reference.Apply(in));
    EXPECT_EQ(Transform(cipher, once), in);
  }
}

TEST(PackCipher, OutputDoesNotDependOnTheKeyText) {
  std::mt19937 random(3);
  std::vector<uint8_t> source(8 * 300);
  for (uint8_t& b : source) b = static_cast<uint8_t>(random());
  std::vector<uint8_t> first(source.size()), second(source.size());
  uint32_t length = 0;
  ASSERT_EQ(DescramblePackEntry(Keyed("K\x01\x02xyz\x7Fx"), source.data(), 2400, first.data(), &length, 5), 1);
  ASSERT_EQ(DescramblePackEntry(Keyed("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"), source.data(), 2400, second.data(), &length, 5), 1);
  EXPECT_EQ(first, second);
  auto key = MakePackEntryKey("data\\sprite\\ab");
  EXPECT_EQ(key[0], hpak::kKeyFirst);
  EXPECT_EQ(std::string(key.begin() + 1, key.begin() + 7), std::string("abab\0\0", 6));
  EXPECT_EQ(key[7], hpak::kKeyLast);
}

// For each digit count: leading blocks and every C(d)-th block deciphered; among the others the
// first M-1 copied, the M-th shuffled, then every (M-1)-th shuffled again.
TEST(PackCipher, WholeEntryBlockPattern) {
  std::mt19937 random(11);
  const uint32_t blocks = 500;
  std::vector<uint8_t> source(blocks * 8 + 5);
  for (uint8_t& b : source) b = static_cast<uint8_t>(random());
  CPackCipher cipher = Keyed("key");
  for (uint32_t digits = 1; digits <= 9; ++digits) {
    std::vector<uint8_t> out(source.size());
    uint32_t length = 0;
    ASSERT_EQ(DescramblePackEntry(cipher, source.data(), static_cast<uint32_t>(source.size()), out.data(), &length,
                                  digits),
              1);
    EXPECT_EQ(length, source.size());
    const uint32_t cycle = hpak::DecipherCycle(digits);
    const uint32_t period = hpak::kShufflePeriod - 1;
    uint32_t undeciphered = 0;
    for (uint32_t i = 0; i < blocks; ++i) {
      Block in, got;
      std::memcpy(in.data(), &source[i * 8], 8);
      std::memcpy(got.data(), &out[i * 8], 8);
      Block want;
      if (i < hpak::kLeadingBlocks || i % cycle == 0) {
        want = Transform(cipher, in);
      } else {
        uint32_t k = undeciphered++;
        want = (k >= period && k % period == 0) ? Shuffle(in) : in;
      }
      ASSERT_EQ(got, want) << "digits " << digits << " block " << i;
    }
    // The partial block at the end is copied.
    EXPECT_EQ(0, std::memcmp(&out[blocks * 8], &source[blocks * 8], 5));
  }
}

TEST(PackCipher, HeaderDescramblingAndScrambling) {
  std::mt19937 random(5);
  std::vector<uint8_t> source(8 * 40);
  for (uint8_t& b : source) b = static_cast<uint8_t>(random());
  CPackCipher cipher = Keyed("key");
  std::vector<uint8_t> out(source.size());
  uint32_t length = 0;
  ASSERT_EQ(DescramblePackEntryHeader(cipher, source.data(), 320, out.data(), &length), 1);
  for (uint32_t i = 0; i < 40; ++i) {
    Block in, got;
    std::memcpy(in.data(), &source[i * 8], 8);
    std::memcpy(got.data(), &out[i * 8], 8);
    EXPECT_EQ(got, i < hpak::kLeadingBlocks ? Transform(cipher, in) : in) << i;
  }
  // An entry of at most H blocks is deciphered in full by both routines.
  std::vector<uint8_t> whole(8 * hpak::kLeadingBlocks);
  ASSERT_EQ(DescramblePackEntry(cipher, source.data(), 8 * hpak::kLeadingBlocks, whole.data(), &length, 9), 1);
  EXPECT_TRUE(std::equal(whole.begin(), whole.end(), out.begin()));
  // Scrambling is the inverse.
  std::vector<uint8_t> scrambled(source.size()), back(source.size());
  ASSERT_EQ(ScramblePackEntry(cipher, source.data(), 320, scrambled.data(), 4), 1);
  DescramblePackEntry(cipher, scrambled.data(), 320, back.data(), &length, 4);
  EXPECT_EQ(back, source);
  // Nothing to do, and missing arguments.
  length = 99;
  EXPECT_EQ(DescramblePackEntry(cipher, source.data(), 0, out.data(), &length, 1), 1);
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(DescramblePackEntry(cipher, nullptr, 8, out.data(), &length, 1), 0);
  EXPECT_EQ(DescramblePackEntry(cipher, source.data(), 8, out.data(), nullptr, 1), 0);
  EXPECT_EQ(PackDigitCount(0), 1u);
  EXPECT_EQ(PackDigitCount(9), 1u);
  EXPECT_EQ(PackDigitCount(10), 2u);
  EXPECT_EQ(PackDigitCount(4294967295u), 10u);
}

}  // namespace
