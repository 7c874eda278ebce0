// A string buffer that at least doubles whenever it grows, so that joining thousands of small
// pieces costs linear time.
#pragma once

#include <memory>
#include <string>

namespace kvt {

class CAppendString {
 public:
  void Append(const std::string& Text);
  std::string Value() const { return std::string(buffer_.get(), static_cast<size_t>(length_)); }
  void Clear();
  long length() const { return length_; }
  long capacity() const { return capacity_; }

 private:
  std::unique_ptr<char[]> buffer_;
  long length_ = 0;
  long capacity_ = 0;
};

}  // namespace kvt
