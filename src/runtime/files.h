// File statements with file numbers, one table for the whole process as in the platform:
// Open ... For Input/Output/Append/Binary/Random As #n, Print #, Write #, Input #, Line Input #,
// Input$, Get, Put, EOF, LOF, Loc, Seek, Close, FreeFile. Files are plain bytes of the Windows code
// page; every line written ends in CR LF; readers take CR LF, LF and a lone CR as a line end.
// Every path goes through resolvePath, so the host's drive mapping applies.
//
// Errors: 52 bad file number (outside 1..511 or not open), 53 file not found, 54 wrong mode for
// the statement, 55 number in use or file already open for writing, 62 input past end of file,
// 67 no free number, 75 path/file access (a folder, or a read-only file to be written), 76 path
// not found, 57/61 write failure/disk full.
#pragma once

#include <array>
#include <concepts>
#include <exception>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/numbers.h"
#include "runtime/print.h"
#include "runtime/variant.h"

namespace runtime {

enum class OpenMode { Input, Output, Append, Binary, Random };

// Lowest free number in 1..255 (range 1: 256..511); 67 when none is free.
Integer FreeFile(int range = 0);

// Input: the file must exist (53; 76 when its folder is missing). Output empties or creates it,
// Append adds at its end; both raise 55 while the same file is open under any number, and Input
// raises 55 while it is open for Output or Append. A file may be open for Input twice.
// Binary and Random open or create the file for reading and writing (reading only when it is
// read-only); Random uses recordLength bytes per record.
void Open(std::string_view path, OpenMode mode, int fileNumber, Long recordLength = 128);
// Output into a file the program made for itself beside the one it will replace, and puts in
// place itself (a staged temporary no one else reads): written where it stands, with no second
// temporary beside it.
void OpenStagedOutput(std::string_view path, int fileNumber);
// Writes out what is pending and frees the number; a number that is not open is ignored.
// A file opened for Output is written beside its place and put there only here, whole: when a
// write failed (61 disk full, 57) the number is freed, the file it was to replace is as it was,
// and the error is raised again here.
void Close(int fileNumber);
void Close();  // all files
// Frees the number without putting a file opened for Output in place: the file it was to
// replace stays as it was (a write given up half way). Never raises.
void Abandon(int fileNumber) noexcept;
bool isOpen(int fileNumber);

// Input: true when nothing but the end (or a Ctrl-Z) remains. Binary/Random: true after a Get
// that could not read all it asked for. 54 for Output and Append.
bool Eof(int fileNumber);
Long Lof(int fileNumber);  // length in bytes
// Binary: the last byte read or written; Random: the last record; sequential: bytes / 128.
Long Loc(int fileNumber);
Long Seek(int fileNumber);  // next byte (record for Random), 1-based
void Seek(int fileNumber, Long position);

// Writes `bytes` as the whole of a file, as Output and Close do: the old file is replaced only
// once the new one is written out, and stays as it was when that fails (the error is raised).
void SaveWholeFile(std::string_view path, std::string_view bytes);

// The program path of the last file opened for Output that could not be written out, and forgets
// it: which file of a set a failed save names.
std::optional<std::string> takeLastSaveFailure();

// How many files have been replaced, made or removed by a save since the program started (each
// written file put in its place, each file a set saved together removes): a save that failed
// tells by it whether any file changed before the failure.
std::uint64_t filesChangedBySaves();
namespace detail {
void countFileChanged();
}  // namespace detail

// How a written temporary takes the place of its file (real paths); the host installs one that
// keeps the replaced file's attributes. Raises runtime::Error when it cannot. Empty: a rename.
using FileReplacer =
    std::function<void(const std::filesystem::path& temporary, const std::filesystem::path& target)>;
void setFileReplacer(FileReplacer replace);

// Makes a new file beside `target` under a name no entry held: its name, `mark` and six letters or
// digits, opened for writing with the permission bits `mode`, never through a link. Returns the
// name with `fd` open on it; an empty path, errno set, when none can be made.
std::filesystem::path createBeside(const std::filesystem::path& target, std::string_view mark,
                                   unsigned mode, int& fd);

// `name` without the suffixes of the temporaries a save writes first ("~" and six letters or digits,
// once or more): the file a temporary such as "ELE.DAT~K3Q9ZA" stands for. A name without one
// comes back whole.
std::string_view withoutTemporarySuffixes(std::string_view name);

// A file's bytes as the readers take them: a file another editor saved with a byte-order mark is
// read as its text (asCodePageText), and a Ctrl-Z ends the file as on the platform. Every reader
// of a user's file goes through this.
void asReadText(std::string& bytes);
// The text of a file another editor saved with a byte-order mark ("Unicode": UTF-16 in either
// byte order; UTF-8) in the code page, a character the code page lacks as "?", and without the
// mark (it would otherwise become part of the first number or name). Bytes without a mark are
// the code page's already and stay as they are. True when a character the code page lacks was
// read as "?" (the text written back would not hold it).
bool asCodePageText(std::string& bytes);

// Lets the file statements write only `bytes` more before they fail with 61, as on a full disk;
// nothing: no limit. For tests of what a failed save does.
void limitWriteRoom(std::optional<std::uintmax_t> bytes);

// The error a failed write raises for its errno: 61 "Disk full" for a disk or quota with no room
// left, else 57 "Device I/O error".
int writeErrorNumber(int error) noexcept;

namespace detail {
// Writes all of `bytes` at the descriptor's place, as the file statements write (a room limited
// by limitWriteRoom counts them too). Raises writeErrorNumber's error when the disk refuses.
void writeWhole(int fd, std::string_view bytes);
// Puts a written temporary in place of its file as Close does, the replaced file's attributes kept.
void putWrittenInPlace(const std::filesystem::path& temporary, const std::filesystem::path& target);
void printItems(int fileNumber, std::span<const PrintItem> items);
void writeItems(int fileNumber, std::span<const PrintItem> items);
void inputItem(int fileNumber, double& value);
void inputItem(int fileNumber, Single& value);
void inputItem(int fileNumber, Integer& value);
void inputItem(int fileNumber, Long& value);
void inputItem(int fileNumber, Byte& value);
void inputItem(int fileNumber, bool& value);
void inputItem(int fileNumber, std::string& value);
void inputItem(int fileNumber, Variant& value);
void putBytes(int fileNumber, Long position, std::string_view bytes);
void getBytes(int fileNumber, Long position, char* bytes, std::size_t count);
}  // namespace detail

// Print #n, items: Print(1, "Beam", Semi, 5, Comma, Tab(20), x). See print.h for the layout.
template <class... Args>
void Print(int fileNumber, const Args&... args) {
  std::array<PrintItem, sizeof...(Args)> items{printItem(args)...};
  detail::printItems(fileNumber, items);
}

// Write #n, fields: texts in double quotes, numbers as writeNumberText gives them (5, .5, -.5,
// 1E+20), Booleans #TRUE#/#FALSE#, Empty as nothing, Null as #NULL#; commas between, CR LF after.
template <class... Args>
void Write(int fileNumber, const Args&... args) {
  std::array<PrintItem, sizeof...(Args)> items{printItem(args)...};
  detail::writeItems(fileNumber, items);
}

// Input #n, variables. Blanks and (at the start of a record) line ends before a field are
// skipped; a quoted field runs to the next quote, an unquoted text to the next comma or line end,
// a number also ends at a blank. A field that is not a number reads as its leading number the way
// Val does ("abc" gives 0, as the platform's Input # does, never 13); whole-number variables round
// halves to even and raise 6 when out of range. 62 when no field is left.
template <class... Args>
void Input(int fileNumber, Args&... variables) {
  (detail::inputItem(fileNumber, variables), ...);
}

// Line Input #n: the next line without its end; 62 at the end of the file.
std::string LineInput(int fileNumber);
void LineInput(int fileNumber, std::string& line);

// Input$(n, #fn): the next n bytes as they are (line ends included); 62 when fewer remain.
std::string InputString(Long count, int fileNumber);
// What is left of a file open for Input, as its readers take it (a byte-order mark and whatever
// follows a Ctrl-Z are not there): for a reader that takes a user's file whole, where
// InputString(Lof(n), n) would ask for the bytes that were dropped.
std::string InputRest(int fileNumber);

// Get and Put of Binary (position: byte, 1-based) and Random (position: record) files; position 0
// means the current one. A text is written as its bytes, in Random files too (no length
// prefix); Get fills the text's present length.
// Numbers are their little-endian bytes (Integer 2, Long 4, Single 4, Double 8).
inline void Put(int fileNumber, Long position, std::string_view bytes) {
  detail::putBytes(fileNumber, position, bytes);
}
template <class T>
requires std::is_arithmetic_v<T>
void Put(int fileNumber, Long position, T value) {
  detail::putBytes(fileNumber, position,
                   std::string_view(reinterpret_cast<const char*>(&value), sizeof value));
}
inline void Get(int fileNumber, Long position, std::string& bytes) {
  detail::getBytes(fileNumber, position, bytes.data(), bytes.size());
}
template <class T>
requires std::is_arithmetic_v<T>
void Get(int fileNumber, Long position, T& value) {
  detail::getBytes(fileNumber, position, reinterpret_cast<char*>(&value), sizeof value);
}

// A file open for the length of a scope under a free number, closed when the scope ends however
// it ends.
class ScopedFile {
 public:
  ScopedFile(std::string_view path, OpenMode mode)
      : number_(FreeFile()), exceptions_(std::uncaught_exceptions()) {
    Open(path, mode, number_);
  }
  ScopedFile(const ScopedFile&) = delete;
  ScopedFile& operator=(const ScopedFile&) = delete;
  // Closes it now; a write that failed is raised here, where the file was asked for.
  void close() {
    if (closed_) return;
    closed_ = true;
    Close(number_);
  }
  // A scope left by an error gives the file up (a file it was to replace stays as it was); one
  // left without close() closes it without raising: a destructor never throws.
  ~ScopedFile() {
    if (closed_) return;
    if (std::uncaught_exceptions() > exceptions_) {
      Abandon(number_);
      return;
    }
    try {
      Close(number_);
    } catch (...) {
    }
  }
  operator int() const { return number_; }

 private:
  int number_;
  int exceptions_;
  bool closed_ = false;
};

}  // namespace runtime
