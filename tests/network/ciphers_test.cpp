#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/config/clientinfo.h"
#include "core/config/startupstate.h"
#include "network/cipherkeys.h"
#include "network/md5.h"
#include "network/rijndael.h"
#include "platform/registry.h"
#include "support/log_text.h"
#include "support/platform_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Hex(const std::string& text) {
  Bytes out;
  for (size_t i = 0; i + 1 < text.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
  return out;
}

Bytes Counting(size_t n) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i);
  return b;
}

std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// FIPS-197 appendix C: the example vectors of AES-128, -192 and -256.
TEST(Rijndael, AesKnownAnswers) {
  const Bytes plain = Hex("00112233445566778899aabbccddeeff");
  const std::pair<size_t, std::string> cases[] = {
      {16, "69c4e0d86a7b0430d8cdb78070b4c55a"},
      {24, "dda97ca4864cdfe06eaf70a0ec0d7191"},
      {32, "8ea2b7ca516745bfeafc49904b496089"},
  };
  for (const auto& [keyLength, cipherText] : cases) {
    CRijndael r;
    Bytes key = Counting(keyLength);
    r.Initialize(key.data(), nullptr, static_cast<int>(keyLength), 16);
    EXPECT_EQ(r.Rounds(), static_cast<int>(keyLength / 4 + 6));
    Bytes out(16), back(16), general(16);
    r.EncryptSingleBlock(plain.data(), out.data());
    EXPECT_EQ(out, Hex(cipherText)) << keyLength;
    r.EncryptBlockGeneral(plain.data(), general.data());
    EXPECT_EQ(general, out) << keyLength;
    r.DecryptSingleBlock(out.data(), back.data());
    EXPECT_EQ(back, plain) << keyLength;
    r.DecryptBlockGeneral(out.data(), general.data());
    EXPECT_EQ(general, plain) << keyLength;
  }
}

TEST(Rijndael, EveryKeyAndBlockLengthRoundTrips) {
  for (int keyLength : {16, 24, 32}) {
    for (int blockLength : {16, 24, 32}) {
      CRijndael r;
      Bytes key = Counting(static_cast<size_t>(keyLength));
      Bytes chain = Counting(static_cast<size_t>(blockLength));  // a chain block holds one block
      r.Initialize(key.data(), chain.data(), keyLength, blockLength);
      EXPECT_EQ(r.Rounds(), std::max(keyLength, blockLength) / 4 + 6);
      Bytes plain(static_cast<size_t>(blockLength));
      for (int i = 0; i < blockLength; ++i) plain[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 37 + keyLength);
      Bytes out(plain.size()), back(plain.size());
      r.EncryptSingleBlock(plain.data(), out.data());
      EXPECT_NE(out, plain);
      r.DecryptSingleBlock(out.data(), back.data());
      EXPECT_EQ(back, plain) << keyLength << "/" << blockLength;
    }
  }
}

TEST(Rijndael, Errors) {
  CRijndael r;
  uint8_t key[32] = {}, block[32] = {};
  EXPECT_EQ(ErrorOf([&] { r.EncryptSingleBlock(block, block); }), "Object not Initialized");
  EXPECT_EQ(ErrorOf([&] { r.Initialize(nullptr, nullptr, 16, 16); }), "Empty key");
  EXPECT_EQ(ErrorOf([&] { r.Initialize(key, nullptr, 20, 16); }), "Incorrect key length");
  EXPECT_EQ(ErrorOf([&] { r.Initialize(key, nullptr, 16, 8); }), "Incorrect block length");
  EXPECT_EQ(ErrorOf([&] { AesDecryptBuffer(block, block, 20); }), "Incorrect key length");
  EXPECT_EQ(ErrorOf([&] { AesDecryptBuffer(block, block, 0); }), "Incorrect key length");
}

// The keys are settings: the settings store gives them at start-up, its defaults are the built-in
// ones, and a value of the wrong kind or size is ignored with a note.
class CipherKeySettingsTest : public kestest::PlatformTest {
 protected:
  void Set(const char* name, DWORD type, const Bytes& bytes) {
    ASSERT_EQ(plat::CRegistryStore::Instance().SetValue(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey, name, type,
                                                        bytes.data(), static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
  }
};

TEST_F(CipherKeySettingsTest, KeysComeFromTheSettingsStore) {
  const CipherKeySettings& keys = StartupState.CipherKeys;
  LoadCipherKeys();  // nothing stored: the defaults
  EXPECT_EQ(Bytes(keys.key, keys.key + 32), Bytes(DefaultCipherKeys().key, DefaultCipherKeys().key + 32));
  const Bytes key = Counting(32), chain(32, 0x5A);
  Set(kCipherKeyValueName, REG_BINARY, key);
  Set(kCipherChainValueName, REG_BINARY, chain);
  LoadCipherKeys();
  EXPECT_EQ(Bytes(keys.key, keys.key + 32), key);
  EXPECT_EQ(Bytes(keys.chain, keys.chain + 32), chain);

  Set(kCipherKeyValueName, REG_BINARY, Bytes(16, 1));  // too short
  Set(kCipherChainValueName, REG_DWORD, Bytes(4, 1));  // not binary
  plat::LogCapture log;
  LoadCipherKeys();
  const std::string notes = kestest::LogText(log);
  EXPECT_EQ(Bytes(keys.key, keys.key + 32), Bytes(DefaultCipherKeys().key, DefaultCipherKeys().key + 32));
  EXPECT_EQ(Bytes(keys.chain, keys.chain + 32), Bytes(DefaultCipherKeys().chain, DefaultCipherKeys().chain + 32));
  EXPECT_NE(notes.find(kCipherKeyValueName), std::string::npos);
  EXPECT_NE(notes.find(kCipherChainValueName), std::string::npos);
}

TEST(Rijndael, LoginHelpersUseTheKeySettings) {
  CipherKeySettings& keys = StartupState.CipherKeys;
  const CipherKeySettings saved = keys;
  Bytes plain = Counting(32), cipher(32), out(32);

  CRijndael r32;
  r32.Initialize(keys.key, keys.chain, 32, 32);
  r32.EncryptSingleBlock(plain.data(), cipher.data());
  RijndaelDecryptBlock32(cipher.data(), out.data());
  EXPECT_EQ(out, plain);

  CRijndael r24;
  r24.Initialize(keys.key, keys.chain, 24, 24);
  r24.EncryptSingleBlock(plain.data(), cipher.data());
  RijndaelDecryptBlock24(cipher.data(), out.data());
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 24), Bytes(plain.begin(), plain.begin() + 24));

  // CAES with a 24-byte key: the 16 key bytes, then the first 8 bytes of the chain block.
  Bytes aesKey(keys.key, keys.key + 16);
  aesKey.insert(aesKey.end(), keys.chain, keys.chain + 8);
  CRijndael manual;
  manual.Initialize(aesKey.data(), nullptr, 24, 24);
  manual.EncryptSingleBlock(plain.data(), cipher.data());
  AesDecryptBuffer(cipher.data(), out.data(), 24);
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 24), Bytes(plain.begin(), plain.begin() + 24));

  // A changed setting changes the result.
  keys.key[0] ^= 1;
  RijndaelDecryptBlock32(cipher.data(), out.data());
  Bytes withOther = out;
  keys = saved;
  RijndaelDecryptBlock32(cipher.data(), out.data());
  EXPECT_NE(withOther, out);
}

std::string Digest(MD5Context& md5) {
  uint8_t digest[16];
  md5.Final(digest);
  std::string out;
  char hex[3];
  for (uint8_t b : digest) {
    std::snprintf(hex, sizeof(hex), "%02x", b);
    out += hex;
  }
  return out;
}

std::string Md5Hex(const std::string& text) {
  MD5Context md5;
  md5.Init();
  md5.Update(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size()));
  return Digest(md5);
}

// RFC 1321 appendix A.5.
TEST(Md5, TestSuite) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, digest] : cases) EXPECT_EQ(Md5Hex(text), digest) << text;
}

TEST(Md5, InStepsEqualsOneCall) {
  std::string data;
  for (int i = 0; i < 1000; ++i) data += static_cast<char>(i * 31);
  const std::string whole = Md5Hex(data);
  for (size_t step : {1, 3, 63, 64, 65, 200}) {
    MD5Context md5;
    md5.Init();
    md5.Update(nullptr, 0);
    for (size_t at = 0; at < data.size(); at += step) {
      size_t n = std::min(step, data.size() - at);
      md5.Update(reinterpret_cast<const uint8_t*>(data.data() + at), static_cast<int>(n));
      md5.Update(reinterpret_cast<const uint8_t*>(data.data()), -5);  // ignored
    }
    EXPECT_EQ(Digest(md5), whole) << step;
  }
}

}  // namespace
