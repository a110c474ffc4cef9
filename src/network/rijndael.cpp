#include "network/rijndael.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "core/config/startupstate.h"
#include "network/cipherkeys.h"

namespace {

uint8_t XTime(uint8_t x) { return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1B : 0)); }

uint8_t Mul(uint8_t a, uint8_t b) {
  uint8_t r = 0;
  while (b) {
    if (b & 1) r ^= a;
    a = XTime(a);
    b >>= 1;
  }
  return r;
}

uint32_t Ror8(uint32_t x) { return (x >> 8) | (x << 24); }

// The S-boxes and the round tables, derived from the field arithmetic once.
struct Tables {
  uint8_t sbox[256];
  uint8_t inv[256];
  uint32_t te[4][256];
  uint32_t td[4][256];
  uint8_t rcon[32];

  Tables() {
    for (int x = 0; x < 256; ++x) {
      // Multiplicative inverse as x^254 (0 stays 0), then the affine map.
      uint8_t v = 1;
      for (int i = 0; i < 254; ++i) v = Mul(v, static_cast<uint8_t>(x));
      if (x == 0) v = 0;
      uint8_t s = v;
      for (int i = 1; i <= 4; ++i) s ^= static_cast<uint8_t>((v << i) | (v >> (8 - i)));
      s ^= 0x63;
      sbox[x] = s;
      inv[s] = static_cast<uint8_t>(x);
    }
    for (int x = 0; x < 256; ++x) {
      uint8_t s = sbox[x];
      te[0][x] = (uint32_t{Mul(s, 2)} << 24) | (uint32_t{s} << 16) | (uint32_t{s} << 8) | Mul(s, 3);
      uint8_t i = inv[x];
      td[0][x] = (uint32_t{Mul(i, 14)} << 24) | (uint32_t{Mul(i, 9)} << 16) | (uint32_t{Mul(i, 13)} << 8) | Mul(i, 11);
      for (int t = 1; t < 4; ++t) {
        te[t][x] = Ror8(te[t - 1][x]);
        td[t][x] = Ror8(td[t - 1][x]);
      }
    }
    uint8_t r = 1;
    for (uint8_t& c : rcon) {
      c = r;
      r = XTime(r);
    }
  }
};

const Tables& T() {
  static const Tables tables;
  return tables;
}

uint32_t LoadBE(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
void StoreBE(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

uint32_t SubWord(uint32_t w) {
  const uint8_t* s = T().sbox;
  return (uint32_t{s[w >> 24]} << 24) | (uint32_t{s[(w >> 16) & 0xFF]} << 16) | (uint32_t{s[(w >> 8) & 0xFF]} << 8) |
         s[w & 0xFF];
}

// Row r of the state moves left by this many columns, by the number of columns.
int ShiftOf(int columns, int row) {
  static const int kShift[3][4] = {{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 3, 4}};
  return kShift[columns == 4 ? 0 : columns == 6 ? 1 : 2][row];
}

bool ValidLength(int length) { return length == 16 || length == 24 || length == 32; }

}  // namespace

void CRijndael::Initialize(const uint8_t* key, const uint8_t* chain, int keyLength, int blockLength) {
  if (!key) throw std::runtime_error("Empty key");
  if (!ValidLength(keyLength)) throw std::runtime_error("Incorrect key length");
  if (!ValidLength(blockLength)) throw std::runtime_error("Incorrect block length");
  m_keyed = false;
  m_keyLength = keyLength;
  m_blockLength = blockLength;
  std::memset(m_chain, 0, sizeof(m_chain));
  if (chain) std::memcpy(m_chain, chain, static_cast<size_t>(blockLength));
  std::memcpy(m_chainInitial, m_chain, sizeof(m_chain));

  const int nk = keyLength / 4;
  const int nb = blockLength / 4;
  m_rounds = std::max(nk, nb) + 6;
  const int total = nb * (m_rounds + 1);
  uint32_t w[8 * 15];
  for (int i = 0; i < nk; ++i) w[i] = LoadBE(key + 4 * i);
  for (int i = nk; i < total; ++i) {
    uint32_t t = w[i - 1];
    if (i % nk == 0) t = SubWord((t << 8) | (t >> 24)) ^ (uint32_t{T().rcon[i / nk - 1]} << 24);
    else if (nk > 6 && i % nk == 4) t = SubWord(t);
    w[i] = w[i - nk] ^ t;
  }
  std::memset(m_encKeys, 0, sizeof(m_encKeys));
  std::memset(m_decKeys, 0, sizeof(m_decKeys));
  for (int r = 0; r <= m_rounds; ++r) {
    for (int c = 0; c < nb; ++c) m_encKeys[r][c] = w[r * nb + c];
  }
  // Equivalent inverse cipher: round keys in reverse, the inner ones through InvMixColumns.
  const Tables& t = T();
  for (int r = 0; r <= m_rounds; ++r) {
    for (int c = 0; c < nb; ++c) {
      uint32_t k = m_encKeys[m_rounds - r][c];
      if (r > 0 && r < m_rounds) {
        k = t.td[0][t.sbox[k >> 24]] ^ t.td[1][t.sbox[(k >> 16) & 0xFF]] ^ t.td[2][t.sbox[(k >> 8) & 0xFF]] ^
            t.td[3][t.sbox[k & 0xFF]];
      }
      m_decKeys[r][c] = k;
    }
  }
  m_keyed = true;
}

void CRijndael::CheckKeyed() const {
  if (!m_keyed) throw std::runtime_error("Object not Initialized");
}

void CRijndael::EncryptSingleBlock(const uint8_t* in, uint8_t* out) const {
  CheckKeyed();
  if (m_blockLength == 16) EncryptBlock16(in, out);
  else EncryptBlockGeneral(in, out);
}

void CRijndael::DecryptSingleBlock(const uint8_t* in, uint8_t* out) const {
  CheckKeyed();
  if (m_blockLength == 16) DecryptBlock16(in, out);
  else DecryptBlockGeneral(in, out);
}

void CRijndael::EncryptBlock16(const uint8_t* in, uint8_t* out) const {
  const Tables& t = T();
  uint32_t s[4], n[4];
  for (int c = 0; c < 4; ++c) s[c] = LoadBE(in + 4 * c) ^ m_encKeys[0][c];
  for (int r = 1; r < m_rounds; ++r) {
    for (int c = 0; c < 4; ++c) {
      n[c] = t.te[0][s[c] >> 24] ^ t.te[1][(s[(c + 1) & 3] >> 16) & 0xFF] ^ t.te[2][(s[(c + 2) & 3] >> 8) & 0xFF] ^
             t.te[3][s[(c + 3) & 3] & 0xFF] ^ m_encKeys[r][c];
    }
    std::memcpy(s, n, sizeof(s));
  }
  for (int c = 0; c < 4; ++c) {
    uint32_t v = (uint32_t{t.sbox[s[c] >> 24]} << 24) | (uint32_t{t.sbox[(s[(c + 1) & 3] >> 16) & 0xFF]} << 16) |
                 (uint32_t{t.sbox[(s[(c + 2) & 3] >> 8) & 0xFF]} << 8) | t.sbox[s[(c + 3) & 3] & 0xFF];
    StoreBE(out + 4 * c, v ^ m_encKeys[m_rounds][c]);
  }
}

void CRijndael::DecryptBlock16(const uint8_t* in, uint8_t* out) const {
  const Tables& t = T();
  uint32_t s[4], n[4];
  for (int c = 0; c < 4; ++c) s[c] = LoadBE(in + 4 * c) ^ m_decKeys[0][c];
  for (int r = 1; r < m_rounds; ++r) {
    for (int c = 0; c < 4; ++c) {
      n[c] = t.td[0][s[c] >> 24] ^ t.td[1][(s[(c + 3) & 3] >> 16) & 0xFF] ^ t.td[2][(s[(c + 2) & 3] >> 8) & 0xFF] ^
             t.td[3][s[(c + 1) & 3] & 0xFF] ^ m_decKeys[r][c];
    }
    std::memcpy(s, n, sizeof(s));
  }
  for (int c = 0; c < 4; ++c) {
    uint32_t v = (uint32_t{t.inv[s[c] >> 24]} << 24) | (uint32_t{t.inv[(s[(c + 3) & 3] >> 16) & 0xFF]} << 16) |
                 (uint32_t{t.inv[(s[(c + 2) & 3] >> 8) & 0xFF]} << 8) | t.inv[s[(c + 1) & 3] & 0xFF];
    StoreBE(out + 4 * c, v ^ m_decKeys[m_rounds][c]);
  }
}

namespace {

// XORs round key `round` into the state (byte 4c + r is row r of column c).
void AddRoundKey(uint8_t* s, const uint32_t* roundKey, int columns) {
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < 4; ++r) s[4 * c + r] ^= static_cast<uint8_t>(roundKey[c] >> (24 - 8 * r));
  }
}

// Multiplies every column by the circulant matrix whose first row is `row`.
void MixColumns(uint8_t* s, int columns, const uint8_t (&row)[4]) {
  for (int c = 0; c < columns; ++c) {
    uint8_t* col = s + 4 * c;
    uint8_t a[4] = {col[0], col[1], col[2], col[3]};
    for (int r = 0; r < 4; ++r) {
      uint8_t v = 0;
      for (int j = 0; j < 4; ++j) v ^= Mul(a[j], row[(j - r + 4) & 3]);
      col[r] = v;
    }
  }
}

constexpr uint8_t kMix[4] = {2, 3, 1, 1};
constexpr uint8_t kInvMix[4] = {14, 11, 13, 9};

}  // namespace

void CRijndael::EncryptBlockGeneral(const uint8_t* in, uint8_t* out) const {
  CheckKeyed();
  const Tables& t = T();
  const int nb = m_blockLength / 4;
  uint8_t s[32], n[32];
  std::memcpy(s, in, static_cast<size_t>(m_blockLength));
  AddRoundKey(s, m_encKeys[0], nb);
  for (int round = 1; round <= m_rounds; ++round) {
    for (int c = 0; c < nb; ++c) {  // SubBytes and ShiftRows
      for (int r = 0; r < 4; ++r) n[4 * c + r] = t.sbox[s[4 * ((c + ShiftOf(nb, r)) % nb) + r]];
    }
    std::memcpy(s, n, sizeof(s));
    if (round < m_rounds) MixColumns(s, nb, kMix);
    AddRoundKey(s, m_encKeys[round], nb);
  }
  std::memcpy(out, s, static_cast<size_t>(m_blockLength));
}

void CRijndael::DecryptBlockGeneral(const uint8_t* in, uint8_t* out) const {
  CheckKeyed();
  const Tables& t = T();
  const int nb = m_blockLength / 4;
  uint8_t s[32], n[32];
  std::memcpy(s, in, static_cast<size_t>(m_blockLength));
  AddRoundKey(s, m_encKeys[m_rounds], nb);
  for (int round = m_rounds - 1; round >= 0; --round) {
    for (int c = 0; c < nb; ++c) {  // InvShiftRows and InvSubBytes
      for (int r = 0; r < 4; ++r) n[4 * ((c + ShiftOf(nb, r)) % nb) + r] = t.inv[s[4 * c + r]];
    }
    std::memcpy(s, n, sizeof(s));
    AddRoundKey(s, m_encKeys[round], nb);
    if (round > 0) MixColumns(s, nb, kInvMix);
  }
  std::memcpy(out, s, static_cast<size_t>(m_blockLength));
}

CAES::CAES(int keyLength, int blockLength) {
  const CipherKeySettings& keys = StartupState.CipherKeys;
  uint8_t key[32];
  std::memcpy(key, keys.key, 16);
  std::memcpy(key + 16, keys.chain, 16);
  uint8_t chain[32] = {};
  std::memcpy(chain, keys.chain, 16);
  Initialize(key, chain, keyLength, blockLength);
}

void RijndaelDecryptBlock24(const uint8_t* in, uint8_t* out) {
  CRijndael cipher;
  cipher.Initialize(StartupState.CipherKeys.key, StartupState.CipherKeys.chain, 24, 24);
  cipher.DecryptSingleBlock(in, out);
}

void RijndaelDecryptBlock32(const uint8_t* in, uint8_t* out) {
  CRijndael cipher;
  cipher.Initialize(StartupState.CipherKeys.key, StartupState.CipherKeys.chain, 32, 32);
  cipher.DecryptSingleBlock(in, out);
}

void AesDecryptBuffer(const uint8_t* in, uint8_t* out, int length) {
  CAES aes(length, length);
  if (!aes.IsKeyed()) throw std::runtime_error("Object not Initialized");
  if (length <= 0 || length % aes.BlockLength() != 0) throw std::runtime_error("Data not multiple of Block Size");
  uint8_t scratch[128];
  for (int offset = 0; offset < length; offset += aes.BlockLength()) aes.DecryptSingleBlock(in + offset, scratch + offset);
  std::memcpy(out, scratch, static_cast<size_t>(length));
}
