// Reading the result files of the last plane analysis (and the other record files the
// diagrams read) line by line, each line split at its commas into the leading numbers of its
// fields.
#pragma once

#include <string>
#include <vector>

namespace kvt::frame2d {

class RecordReader {
 public:
  // Opens the file when it is there and no folder; `isOpen` says whether it was.
  explicit RecordReader(const std::string& path);
  ~RecordReader();
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  bool isOpen() const { return number_ != 0; }
  bool atEnd() const;
  // The next line's fields; a line of fewer than `need` fields raises 9, reading past the end 62.
  std::vector<double> next(std::size_t need = 0);
  // The next line as it stands.
  std::string nextLine();

 private:
  int number_ = 0;
};

}  // namespace kvt::frame2d
