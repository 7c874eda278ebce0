#include "viewer/append_string.h"

#include <cstring>

namespace kvt {

void CAppendString::Append(const std::string& Text) {
  if (Text.empty()) return;
  long needed = length_ + static_cast<long>(Text.size());
  if (needed > capacity_) {
    capacity_ = 2 * needed;
    auto grown = std::make_unique<char[]>(static_cast<size_t>(capacity_));
    if (length_ > 0) std::memcpy(grown.get(), buffer_.get(), static_cast<size_t>(length_));
    buffer_ = std::move(grown);
  }
  std::memcpy(buffer_.get() + length_, Text.data(), Text.size());
  length_ = needed;
}

void CAppendString::Clear() {
  length_ = 0;
  capacity_ = 0;
  buffer_.reset();
}

}  // namespace kvt
