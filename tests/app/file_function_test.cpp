// Path tests and right-aligned number columns.
#include "app/file_function.h"

#include <gtest/gtest.h>

#include "app/mod_file_functions.h"
#include "host/attributes.h"
#include "host/temp_drive.h"

namespace kvt {
namespace {

class Paths : public ::testing::Test {
 protected:
  void SetUp() override {
    d.write("C:\\KVT\\PLAIN.DAT", "x");
    d.write("C:\\KVT\\SECRET.DAT", "x");
    host::SetAttr("C:\\KVT\\SECRET.DAT", host::vbHidden);
    d.write("C:\\KVT\\LOCKED.DAT", "x");
    host::SetAttr("C:\\KVT\\LOCKED.DAT", host::vbReadOnly | host::vbArchive);
    d.write("C:\\KVT\\SYS.DAT", "x");
    host::SetAttr("C:\\KVT\\SYS.DAT", host::vbSystem);
    d.write("C:\\KVT\\NORMAL.DAT", "x");
    host::SetAttr("C:\\KVT\\NORMAL.DAT", host::vbNormal);
    d.makeFolder("C:\\KVT\\QUBREN");
  }
  host::TempDrive d;
};

TEST_F(Paths, FileExistsSeesOnlyPlainFiles) {
  struct Case {
    const char* path;
    bool exists;
  } cases[] = {
      {"C:\\KVT\\PLAIN.DAT", true},
      {"c:\\kvt\\plain.dat", true},
      {"C:\\KVT\\LOCKED.DAT", true},
      {"C:\\KVT\\SECRET.DAT", false},
      {"C:\\KVT\\SYS.DAT", false},
      {"C:\\KVT\\MISSING.DAT", false},
      {"C:\\KVT", false},
      {"C:\\KVT\\", true},  // the folder holds a plain file
      {"C:\\KVT\\QUBREN\\", false},
      {"C:\\KVT\\P*.DAT", true},
      {"C:\\KVT\\?LAIN.DAT", true},
      {"D:\\KVT\\PLAIN.DAT", false},
      {"C:\\KVT\\bad|name", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(FileExists(c.path), c.exists) << c.path;
}

TEST_F(Paths, PathExistsFindsFilesAndFoldersOfAnyKind) {
  struct Case {
    const char* path;
    bool exists;
  } cases[] = {
      {"C:\\KVT", true},         {"C:\\KVT\\", true},      {"C:\\KVT\\SECRET.DAT", true},
      {"C:\\KVT\\QUBREN", true}, {"C:\\", false},          {"", false},
      {"C:\\KVT\\NOPE", false},  {"C:\\KVT\\*.DAT", true},
  };
  for (const Case& c : cases) EXPECT_EQ(PathExists(c.path), c.exists) << c.path;
}

TEST_F(Paths, AttributeLettersComeInTheOrderDASHR) {
  struct Case {
    const char* path;
    const char* letters;
  } cases[] = {
      {"C:\\KVT\\PLAIN.DAT", "A"}, {"C:\\KVT\\LOCKED.DAT", "AR"}, {"C:\\KVT\\NORMAL.DAT", ""},
      {"C:\\KVT\\SECRET.DAT", ""}, {"C:\\KVT\\MISSING.DAT", ""},  {"C:\\KVT\\QUBREN", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetFileAttributeLetters(c.path), c.letters) << c.path;
}

TEST(Formatters, PadOnTheLeftAndNeverCut) {
  struct Case {
    std::string (*format)(double, runtime::Integer);
    double value;
    int width;
    const char* text;
  } cases[] = {
      {FormatFixed2, 0, 0, ".00"},
      {FormatFixed2, 0.5, 0, ".50"},
      {FormatFixed2, -2.25, 0, "-2.25"},
      {FormatFixed2, 12.125, 10, "     12.13"},
      {FormatFixed2, 123456789.5, 6, "123456789.50"},
      {FormatFixed2, 0, 8, "     .00"},
      {FormatFixed2, 7, -3, "7.00"},
      {FormatFixed4, 0, 0, ".0000"},
      {FormatFixed4, 0.5, 0, ".5000"},
      {FormatFixed4, -2.25, 0, "-2.2500"},
      {FormatFixed4, -0.5, 10, "    -.5000"},
      {FormatFixed10, 0.5, 0, ".5000000000"},
      {FormatFixed10, -2.25, 14, " -2.2500000000"},
      {FormatFixed13, 0, 0, ".0000000000000"},
      {FormatFixed13, -2.25, 0, "-2.2500000000000"},
      {FormatFraction10, 0, 0, ".0000000000"},
      {FormatFraction10, -2.25, 0, "-2.2500000000"},
      {FormatFraction10, 12.5, 0, "12.5000000000"},
      {FormatWhole, 0, 5, "     "},
      {FormatWhole, 0.4, 3, "   "},
      {FormatWhole, 0.5, 0, "1"},
      {FormatWhole, -2.25, 0, "-2"},
      {FormatWhole, 2.5, 0, "3"},
      {FormatWhole, -2.5, 4, "  -3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.format(c.value, static_cast<runtime::Integer>(c.width)), c.text)
        << c.value << " width " << c.width;
}

}  // namespace
}  // namespace kvt
