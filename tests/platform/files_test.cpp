#include "platform/files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace {

TEST(Files, RecursiveDeleteDoesNotFollowLinks) {
  kestest::TempDir dir;
  std::string keep = dir.File("keep");
  ASSERT_TRUE(plat::CreateDirectory(keep));
  ASSERT_TRUE(kestest::WriteTextFile(keep + "/precious.txt", "x"));
  std::string victim = dir.File("victim");
  ASSERT_TRUE(plat::CreateDirectories(victim + "/inner"));
  ASSERT_TRUE(kestest::WriteTextFile(victim + "/inner/a.txt", "a"));
  ASSERT_EQ(symlink(keep.c_str(), (victim + "/link").c_str()), 0);
  EXPECT_TRUE(plat::DeletePathRecursive(victim));
  EXPECT_FALSE(plat::PathExists(victim));
  EXPECT_TRUE(plat::PathExists(keep + "/precious.txt"));
  EXPECT_FALSE(plat::DeletePathRecursive(victim));
}

TEST(Files, AtomicWriteReplacesWhole) {
  kestest::TempDir dir;
  std::string path = dir.File("f.txt");
  ASSERT_TRUE(plat::WriteFileAtomically(path, "first", 5));
  ASSERT_TRUE(plat::WriteFileAtomically(path, "second", 6));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile(path, bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "second");
  EXPECT_FALSE(plat::PathExists(path + ".tmp"));
  EXPECT_FALSE(plat::ReadWholeFile(dir.File("missing"), bytes));
  EXPECT_FALSE(plat::ReadWholeFile(dir.Path(), bytes));
}

TEST(Files, AppendKeepsWhatWasThereAndCreatesMissingFiles) {
  kestest::TempDir dir;
  const std::string path = dir.File("log.txt");
  ASSERT_TRUE(plat::AppendToFile(path, "one\n", 4));
  ASSERT_TRUE(plat::AppendToFile(path, "two\n", 4));
  ASSERT_TRUE(plat::AppendToFile(path, "", 0));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile(path, bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "one\ntwo\n");
  EXPECT_FALSE(plat::AppendToFile(dir.File("no/such/folder/log.txt"), "x", 1));
  EXPECT_FALSE(plat::AppendToFile(dir.Path(), "x", 1));
}

// A log of private talk is made readable by its owner alone; the mode only applies to a new file.
TEST(Files, AnOwnerOnlyAppendMakesAFileNoOtherUserCanRead) {
  kestest::TempDir dir;
  const std::string path = dir.File("private.txt");
  ASSERT_TRUE(plat::AppendToFile(path, "a", 1, plat::NewFileAccess::kOwnerOnly));
  ASSERT_TRUE(plat::AppendToFile(path, "b", 1, plat::NewFileAccess::kOwnerOnly));
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0077, 0u);
  EXPECT_NE(info.st_mode & 0600, 0u);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile(path, bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "ab");
}

// A new file is made only where nothing is: a file, a folder or a link (even one to nowhere) of the
// name stays as it was and is not written through.
TEST(Files, ANewFileNeverReplacesOrFollowsWhatIsThere) {
  kestest::TempDir dir;
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("old.txt"), "old"));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("target.txt"), "target"));
  ASSERT_EQ(symlink(dir.File("target.txt").c_str(), dir.File("link.txt").c_str()), 0);
  ASSERT_EQ(symlink(dir.File("nowhere.txt").c_str(), dir.File("dangling.txt").c_str()), 0);
  struct Case {
    const char* name;
    plat::NewFileResult result;
  } cases[] = {{"old.txt", plat::NewFileResult::kExists},
               {"link.txt", plat::NewFileResult::kExists},
               {"dangling.txt", plat::NewFileResult::kExists},
               {"no/folder.txt", plat::NewFileResult::kFailed},
               {"new.txt", plat::NewFileResult::kCreated}};
  for (const Case& c : cases) EXPECT_EQ(plat::CreateNewFile(dir.File(c.name), "new", 3), c.result) << c.name;
  EXPECT_EQ(kestest::ReadTextFile(dir.File("old.txt")), "old");
  EXPECT_EQ(kestest::ReadTextFile(dir.File("target.txt")), "target");
  EXPECT_FALSE(plat::PathExists(dir.File("nowhere.txt")));
  EXPECT_EQ(kestest::ReadTextFile(dir.File("new.txt")), "new");
  ASSERT_EQ(plat::CreateNewFile(dir.File("private.txt"), "p", 1, plat::NewFileAccess::kOwnerOnly),
            plat::NewFileResult::kCreated);
  struct stat info {};
  ASSERT_EQ(stat(dir.File("private.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0077, 0u);
}

TEST(Files, TheHeadOfAFileComesWithItsWholeSize) {
  kestest::TempDir dir;
  const std::string path = dir.File("f.bin");
  ASSERT_TRUE(plat::WriteFileAtomically(path, "0123456789", 10));
  std::vector<uint8_t> head;
  uint64_t size = 0;
  ASSERT_TRUE(plat::ReadFileHead(path, 4, head, size));
  EXPECT_EQ(std::string(head.begin(), head.end()), "0123");
  EXPECT_EQ(size, 10u);
  ASSERT_TRUE(plat::ReadFileHead(path, 64, head, size));  // a short file gives what it has
  EXPECT_EQ(head.size(), 10u);
  EXPECT_FALSE(plat::ReadFileHead(dir.File("missing"), 4, head, size));
  EXPECT_FALSE(plat::ReadFileHead(dir.Path(), 4, head, size));
  EXPECT_TRUE(head.empty());
  EXPECT_EQ(size, 0u);
}

// Pieces of all sizes, small ones gathered and large ones written straight, make the same file;
// a writer dropped before its commit leaves the old file and no temporary one.
TEST(Files, AtomicWriterInPiecesReplacesOnlyOnCommit) {
  kestest::TempDir dir;
  const std::string path = dir.File("f.bin");
  ASSERT_TRUE(plat::WriteFileAtomically(path, "old", 3));
  std::vector<uint8_t> expected;
  {
    plat::AtomicFileWriter writer(path);
    ASSERT_TRUE(writer.Ok());
    for (size_t size : {size_t{0}, size_t{5}, size_t{3} << 20, size_t{1} << 20, size_t{700000}, size_t{1}}) {
      std::vector<uint8_t> piece(size);
      for (size_t i = 0; i < size; ++i) piece[i] = static_cast<uint8_t>(i * 7 + size);
      ASSERT_TRUE(writer.Append(piece.data(), piece.size()));
      expected.insert(expected.end(), piece.begin(), piece.end());
    }
    std::vector<uint8_t> before;
    ASSERT_TRUE(plat::ReadWholeFile(path, before));
    EXPECT_EQ(std::string(before.begin(), before.end()), "old");
    ASSERT_TRUE(writer.Commit());
  }
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile(path, bytes));
  EXPECT_TRUE(bytes == expected);
  EXPECT_FALSE(plat::PathExists(path + ".tmp"));
  {
    plat::AtomicFileWriter dropped(path);
    ASSERT_TRUE(dropped.Append("new", 3));
  }
  ASSERT_TRUE(plat::ReadWholeFile(path, bytes));
  EXPECT_TRUE(bytes == expected);
  EXPECT_FALSE(plat::PathExists(path + ".tmp"));
  plat::AtomicFileWriter nowhere(dir.File("missing/f.bin"));
  EXPECT_FALSE(nowhere.Ok());
  EXPECT_FALSE(nowhere.Append("x", 1));
  EXPECT_FALSE(nowhere.Commit());
}

}  // namespace

namespace {

std::string ReadText(const std::string& path) {
  std::vector<uint8_t> bytes;
  return plat::ReadWholeFile(path, bytes) ? std::string(bytes.begin(), bytes.end()) : std::string("<none>");
}

TEST(Files, ACopyNeverReplacesWhatIsAtItsTarget) {
  kestest::TempDir dir;
  const std::string from = dir.File("source.lua");
  ASSERT_TRUE(kestest::WriteTextFile(from, "script"));
  const std::string to = dir.File("copy.lua");
  EXPECT_TRUE(plat::CopyFileIfAbsent(from, to));
  EXPECT_EQ(ReadText(to), "script");
  ASSERT_TRUE(kestest::WriteTextFile(to, "mine"));
  EXPECT_FALSE(plat::CopyFileIfAbsent(from, to));
  EXPECT_EQ(ReadText(to), "mine");
  // A link at the target is not followed into the file it names.
  const std::string precious = dir.File("precious");
  ASSERT_TRUE(kestest::WriteTextFile(precious, "keep"));
  ASSERT_EQ(symlink(precious.c_str(), dir.File("link.lua").c_str()), 0);
  EXPECT_FALSE(plat::CopyFileIfAbsent(from, dir.File("link.lua")));
  EXPECT_EQ(ReadText(precious), "keep");
  EXPECT_FALSE(plat::CopyFileIfAbsent(dir.File("missing"), dir.File("other.lua")));
  EXPECT_FALSE(plat::PathExists(dir.File("other.lua")));
}

}  // namespace
