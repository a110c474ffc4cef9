#pragma once
// The Rijndael block cipher with 16-, 24- and 32-byte keys and blocks (with 16-byte blocks it is
// AES), on single blocks; and the login's block helpers over the fixed keys of cipherkeys.h.
// Errors are thrown as std::runtime_error with the message texts below; the client's own calls
// always pass valid lengths.
#include <cstdint>

class CRijndael {
 public:
  CRijndael() = default;
  virtual ~CRijndael() = default;

  // Expands the key; the chain block (block-length bytes, or zeros for null) is kept but plays no
  // part in single-block operations. Throws "Empty key", "Incorrect key length" or
  // "Incorrect block length".
  void Initialize(const uint8_t* key, const uint8_t* chain, int keyLength, int blockLength);
  // One block of the block length; "Object not Initialized" before Initialize. 16-byte blocks
  // take a table-driven path with the same result as the general one.
  void EncryptSingleBlock(const uint8_t* in, uint8_t* out) const;
  void DecryptSingleBlock(const uint8_t* in, uint8_t* out) const;
  // The byte-oriented path that serves every block length.
  void EncryptBlockGeneral(const uint8_t* in, uint8_t* out) const;
  void DecryptBlockGeneral(const uint8_t* in, uint8_t* out) const;

  bool IsKeyed() const { return m_keyed; }
  int KeyLength() const { return m_keyLength; }
  int BlockLength() const { return m_blockLength; }
  int Rounds() const { return m_rounds; }

 private:
  void CheckKeyed() const;
  void EncryptBlock16(const uint8_t* in, uint8_t* out) const;
  void DecryptBlock16(const uint8_t* in, uint8_t* out) const;

  bool m_keyed = false;
  uint32_t m_encKeys[15][8] = {};  // round keys, words as big-endian columns
  uint32_t m_decKeys[15][8] = {};  // round keys of the equivalent inverse cipher (16-byte path)
  int m_keyLength = 0;
  int m_blockLength = 0;
  int m_rounds = 0;
  uint8_t m_chain[32] = {};
  uint8_t m_chainInitial[32] = {};
};

// A Rijndael object keyed with the fixed CAES key: the first 16 bytes of the key setting, a
// longer key continuing into the chain setting.
class CAES : public CRijndael {
 public:
  CAES(int keyLength, int blockLength);
};

// Decrypts one 24-byte (32-byte) block with the fixed key and block length 24 (32).
void RijndaelDecryptBlock24(const uint8_t* in, uint8_t* out);
void RijndaelDecryptBlock32(const uint8_t* in, uint8_t* out);
// Decrypts length bytes with a CAES whose key and block lengths are both `length` (16, 24 or 32).
// Throws as CAES does, or "Data not multiple of Block Size".
void AesDecryptBuffer(const uint8_t* in, uint8_t* out, int length);
