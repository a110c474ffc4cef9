#pragma once
// The interface of the zip archive module. libzip brings the cryptography library and three more
// compressors (some 2 MB mapped and a few milliseconds of linking at every start) that only an
// interface skin given as an archive uses; the client loads the module the first time it opens or
// writes an archive, so starting the client does not map them. The checks on what an archive may
// write stay in the client (ziparchive.cpp): the module only reads and writes entries. Plain C
// types only: the module is a separate shared object.
#include <cstddef>
#include <cstdint>

extern "C" {

struct KesZipReader;  // an archive open for reading, owned by the module
struct KesZipEntry;   // an entry of it open for reading
struct KesZipWriter;  // an archive being written

// Answers of type int are 1 for yes and 0 for no.
struct KesZipApi {
  KesZipReader* (*openRead)(const char* path);  // null when the archive cannot be opened
  void (*closeRead)(KesZipReader* archive);
  int64_t (*entryCount)(KesZipReader* archive);  // negative when unknown
  // The entry's name as stored (no conversion), valid while the archive is open; null when none.
  const char* (*entryName)(KesZipReader* archive, uint64_t index);
  // The unpacked size the entry declares; 0 when it declares none.
  int (*entrySize)(KesZipReader* archive, uint64_t index, uint64_t* size);
  // Whether the entry is a symbolic link, or its attributes cannot be read.
  int (*entryIsLinkOrUnknown)(KesZipReader* archive, uint64_t index);
  KesZipEntry* (*openEntry)(KesZipReader* archive, uint64_t index);       // null when it cannot be read
  int64_t (*readEntry)(KesZipEntry* entry, void* buffer, uint64_t size);  // bytes read, 0 at the end, <0 on error
  void (*closeEntry)(KesZipEntry* entry);

  KesZipWriter* (*create)(const char* path);  // truncates an existing file; null on failure
  // The new entry's index, negative on failure. A file's bytes must stay valid until finish or
  // discard; an empty file is stored without compression.
  int64_t (*addFolder)(KesZipWriter* archive, const char* utf8Name);
  int64_t (*addFile)(KesZipWriter* archive, const char* rawName, const void* bytes, uint64_t size);
  // Records the entry as made on a Unix system with this file mode.
  int (*setUnixMode)(KesZipWriter* archive, uint64_t index, uint32_t mode);
  int (*finish)(KesZipWriter* archive);    // writes the archive and frees the writer
  void (*discard)(KesZipWriter* archive);  // frees the writer, writing nothing
};

// The module's table for the interface version the client was built with; null for another one.
using KesZipApiFn = const KesZipApi* (*)(uint32_t version);
}

namespace plat {

inline constexpr char kZipModuleFile[] = "libkes_zip.so";
inline constexpr char kZipApiSymbol[] = "kes_zip_api";
inline constexpr uint32_t kZipApiVersion = 1;

}  // namespace plat
