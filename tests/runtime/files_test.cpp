#include "runtime/files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "runtime/disk_sync.h"
#include "runtime/error.h"
#include "runtime/path_resolver.h"
#include "support/error_of.h"

using namespace runtime;
namespace fs = std::filesystem;

namespace {

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("kvt_runtime_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    setPathResolver(nullptr);
    Close();
    fs::remove_all(dir_);
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  std::string contents(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  void make(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }

  fs::path dir_;
};

}  // namespace

TEST_F(Files, PrintZonesTabAndSpc) {
  Open(path("r.doc"), OpenMode::Output, 1);
  Print(1, "Beam", Semi, 5, Comma, "x");
  Print(1, 1, Comma, -2.5, Comma, 0.5);
  Print(1, "ab", Tab(10), "c");
  Print(1, "abcdef", Tab(3), "x");
  Print(1, "a", Spc(3), "b");
  Print(1, Comma, "z");
  Print(1, "a", Semi);
  Print(1, Tab(5), "b", Comma);
  Print(1, "c");
  Print(1);
  Print(1, "M=", Semi, 12.125f, Semi, true);
  Close(1);
  EXPECT_EQ(contents("r.doc"),
            "Beam 5        x\r\n"
            " 1            -2.5           .5 \r\n"
            "ab       c\r\n"
            "abcdef\r\n"
            "  x\r\n"
            "a   b\r\n"
            "              z\r\n"
            "a   b         c\r\n"
            "\r\n"
            "M= 12.125 True\r\n");
}

TEST_F(Files, WriteRecordIsByteExact) {
  Open(path("w.dat"), OpenMode::Output, 1);
  Write(1, "Beam", 5, 0.5, -0.5, 1e20, true, false, Empty, Null, 2.25, Integer{-3});
  Write(1, 0, 0, 0);
  Write(1);
  Close(1);
  EXPECT_EQ(contents("w.dat"),
            "\"Beam\",5,.5,-.5,1E+20,#TRUE#,#FALSE#,,#NULL#,2.25,-3\r\n"
            "0,0,0\r\n"
            "\r\n");
}

TEST_F(Files, WriteThenInputRoundTrip) {
  Open(path("rt.dat"), OpenMode::Output, 3);
  Write(3, "a, b", 1.5, -3, 601.7499999999999, 1.0 / 3, 1e-7, true);
  Write(3, "", Empty, 7);
  Close(3);

  Open(path("rt.dat"), OpenMode::Input, 3);
  std::string text;
  double d = 0, third = 0, tiny = 0, big = 0;
  Integer i = 0;
  bool flag = false;
  Input(3, text, d, i, big, third, tiny, flag);
  EXPECT_EQ(text, "a, b");
  EXPECT_EQ(d, 1.5);
  EXPECT_EQ(i, -3);
  EXPECT_EQ(big, 601.75);
  EXPECT_NEAR(third, 1.0 / 3, 1e-15);
  EXPECT_EQ(tiny, 1e-7);
  EXPECT_TRUE(flag);
  std::string empty = "x";
  Variant nothing = 1.0;
  Long seven = 0;
  Input(3, empty, nothing, seven);
  EXPECT_EQ(empty, "");
  EXPECT_TRUE(nothing.isEmpty());
  EXPECT_EQ(seven, 7);
  EXPECT_TRUE(Eof(3));
  EXPECT_EQ(errorOf([&] { Input(3, d); }), errInputPastEnd);
}

TEST_F(Files, InputFieldsAsThePlatformReadsThem) {
  make("f.dat", "abc,12abc,\"7\",  4.5  ,2.5\r\n\r\n  hello world  ,\"q\"x,9 8\n#NULL#,#TRUE#\r\n");
  Open(path("f.dat"), OpenMode::Input, 1);
  double a = -1, b = 0, c = 0, d = 0;
  Integer half = 0;
  Input(1, a, b, c, d, half);
  EXPECT_EQ(a, 0);  // no number: 0, as the platform's Input # gives
  EXPECT_EQ(b, 12);
  EXPECT_EQ(c, 7);
  EXPECT_EQ(d, 4.5);
  EXPECT_EQ(half, 2);  // halves to even
  std::string s, q;
  double nine = 0, eight = 0;
  Input(1, s, q, nine, eight);  // the blank line between records is skipped
  EXPECT_EQ(s, "hello world");
  EXPECT_EQ(q, "q");
  EXPECT_EQ(nine, 9);
  EXPECT_EQ(eight, 8);
  Variant null, yes;
  Input(1, null, yes);
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(yes, Variant(true));
  EXPECT_TRUE(Eof(1));
}

TEST_F(Files, InputIntoIntegerOverflows) {
  make("o.dat", "40000\r\n");
  Open(path("o.dat"), OpenMode::Input, 1);
  Integer n = 0;
  EXPECT_EQ(errorOf([&] { Input(1, n); }), errOverflow);
}

TEST_F(Files, LineInputTakesEveryLineEnd) {
  // CRs doubled before an LF end one line; CRs that no LF follows end a line each.
  make("l.txt", "one\r\ntwo\nthree\rfour\r\n\r\nfive\r\r\nsix\r\rlast");
  Open(path("l.txt"), OpenMode::Input, 1);
  std::vector<std::string> lines;
  while (!Eof(1)) lines.push_back(LineInput(1));
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "four", "", "five", "six", "",
                                             "last"}));
  EXPECT_EQ(errorOf([] { LineInput(1); }), errInputPastEnd);
}

TEST_F(Files, EofAtTheEndAndAtCtrlZ) {
  make("empty.txt", "");
  Open(path("empty.txt"), OpenMode::Input, 1);
  EXPECT_TRUE(Eof(1));
  EXPECT_EQ(errorOf([] { LineInput(1); }), errInputPastEnd);
  make("z.txt",
       "a\r\n\x1A"
       "b\r\n");
  Open(path("z.txt"), OpenMode::Input, 2);
  EXPECT_EQ(LineInput(2), "a");
  EXPECT_TRUE(Eof(2));
  EXPECT_EQ(Lof(2), 7);
  make("n.txt", "1,2\r\n");
  Open(path("n.txt"), OpenMode::Input, 3);
  double x = 0, y = 0;
  Input(3, x, y);
  EXPECT_TRUE(Eof(3));
}

TEST_F(Files, InputStringReadsBytes) {
  make("b.txt", "ab\r\ncd");
  Open(path("b.txt"), OpenMode::Input, 1);
  EXPECT_EQ(InputString(4, 1), "ab\r\n");
  EXPECT_EQ(Seek(1), 5);
  EXPECT_EQ(errorOf([] { InputString(3, 1); }), errInputPastEnd);
  EXPECT_EQ(InputString(2, 1), "cd");
}

TEST_F(Files, AppendAddsAtTheEnd) {
  Open(path("a.txt"), OpenMode::Output, 1);
  Print(1, "first");
  Close(1);
  Open(path("a.txt"), OpenMode::Append, 1);
  Print(1, "second");
  EXPECT_EQ(Lof(1), 15);
  Close(1);
  EXPECT_EQ(contents("a.txt"), "first\r\nsecond\r\n");
}

TEST_F(Files, DataIsOnDiskWhenCloseReturns) {
  Open(path("big.dat"), OpenMode::Output, 1);
  for (int i = 0; i < 20000; ++i) Write(1, i, i * 0.5);
  Print(1, "end");
  Close(1);
  std::string text = contents("big.dat");
  EXPECT_EQ(text.substr(text.size() - 5), "end\r\n");
  EXPECT_EQ(text.substr(0, 9), "0,0\r\n1,.5");
}

TEST_F(Files, FreeFileGivesTheLowestFreeNumber) {
  EXPECT_EQ(FreeFile(), 1);
  Open(path("1"), OpenMode::Output, FreeFile());
  Open(path("2"), OpenMode::Output, FreeFile());
  EXPECT_EQ(FreeFile(), 3);
  Close(1);
  EXPECT_EQ(FreeFile(), 1);
  EXPECT_EQ(FreeFile(1), 256);
  Close(2);
  for (int n = 2; n <= 255; ++n) Open(path("2"), OpenMode::Input, n);
  EXPECT_EQ(errorOf([] { FreeFile(); }), 0);  // number 1 is still free
  Open(path("1"), OpenMode::Input, 1);
  EXPECT_EQ(errorOf([] { FreeFile(); }), errTooManyFiles);
}

TEST_F(Files, OpenErrors) {
  make("x.dat", "1\r\n");
  std::string x = path("x.dat");
  EXPECT_EQ(errorOf([&] { Open(x, OpenMode::Input, 0); }), errBadFileNameOrNumber);
  EXPECT_EQ(errorOf([&] { Open(x, OpenMode::Input, 512); }), errBadFileNameOrNumber);
  EXPECT_EQ(errorOf([] { Print(7, "x"); }), errBadFileNameOrNumber);
  EXPECT_EQ(errorOf([&] { Open(path("missing.dat"), OpenMode::Input, 1); }), errFileNotFound);
  EXPECT_EQ(errorOf([&] { Open(path("no/x.dat"), OpenMode::Input, 1); }), errPathNotFound);
  EXPECT_EQ(errorOf([&] { Open(path("no/x.dat"), OpenMode::Output, 1); }), errPathNotFound);
  EXPECT_EQ(errorOf([&] { Open(dir_.string(), OpenMode::Input, 1); }), errPathFileAccess);
  EXPECT_EQ(errorOf([&] { Open(dir_.string(), OpenMode::Output, 1); }), errPathFileAccess);

  make("ro.dat", "keep");
  fs::permissions(dir_ / "ro.dat", fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(errorOf([&] { Open(path("ro.dat"), OpenMode::Output, 1); }), errPathFileAccess);
  EXPECT_EQ(errorOf([&] { Open(path("ro.dat"), OpenMode::Append, 1); }), errPathFileAccess);
  EXPECT_EQ(contents("ro.dat"), "keep");
  Open(path("ro.dat"), OpenMode::Input, 1);  // reading a read-only file is fine
  Close(1);

  Open(x, OpenMode::Input, 1);
  EXPECT_EQ(errorOf([&] { Open(path("other"), OpenMode::Output, 1); }), errFileAlreadyOpen);
  Open(x, OpenMode::Input, 2);  // the same file twice for reading
  EXPECT_EQ(errorOf([&] { Open(x, OpenMode::Output, 3); }), errFileAlreadyOpen);
  EXPECT_EQ(contents("x.dat"), "1\r\n");  // not emptied by the refused Open
  Close();

  Open(x, OpenMode::Output, 1);
  EXPECT_EQ(errorOf([&] { Open(x, OpenMode::Append, 2); }), errFileAlreadyOpen);
  EXPECT_EQ(errorOf([&] { Open(x, OpenMode::Input, 2); }), errFileAlreadyOpen);
  EXPECT_EQ(errorOf([] { LineInput(1); }), errBadFileMode);
  EXPECT_EQ(errorOf([] { Eof(1); }), errBadFileMode);
  Close(1);
  Open(x, OpenMode::Input, 1);
  EXPECT_EQ(errorOf([] { Print(1, "x"); }), errBadFileMode);
  Close(1);
  Close(1);  // closing a closed number is no error
}

TEST_F(Files, BackslashPathsGoThroughTheResolver) {
  std::string seen;
  setPathResolver([&](std::string_view p, PathUse) {
    seen = std::string(p);
    return dir_ / "mapped.dat";
  });
  Open("C:\\KVT\\TINPUT2.DAT", OpenMode::Output, 1);
  Print(1, "ok");
  Close(1);
  EXPECT_EQ(seen, "C:\\KVT\\TINPUT2.DAT");
  EXPECT_EQ(contents("mapped.dat"), "ok\r\n");
}

TEST_F(Files, BinaryGetAndPut) {
  Open(path("sheet.obj"), OpenMode::Binary, 1);
  Put(1, 1, std::string("HELLO"));
  Put(1, 0, Long{0x01020304});
  EXPECT_EQ(Lof(1), 9);
  EXPECT_EQ(Seek(1), 10);
  EXPECT_EQ(Loc(1), 9);
  std::string word(5, ' ');
  Get(1, 1, word);
  EXPECT_EQ(word, "HELLO");
  Long n = 0;
  Get(1, 0, n);
  EXPECT_EQ(n, 0x01020304);
  EXPECT_FALSE(Eof(1));
  Get(1, 0, n);
  EXPECT_TRUE(Eof(1));
  Seek(1, 2);
  EXPECT_EQ(InputString(3, 1), "ELL");
  Close(1);
  EXPECT_EQ(contents("sheet.obj"), std::string("HELLO\x04\x03\x02\x01", 9));
  Open(path("sheet.obj"), OpenMode::Binary, 1);
  EXPECT_EQ(errorOf([] { InputString(10, 1); }), errInputPastEnd);
  EXPECT_EQ(errorOf([] { Print(1, "x"); }), errBadFileMode);
}

TEST_F(Files, FailedWriteReportsDiskFullAndFreesTheNumber) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Open("/dev/full", OpenMode::Output, 1);
  Print(1, "x");
  EXPECT_EQ(errorOf([] { Close(1); }), errDiskFull);
  EXPECT_FALSE(isOpen(1));
}

// A save replaces the old file only when the new one is written whole: on a full disk the old
// file is as it was, the number is free, no temporary is left, and nothing throws from a scope.
TEST_F(Files, AnOutputFileReplacesTheOldOneOnlyWhenWrittenWhole) {
  const auto entries = [&] {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++n;
    return n;
  };
  make("note.doc", "old note");
  Open(path("note.doc"), OpenMode::Output, 1);
  Print(1, "new");
  EXPECT_EQ(contents("note.doc"), "old note");  // still whole while the new one is written
  Close(1);
  EXPECT_EQ(contents("note.doc"), "new\r\n");

  struct Case {
    const char* what;
    std::uintmax_t room;
    std::size_t bytes;
  } cases[] = {{"nothing can be written", 0, 10},
               {"the disk fills at the final write", 100, 1000},
               {"the disk fills half way", 70000, 200000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    limitWriteRoom(c.room);
    int error = 0;
    try {
      Open(path("note.doc"), OpenMode::Output, 2);
      Print(2, std::string(c.bytes, 'x'));
      Close(2);
    } catch (const Error& e) {
      error = e.number();
    }
    limitWriteRoom(std::nullopt);
    EXPECT_EQ(error, errDiskFull);
    EXPECT_EQ(takeLastSaveFailure(), path("note.doc"));
    Abandon(2);  // a handler that gave up half way
    EXPECT_FALSE(isOpen(2));
    EXPECT_EQ(contents("note.doc"), "new\r\n");
    EXPECT_EQ(entries(), 1u);  // no temporary left beside it
  }

  // A scope's file: close() raises where the save was asked for; the destructor never does,
  // and a scope left by an error gives the half-written file up.
  limitWriteRoom(0);
  EXPECT_EQ(errorOf([&] {
              ScopedFile out(path("note.doc"), OpenMode::Output);
              Print(out, "lost");
              out.close();
            }),
            errDiskFull);
  EXPECT_NO_THROW({
    ScopedFile out(path("note.doc"), OpenMode::Output);
    Print(out, "lost");
  });
  limitWriteRoom(std::nullopt);
  EXPECT_THROW(
      {
        ScopedFile out(path("note.doc"), OpenMode::Output);
        Print(out, "half");
        runtime::raise(errSubscript);
      },
      Error);
  EXPECT_EQ(contents("note.doc"), "new\r\n");
  EXPECT_EQ(entries(), 1u);
}

// A save over a file puts its data on the disk before the rename and the rename on the disk
// after it: a machine stop between them leaves the old file or the new, never an empty one. A
// file new to its folder replaces nothing and waits on no disk.
TEST_F(Files, ASaveOverAFileIsOnTheDiskBeforeAndAfterItsRename) {
  std::vector<std::string> seen;  // each sync, with what the saved file held then
  watchDiskSyncs([&](DiskSync kind, const fs::path& synced) {
    const bool temporary = synced.filename().string().starts_with("note.doc~");
    seen.push_back(std::string(kind == DiskSync::File ? (temporary ? "temporary" : "file")
                                                      : (synced == dir_ ? "folder" : "other")) +
                   ": " + contents("note.doc"));
  });
  SaveWholeFile(path("note.doc"), "first");
  EXPECT_EQ(seen, std::vector<std::string>{});
  SaveWholeFile(path("note.doc"), "second");
  watchDiskSyncs({});
  EXPECT_EQ(seen, (std::vector<std::string>{"temporary: first", "folder: second"}));
}

TEST_F(Files, AFileLeftOpenIsWrittenOutWhenTheProgramEnds) {
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Open(path("left.doc"), OpenMode::Output, 1);
    Print(1, "left open");
    std::exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(contents("left.doc"), "left open\r\n");
}

// A "Unicode" file reads as the code page's own text: the characters the Windows code page holds
// beyond Latin-1 (quotes, dashes, the euro sign an editor puts in) are those bytes, and only a
// character it lacks stands as "?".
TEST(ReadText, UnicodeReadsAsTheWindowsCodePage) {
  struct Case {
    const char* what;
    std::u16string text;
    std::string read;
  };
  const Case cases[] = {
      {"plain letters", u"M 25, Fe 415", "M 25, Fe 415"},
      {"Latin-1 letters", u"\u00B2 \u00B0C \u00D8", "\xB2 \xB0" "C \xD8"},
      {"curly quotes and dashes", u"\u2018a\u2019 \u201Cb\u201D 1\u20132 \u2014",
       "\x91" "a\x92 \x93" "b\x94 1\x96" "2 \x97"},
      {"the euro sign and the ellipsis", u"\u20AC5\u2026", "\x80" "5\x85"},
      {"a C1 control the code page puts elsewhere", u"a\u0085b", "a?b"},
      {"a letter outside the code page", u"\u03C3 = 12", "? = 12"},
      {"a character beyond the first plane", u"x\U0001F600y", "x?y"},
      {"a lone half of a pair", u"x\xD800y\xDC00", "x?y?"},
      {"nothing but the mark", u"", ""},
  };
  for (const Case& c : cases) {
    for (const bool little : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (little ? ", low byte first" : ", high byte first"));
      std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
      for (const char16_t u : c.text) {
        const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
        bytes += little ? lo : hi;
        bytes += little ? hi : lo;
      }
      asReadText(bytes);
      EXPECT_EQ(bytes, c.read);
    }
  }
  // A file saved as UTF-8 with its mark reads the same way; one without a mark is the code
  // page's bytes as they stand.
  std::string marked = "\xEF\xBB\xBF" "25\xC2\xB0 \xE2\x80\x98" "a\xE2\x80\x99 \xCF\x83";
  asReadText(marked);
  EXPECT_EQ(marked, "25\xB0 \x91" "a\x92 ?");
  std::string plain = "25\xB0 \xC2\xB0";
  asReadText(plain);
  EXPECT_EQ(plain, "25\xB0 \xC2\xB0");
  // Whether a character was lost is told; a "?" of the file's own is none.
  for (const auto& [bytes, lost] : std::vector<std::pair<std::string, bool>>{
           {std::string("\xFF\xFE?\0a\0", 6), false},
           {std::string("\xFF\xFE\xC3\x03", 4), true},
           {"\xEF\xBB\xBF?a\xC2\xB0", false},
           {"\xEF\xBB\xBF?\xCF\x83", true},
           {"?\xCF\x83", false}}) {
    std::string text = bytes;
    EXPECT_EQ(asCodePageText(text), lost) << bytes;
  }
}
