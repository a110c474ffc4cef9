#include "resources/resourcecache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "core/file/file.h"
#include "core/shell/errorbox.h"
#include "core/syslib/mainthread.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "support/image_writers.h"
#include "support/log_text.h"
#include "support/platform_fixture.h"
#include "ui/uiwindowmgr.h"

namespace {

struct FakeLog {
  std::mutex lock;
  std::vector<std::string> events;
  std::atomic<int> loads{0}, destroyed{0}, resets{0}, updates{0};
  // Replaces the default reading (the file must exist) when set.
  std::function<bool(const std::string&)> onLoad;

  void Add(const std::string& event) {
    std::lock_guard<std::mutex> guard(lock);
    events.push_back(event);
  }
  std::vector<std::string> Events() {
    std::lock_guard<std::mutex> guard(lock);
    return events;
  }
};

// A resource type that records what the cache does with it.
class CFakeRes : public CRes {
 public:
  CFakeRes(FakeLog* log, bool animated, bool clone = false) : m_log(log), m_animated(animated), m_clone(clone) {}
  ~CFakeRes() override {
    if (m_clone) ++m_log->destroyed;
  }
  CRes* Clone() const override { return new CFakeRes(m_log, m_animated, true); }
  bool Load(const char* path) override {
    ++m_log->loads;
    if (m_log->onLoad) return m_log->onLoad(path);
    if (CFile::IsExist(path)) return true;
    ShowErrorBox((std::string("Fake :: Cannot find File : ") + path).c_str(), MB_OK);
    return false;
  }
  void Reset() override { ++m_log->resets; }
  bool IsAnimated() override { return m_animated; }
  void UpdateAnimation() override { ++m_log->updates; }

 private:
  FakeLog* m_log;
  bool m_animated;
  bool m_clone;
};

class ResourceCacheTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    cache.RegisterType("act", "sprite\\", &fake);
    cache.RegisterType("bmp", "texture\\", &fake);
    cache.RegisterType("gif", "texture\\", &animated);
    cache.RegisterType("ebm", "..\\_tmpEmblem\\", &fake);
    cache.RegisterType("gat", "", &fake);
    chatBaseline = InstanceUIWindowMgr()->ChatLines().size();
  }

  void Data(const std::string& name) { kestest::WriteDataFile(dir.Path(), name, {1, 2, 3}); }
  void Text(const std::string& name, const std::string& text) {
    kestest::WriteDataFile(dir.Path(), name, kestest::Bytes(text.begin(), text.end()));
  }

  std::vector<std::string> NewChatLines() {
    const auto& lines = InstanceUIWindowMgr()->ChatLines();
    return {lines.begin() + static_cast<std::ptrdiff_t>(chatBaseline), lines.end()};
  }

  FakeLog log;
  CFakeRes fake{&log, false};
  CFakeRes animated{&log, true};
  CResourceCache cache;
  size_t chatBaseline = 0;
};

TEST_F(ResourceCacheTest, CaseAndTypeFolderGiveOneObject) {
  Data("sprite\\cursors.act");
  CRes* first = cache.GetRes("Cursors.ACT");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cache.GetRes("cursors.act"), first);
  EXPECT_EQ(cache.GetRes("sprite\\cursors.act"), first);
  EXPECT_EQ(cache.GetRes("SPRITE\\CURSORS.ACT"), first);
  EXPECT_EQ(log.loads, 1);
  EXPECT_STREQ(first->GetName(), "sprite\\cursors.act");
  EXPECT_EQ(first->UseCount(), 0);
  // A type without a folder uses names unchanged.
  Data("map.gat");
  CRes* grid = cache.GetRes("MAP.gat");
  ASSERT_NE(grid, nullptr);
  EXPECT_STREQ(grid->GetName(), "map.gat");
}

TEST_F(ResourceCacheTest, UnknownOrMissingExtensionIsSilentNull) {
  Data("sprite\\file.xyz");
  for (const char* name : {"file.xyz", "noextension", "trailingdot.", ""}) {
    EXPECT_EQ(cache.GetRes(name), nullptr) << name;
    EXPECT_FALSE(cache.IsResExist(name)) << name;
  }
  EXPECT_EQ(cache.GetRes(nullptr), nullptr);
  EXPECT_EQ(cache.GetResByString(""), nullptr);
  EXPECT_EQ(log.loads, 0);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_TRUE(NewChatLines().empty());
}

// A failed load is tried again only after the keep time: asked for every frame, a missing file
// would show its box every frame. Its box comes once in a run, and its chat lines; the later tries
// that fail say so only in the trace (a missing cursor file is tried for as long as the client runs,
// and two lines every keep time read as the same boxes again).
TEST_F(ResourceCacheTest, MissingFileShowsTheBoxOnceAndChatLinesOnce) {
  plat::LogCapture notes;
  EXPECT_EQ(cache.GetRes("Missing.ACT"), nullptr);
  for (int frame = 0; frame < 100; ++frame) {
    clock.Advance(16);
    EXPECT_EQ(cache.GetRes("Missing.ACT"), nullptr);
  }
  EXPECT_EQ(log.loads, 1);
  for (int retry = 0; retry < 5; ++retry) {
    clock.Advance(15001);
    EXPECT_EQ(cache.GetRes("Missing.ACT"), nullptr);
  }
  EXPECT_EQ(log.loads, 6);  // tried again after each keep time
  Data("sprite\\missing.act");
  EXPECT_EQ(cache.GetRes("Missing.ACT"), nullptr);  // still within the keep time of the last try
  clock.Advance(15001);
  EXPECT_NE(cache.GetRes("Missing.ACT"), nullptr);  // it has come
  size_t warnings = 0, traced = 0;
  for (const plat::LogLine& line : notes.Lines()) {
    if (line.text.find("Fake :: Cannot find File") == std::string::npos) continue;
    ++(line.level == plat::LogLevel::kTrace ? traced : warnings);
  }
  EXPECT_EQ(warnings, 0u) << kestest::LogText(notes);
  EXPECT_EQ(traced, plat::TraceEnabled() ? 5u : 0u) << kestest::LogText(notes);
  auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Fake :: Cannot find File : sprite\\missing.act");
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_EQ(NewChatLines(),
            (std::vector<std::string>{"Resource File Loading fail", "Missing.ACT", "sprite\\missing.act"}));
  EXPECT_EQ(log.destroyed, 6);
  // Emblems are missing as a rule: no chat lines for them, and one that has arrived is found at once.
  chatBaseline = InstanceUIWindowMgr()->ChatLines().size();
  EXPECT_EQ(cache.GetRes("guild_7.ebm"), nullptr);
  EXPECT_TRUE(NewChatLines().empty());
  Data("..\\_tmpEmblem\\guild_7.ebm");
  EXPECT_EQ(log.loads, 8);
  EXPECT_NE(cache.GetRes("guild_7.ebm"), nullptr);
  EXPECT_EQ(log.loads, 9);
}

// The pack's names are CP949: the chat lines show them in the process's code page, not byte by
// byte as another code page's letters.
TEST_F(ResourceCacheTest, TheLoadFailureLinesShowThePathInTheProcesssCodePage) {
  const std::string korean = "\xC0\xAF\xC0\xFA.bmp";  // "유저.bmp"
  const int before = plat::ProcessCodePage().Number();
  plat::SetProcessCodePage(65001);
  EXPECT_EQ(cache.GetRes(korean.c_str()), nullptr);
  plat::SetProcessCodePage(before);
  TakeBoxes();
  EXPECT_EQ(NewChatLines(), (std::vector<std::string>{"Resource File Loading fail", "\xEC\x9C\xA0\xEC\xA0\x80.bmp",
                                                      "texture\\\xEC\x9C\xA0\xEC\xA0\x80.bmp"}));
}

// A cache key holds 251 bytes: two long names that agree in their first 251 bytes would share one
// object. A name whose path does not fit is refused instead, as a failed load.
TEST_F(ResourceCacheTest, NamesLongerThanAKeyAreRefusedNeverAliased) {
  // "texture\\" and 243 bytes are 251: the two long names agree in every byte a key keeps.
  const std::string fitting = std::string(238, 'n') + ".bmp";  // 250 bytes with the folder
  const std::string first = std::string(243, 'n') + ".bmp";
  const std::string second = std::string(243, 'n') + "x.bmp";
  for (const std::string& name : {fitting, first, second}) Data("texture\\" + name);
  ASSERT_NE(cache.GetRes(fitting.c_str()), nullptr);
  EXPECT_EQ(cache.GetRes(first.c_str()), nullptr);
  EXPECT_EQ(cache.GetRes(second.c_str()), nullptr);
  EXPECT_FALSE(cache.IsResExist(first.c_str()));
  EXPECT_EQ(log.loads, 1);
  // Longer than a request may be: even cut to 259 bytes the name is refused, not taken for another.
  const std::string overlong = std::string(255, 'x') + ".bmp" + std::string(60, 'y') + ".bmp";
  EXPECT_EQ(cache.GetRes(overlong.c_str()), nullptr);
  EXPECT_EQ(cache.GetCachedCount(), 1u);
  // Refused like a file that cannot be read: chat lines once per name, no box.
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(NewChatLines().size(), 9u);
}

TEST_F(ResourceCacheTest, AliasTableNamesAnotherFile) {
  Text("ResNameTable.txt",
       "a.bmp#b.bmp#\r\n"
       "x.bmp#\ny.bmp#\n"
       "first.bmp#one.bmp#\nfirst.bmp#two.bmp#\n"
       "Upper.bmp#b.bmp#\n"
       "abcg@h.bmp#one.bmp#\n"
       "dangling.bmp#");
  ASSERT_TRUE(cache.LoadAliasTable("ResNameTable.txt"));
  EXPECT_EQ(cache.ResolveAlias("a.bmp"), "b.bmp");
  EXPECT_EQ(cache.ResolveAlias("x.bmp"), "y.bmp");            // a key survives the line end
  EXPECT_EQ(cache.ResolveAlias("first.bmp"), "one.bmp");      // the first definition wins
  EXPECT_EQ(cache.ResolveAlias("abcdefg@h.bmp"), "one.bmp");  // the three characters before "g@" drop
  EXPECT_EQ(cache.ResolveAlias("ab@h.bmp"), "ab@h.bmp");
  EXPECT_EQ(cache.ResolveAlias("dangling.bmp"), "dangling.bmp");

  Data("texture\\b.bmp");
  CRes* viaAlias = cache.GetRes("A.BMP");
  ASSERT_NE(viaAlias, nullptr);
  EXPECT_STREQ(viaAlias->GetName(), "texture\\b.bmp");
  EXPECT_EQ(cache.GetRes("b.bmp"), viaAlias);
  // Requests are lower-cased, so a key written with capitals never matches.
  EXPECT_EQ(cache.GetRes("Upper.bmp"), nullptr);
  // No table: nothing is aliased.
  EXPECT_FALSE(cache.LoadAliasTable("absent.txt"));
  EXPECT_EQ(cache.ResolveAlias("a.bmp"), "a.bmp");
}

// Every spelling of one file (case, type folder, alias, variant tag) finds the one cached object,
// and names that differ only past what a spelling may change stay apart, up to the longest key.
TEST_F(ResourceCacheTest, EverySpellingOfAFileFindsOneObjectAndOthersStayApart) {
  Text("ResNameTable.txt", "old.bmp#new.bmp#\nstemg@x.bmp#new.bmp#\n");
  ASSERT_TRUE(cache.LoadAliasTable("ResNameTable.txt"));
  const std::string longest = std::string(239, 'k') + ".bmp";  // 251 bytes with the folder
  for (const std::string& file : {std::string("new.bmp"), std::string("new2.bmp"), std::string("ne.bmp"), longest}) {
    Data("texture\\" + file);
  }
  struct Case {
    const char* name;
    const char* path;
  };
  const std::string longUpper = std::string(239, 'K') + ".BMP";
  const std::string longFolder = "texture\\" + longest;
  for (const Case c : {Case{"new.bmp", "texture\\new.bmp"}, Case{"NEW.BMP", "texture\\new.bmp"},
                       Case{"Texture\\New.bmp", "texture\\new.bmp"}, Case{"OLD.bmp", "texture\\new.bmp"},
                       Case{"stemabcg@x.bmp", "texture\\new.bmp"}, Case{"new2.bmp", "texture\\new2.bmp"},
                       Case{"NE.bmp", "texture\\ne.bmp"}, Case{longUpper.c_str(), longFolder.c_str()},
                       Case{longFolder.c_str(), longFolder.c_str()}}) {
    CRes* res = cache.GetRes(c.name);
    ASSERT_NE(res, nullptr) << c.name;
    EXPECT_STREQ(res->GetName(), c.path) << c.name;
    EXPECT_EQ(cache.GetRes(c.path), res) << c.name;
  }
  EXPECT_EQ(log.loads, 4);
  EXPECT_EQ(cache.GetCachedCount(), 4u);
  // One byte longer than a key is refused, never taken for the longest name it starts with.
  const std::string tooLong = std::string(239, 'k') + "k.bmp";
  Data("texture\\" + tooLong);
  EXPECT_EQ(cache.GetRes(tooLong.c_str()), nullptr);
  EXPECT_EQ(log.loads, 4);
}

TEST_F(ResourceCacheTest, AttributeFileNameOfAMap) {
  Text("ResNameTable.txt", "old.gat#new.gat#bare.gat#plain#");
  cache.LoadAliasTable("ResNameTable.txt");
  EXPECT_EQ(cache.MakeAttrFileName("Prontera"), "Prontera");
  EXPECT_EQ(cache.MakeAttrFileName("old"), "new");
  EXPECT_EQ(cache.MakeAttrFileName("bare"), "plain");
  EXPECT_EQ(cache.MakeAttrFileName(""), "");
}

TEST_F(ResourceCacheTest, UnusedResourcesExpireAfterTheKeepTime) {
  Data("sprite\\a.act");
  Data("sprite\\b.act");
  ASSERT_NE(cache.GetRes("a.act"), nullptr);
  clock.Advance(10000);
  ASSERT_NE(cache.GetRes("b.act"), nullptr);
  clock.Advance(4999);  // a unused for 14,999 ms
  cache.UnloadExpired();
  EXPECT_EQ(cache.GetCachedCount(), 2u);
  clock.Advance(2);  // a: 15,001 ms, b: 5,001 ms
  cache.UnloadExpired();
  EXPECT_EQ(cache.GetCachedCount(), 1u);
  ASSERT_NE(cache.GetRes("b.act"), nullptr);  // a hit refreshes the last-use time
  clock.Advance(15000);
  cache.UnloadExpired();
  EXPECT_EQ(cache.GetCachedCount(), 1u);
  clock.Advance(1);
  cache.UnloadExpired();
  EXPECT_EQ(cache.GetCachedCount(), 0u);
  EXPECT_EQ(log.loads, 2);
  EXPECT_EQ(log.resets, 2);
  EXPECT_EQ(log.destroyed, 2);
}

TEST_F(ResourceCacheTest, ExpiryIsMeasuredAcrossTheTimerWrap) {
  Data("sprite\\a.act");
  clock.Set(0xFFFFF000u);
  ASSERT_NE(cache.GetRes("a.act"), nullptr);
  clock.Set(0x100);  // 4,352 ms later
  cache.UnloadExpired();
  EXPECT_EQ(cache.GetCachedCount(), 1u);
  clock.Set(0x100 + 15000);
  cache.UnloadExpired();
  EXPECT_EQ(cache.GetCachedCount(), 0u);
}

TEST_F(ResourceCacheTest, ReleaseRulesSpareWhatIsHeld) {
  Data("sprite\\held.act");
  Data("sprite\\free.act");
  Data("texture\\free.bmp");
  CRes* held = cache.GetRes("held.act");
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->AddRef(), 1);
  cache.GetRes("free.act");
  cache.GetRes("free.bmp");
  clock.Advance(20000);

  cache.UnloadType("bmp");
  cache.UnloadType("xyz");
  EXPECT_EQ(cache.GetCachedCount(), 2u);
  cache.UnloadExpired();
  EXPECT_EQ(cache.GetCachedCount(), 1u);
  cache.UnloadUnused();
  cache.UnloadType("act");
  EXPECT_EQ(cache.FindCached(0, "sprite\\held.act"), held);

  // Release stamps the time but frees nothing; the count reaching 0 makes it unused.
  clock.Advance(1000);
  held->Release();
  EXPECT_EQ(held->UseCount(), 0);
  EXPECT_EQ(held->LastUseTime(), clock.Milliseconds());
  held->AddRef();
  cache.UnloadAll();
  EXPECT_EQ(cache.GetCachedCount(), 0u);
  EXPECT_EQ(log.destroyed, 3);
}

TEST_F(ResourceCacheTest, UnloadResFreesExactlyThatOne) {
  Data("sprite\\a.act");
  Data("sprite\\b.act");
  CRes* a = cache.GetRes("a.act");
  CRes* b = cache.GetRes("b.act");
  a->AddRef();
  cache.UnloadRes(a);
  EXPECT_EQ(cache.FindCached(0, "sprite\\a.act"), nullptr);
  EXPECT_EQ(cache.FindCached(0, "sprite\\b.act"), b);
  // Something the cache does not hold is ignored.
  CFakeRes stranger(&log, false);
  cache.UnloadRes(&stranger);
  cache.UnloadRes(nullptr);
  EXPECT_EQ(cache.GetCachedCount(), 1u);
}

TEST_F(ResourceCacheTest, AnimatedResourcesStepEachFrameUntilFreed) {
  Data("texture\\spin.gif");
  Data("texture\\still.bmp");
  CRes* spin = cache.GetRes("spin.gif");
  cache.GetRes("still.bmp");
  EXPECT_EQ(cache.GetAnimatedCount(), 1u);
  cache.UpdateAnimations();
  cache.UpdateAnimations();
  EXPECT_EQ(log.updates, 2);
  cache.UnloadRes(spin);
  EXPECT_EQ(cache.GetAnimatedCount(), 0u);
  cache.UpdateAnimations();
  EXPECT_EQ(log.updates, 2);
}

TEST_F(ResourceCacheTest, IsResExistAsksTheCacheThenTheFiles) {
  Data("sprite\\onfile.act");
  EXPECT_TRUE(cache.IsResExist("OnFile.act"));
  EXPECT_EQ(log.loads, 0);
  EXPECT_FALSE(cache.IsResExist("nowhere.act"));
  EXPECT_FALSE(cache.IsResExist(nullptr));

  CRes* res = cache.GetRes("onfile.act");
  std::filesystem::remove(dir.File("data/sprite/onfile.act"));
  clock.Advance(5000);
  EXPECT_TRUE(cache.IsResExist(std::string("onfile.act")));
  EXPECT_EQ(res->LastUseTime(), clock.Milliseconds());
}

TEST_F(ResourceCacheTest, AnotherThreadWaitsWhileALoadReentersTheCache) {
  std::promise<void> outerInLoad, releaseOuter;
  std::shared_future<void> release = releaseOuter.get_future().share();
  log.onLoad = [&](const std::string& path) {
    if (path == "sprite\\outer.act") {
      log.Add("outer begin");
      // A reader fetching its companion file re-enters the cache on the same thread.
      log.Add(cache.GetRes("inner.act") ? "inner loaded" : "inner failed");
      outerInLoad.set_value();
      release.wait();
      log.Add("outer end");
    } else if (path == "sprite\\other.act") {
      log.Add("other");
    }
    return true;
  };
  std::thread first([&] { cache.GetRes("outer.act"); });
  outerInLoad.get_future().wait();
  std::atomic<bool> secondDone{false};
  std::thread second([&] {
    cache.GetRes("other.act");
    secondDone = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(secondDone);
  releaseOuter.set_value();
  first.join();
  second.join();
  EXPECT_EQ(log.Events(), (std::vector<std::string>{"outer begin", "inner loaded", "outer end", "other"}));
  EXPECT_EQ(cache.GetCachedCount(), 3u);
}

TEST_F(ResourceCacheTest, FailuresOnALoaderThreadAreShownByTheMainThread) {
  std::thread loader([&] { EXPECT_EQ(cache.GetRes("absent.act"), nullptr); });
  loader.join();
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_TRUE(NewChatLines().empty());
  EXPECT_EQ(RunMainThreadTasks(), 2);  // the reader's box, then the chat lines
  auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Fake :: Cannot find File : sprite\\absent.act");
  EXPECT_EQ(NewChatLines().size(), 3u);
}

TEST(ResourceTypes, TheClientRegistersNineteenTypesInOrder) {
  struct {
    const char* extension;
    const char* folder;
  } types[] = {{"act", "sprite\\"},  {"rma", "model\\"},          {"gat", ""},         {"bmp", "texture\\"},
               {"tga", "texture\\"}, {"jpg", "texture\\"},        {"png", "texture\\"}, {"gif", "texture\\"},
               {"ebm", "..\\_tmpEmblem\\"}, {"str", "texture\\effect\\"}, {"gnd", ""}, {"imf", "imf\\"},
               {"rsm", "model\\"},  {"rsx", "model\\"},          {"gr2", "model\\3dmob\\"}, {"pal", "palette\\"},
               {"spr", "sprite\\"}, {"wav", "wav\\"},            {"rsw", ""}};
  CResourceCache* cache = InstanceCResourceCache();
  ASSERT_EQ(cache->GetTypeCount(), 19);
  for (int i = 0; i < 19; ++i) {
    EXPECT_EQ(cache->GetExtIndex(types[i].extension), i) << types[i].extension;
    EXPECT_STREQ(cache->GetTypeFolder(i), types[i].folder) << types[i].extension;
  }
  EXPECT_EQ(cache->GetExtIndex("BMP"), -1);  // extensions match byte for byte
}

}  // namespace
