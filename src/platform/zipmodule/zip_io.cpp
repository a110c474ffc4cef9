// The zip archive module: entries read and written through libzip. Built as its own shared object
// and loaded by the client the first time it needs an archive (see zip_module.h).
#include <sys/stat.h>
#include <zip.h>

#include "platform/zip_module.h"

struct KesZipReader {
  zip_t* archive;
};
struct KesZipEntry {
  zip_file_t* file;
};
struct KesZipWriter {
  zip_t* archive;
};

namespace {

KesZipReader* OpenRead(const char* path) {
  int error = 0;
  zip_t* archive = zip_open(path, ZIP_RDONLY, &error);
  return archive ? new KesZipReader{archive} : nullptr;
}

void CloseRead(KesZipReader* reader) {
  if (!reader) return;
  zip_discard(reader->archive);
  delete reader;
}

int64_t EntryCount(KesZipReader* reader) { return zip_get_num_entries(reader->archive, 0); }

const char* EntryName(KesZipReader* reader, uint64_t index) {
  return zip_get_name(reader->archive, index, ZIP_FL_ENC_RAW);
}

int EntrySize(KesZipReader* reader, uint64_t index, uint64_t* size) {
  zip_stat_t st;
  if (zip_stat_index(reader->archive, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return 0;
  *size = st.size;
  return 1;
}

int EntryIsLinkOrUnknown(KesZipReader* reader, uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(reader->archive, index, 0, &system, &attributes) != 0) return 1;
  return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

KesZipEntry* OpenEntry(KesZipReader* reader, uint64_t index) {
  zip_file_t* file = zip_fopen_index(reader->archive, index, 0);
  return file ? new KesZipEntry{file} : nullptr;
}

int64_t ReadEntry(KesZipEntry* entry, void* buffer, uint64_t size) { return zip_fread(entry->file, buffer, size); }

void CloseEntry(KesZipEntry* entry) {
  if (!entry) return;
  zip_fclose(entry->file);
  delete entry;
}

KesZipWriter* Create(const char* path) {
  int error = 0;
  zip_t* archive = zip_open(path, ZIP_CREATE | ZIP_TRUNCATE, &error);
  return archive ? new KesZipWriter{archive} : nullptr;
}

int64_t AddFolder(KesZipWriter* writer, const char* name) {
  return zip_dir_add(writer->archive, name, ZIP_FL_ENC_UTF_8);
}

int64_t AddFile(KesZipWriter* writer, const char* name, const void* bytes, uint64_t size) {
  zip_source_t* source = zip_source_buffer(writer->archive, bytes, size, 0);
  if (!source) return -1;
  const zip_int64_t index = zip_file_add(writer->archive, name, source, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
  if (index < 0) {
    zip_source_free(source);
    return -1;
  }
  // An empty entry is stored: a compressor made and freed for nothing costs more than the rest of
  // the entry (archives of ten thousand of them are written to test the limits).
  if (size == 0) zip_set_file_compression(writer->archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  return index;
}

int SetUnixMode(KesZipWriter* writer, uint64_t index, uint32_t mode) {
  return zip_file_set_external_attributes(writer->archive, index, 0, ZIP_OPSYS_UNIX, mode << 16) == 0;
}

int Finish(KesZipWriter* writer) {
  const bool written = zip_close(writer->archive) == 0;
  if (!written) zip_discard(writer->archive);
  delete writer;
  return written;
}

void Discard(KesZipWriter* writer) {
  if (!writer) return;
  zip_discard(writer->archive);
  delete writer;
}

constexpr KesZipApi kApi = {OpenRead,    CloseRead, EntryCount, EntryName, EntrySize, EntryIsLinkOrUnknown,
                            OpenEntry,   ReadEntry, CloseEntry, Create,    AddFolder, AddFile,
                            SetUnixMode, Finish,    Discard};

}  // namespace

extern "C" [[gnu::visibility("default")]] const KesZipApi* kes_zip_api(uint32_t version) {
  return version == plat::kZipApiVersion ? &kApi : nullptr;
}
