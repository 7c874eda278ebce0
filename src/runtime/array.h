// Arrays with the platform's bounds: an index outside the declared bounds raises 9 (Subscript out
// of range) instead of touching memory. Elements live on the heap, so a form can hold dozens of
// 1501-slot arrays. A real index is rounded to the nearest whole number, halves to even.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <limits>
#include <memory>

#include "runtime/error.h"
#include "runtime/numbers.h"

namespace runtime {

namespace detail {

template <class I>
long long indexValue(I index) {
  if constexpr (std::floating_point<I>) {
    return CLng(static_cast<double>(index));
  } else if constexpr (std::unsigned_integral<I>) {
    if (index > static_cast<std::make_unsigned_t<long long>>(std::numeric_limits<long long>::max()))
      raise(errSubscript);
    return static_cast<long long>(index);
  } else {
    static_assert(std::integral<I>, "an array index is a number");
    return static_cast<long long>(index);
  }
}

// Owned, value-initialised elements that copy deeply (std::vector<bool> would not hand out bool&).
template <class T>
class Storage {
 public:
  Storage() = default;
  explicit Storage(std::size_t n) : size_(n), data_(n ? std::make_unique<T[]>(n) : nullptr) {}
  Storage(const Storage& other) : Storage(other.size_) {
    std::copy(other.begin(), other.end(), begin());
  }
  Storage& operator=(const Storage& other) {
    if (this != &other) {
      Storage copy(other);
      swap(copy);
    }
    return *this;
  }
  Storage(Storage&&) noexcept = default;
  Storage& operator=(Storage&&) noexcept = default;
  void swap(Storage& other) noexcept {
    std::swap(size_, other.size_);
    std::swap(data_, other.data_);
  }
  std::size_t size() const { return size_; }
  T* begin() { return data_.get(); }
  T* end() { return data_.get() + size_; }
  const T* begin() const { return data_.get(); }
  const T* end() const { return data_.get() + size_; }
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }

 private:
  std::size_t size_ = 0;
  std::unique_ptr<T[]> data_;
};

}  // namespace detail

// Dim a(Lo To Hi): bounds fixed when the program is built.
template <class T, long Lo, long Hi>
class FixedArray {
  static_assert(Hi >= Lo, "upper bound below lower bound");

 public:
  FixedArray() : data_(size()) {}

  template <class I>
  T& operator()(I index) {
    return data_[slot(index)];
  }
  template <class I>
  const T& operator()(I index) const {
    return data_[slot(index)];
  }
  template <class I>
  T& operator[](I index) {
    return data_[slot(index)];
  }
  template <class I>
  const T& operator[](I index) const {
    return data_[slot(index)];
  }

  static constexpr long lbound() { return Lo; }
  static constexpr long ubound() { return Hi; }
  static constexpr std::size_t size() { return static_cast<std::size_t>(Hi - Lo + 1); }

  void fill(const T& value) { std::fill(data_.begin(), data_.end(), value); }
  // Erase on a fixed array: every element back to its default.
  void erase() { fill(T{}); }

  T* begin() { return data_.begin(); }
  T* end() { return data_.end(); }
  const T* begin() const { return data_.begin(); }
  const T* end() const { return data_.end(); }

 private:
  template <class I>
  static std::size_t slot(I index) {
    long long i = detail::indexValue(index);
    if (i < Lo || i > Hi) raise(errSubscript);
    return static_cast<std::size_t>(i - Lo);
  }
  detail::Storage<T> data_;
};

// Dim a(Lo1 To Hi1, Lo2 To Hi2).
template <class T, long Lo1, long Hi1, long Lo2, long Hi2>
class FixedArray2D {
  static_assert(Hi1 >= Lo1 && Hi2 >= Lo2, "upper bound below lower bound");
  static constexpr std::size_t columns = static_cast<std::size_t>(Hi2 - Lo2 + 1);

 public:
  FixedArray2D() : data_(static_cast<std::size_t>(Hi1 - Lo1 + 1) * columns) {}

  template <class I, class J>
  T& operator()(I i, J j) {
    return data_[slot(i, j)];
  }
  template <class I, class J>
  const T& operator()(I i, J j) const {
    return data_[slot(i, j)];
  }

  static constexpr long lbound(int dimension = 1) { return dimension == 2 ? Lo2 : Lo1; }
  static constexpr long ubound(int dimension = 1) { return dimension == 2 ? Hi2 : Hi1; }

  void fill(const T& value) { std::fill(data_.begin(), data_.end(), value); }
  void erase() { fill(T{}); }

 private:
  template <class I, class J>
  static std::size_t slot(I i, J j) {
    long long a = detail::indexValue(i), b = detail::indexValue(j);
    if (a < Lo1 || a > Hi1 || b < Lo2 || b > Hi2) raise(errSubscript);
    return static_cast<std::size_t>(a - Lo1) * columns + static_cast<std::size_t>(b - Lo2);
  }
  detail::Storage<T> data_;
};

// A dynamic array: no elements until redim; bounds and access raise 9 while it has none.
// An empty allocated array (hi = lo - 1) is what Split gives for an empty text.
template <class T>
class DynArray {
 public:
  DynArray() = default;
  DynArray(long lo, long hi) { redim(lo, hi); }

  // ReDim a(lo To hi): fresh default elements.
  void redim(long lo, long hi) {
    if (hi < lo - 1) raise(errSubscript);
    data_ = detail::Storage<T>(static_cast<std::size_t>(static_cast<long long>(hi) - lo + 1));
    lo_ = lo;
    allocated_ = true;
  }
  void redim(long hi) { redim(0, hi); }
  // ReDim Preserve a(lo To hi): keeps the elements that stay inside; only the upper bound may
  // change once the array has elements.
  void redimPreserve(long hi) {
    if (!allocated_) {
      redim(0, hi);
      return;
    }
    if (hi < lo_ - 1) raise(errSubscript);
    detail::Storage<T> next(static_cast<std::size_t>(static_cast<long long>(hi) - lo_ + 1));
    std::size_t keep = std::min(next.size(), data_.size());
    std::move(data_.begin(), data_.begin() + keep, next.begin());
    data_ = std::move(next);
  }
  void erase() {
    data_ = detail::Storage<T>();
    allocated_ = false;
  }
  bool allocated() const { return allocated_; }

  long lbound() const {
    if (!allocated_) raise(errSubscript);
    return lo_;
  }
  long ubound() const {
    if (!allocated_) raise(errSubscript);
    return static_cast<long>(lo_ + static_cast<long long>(data_.size()) - 1);
  }
  std::size_t size() const { return data_.size(); }

  template <class I>
  T& operator()(I index) {
    return data_[slot(index)];
  }
  template <class I>
  const T& operator()(I index) const {
    return data_[slot(index)];
  }
  template <class I>
  T& operator[](I index) {
    return data_[slot(index)];
  }
  template <class I>
  const T& operator[](I index) const {
    return data_[slot(index)];
  }

  T* begin() { return data_.begin(); }
  T* end() { return data_.end(); }
  const T* begin() const { return data_.begin(); }
  const T* end() const { return data_.end(); }

 private:
  template <class I>
  std::size_t slot(I index) const {
    long long i = detail::indexValue(index);
    if (!allocated_ || i < lo_ || i - lo_ >= static_cast<long long>(data_.size()))
      raise(errSubscript);
    return static_cast<std::size_t>(i - lo_);
  }
  detail::Storage<T> data_;
  long lo_ = 0;
  bool allocated_ = false;
};

// A two-dimensional dynamic array (ReDim a(lo1 To hi1, lo2 To hi2)).
template <class T>
class DynArray2D {
 public:
  DynArray2D() = default;
  DynArray2D(long lo1, long hi1, long lo2, long hi2) { redim(lo1, hi1, lo2, hi2); }

  void redim(long lo1, long hi1, long lo2, long hi2) {
    if (hi1 < lo1 || hi2 < lo2) raise(errSubscript);
    rows_ = static_cast<std::size_t>(static_cast<long long>(hi1) - lo1 + 1);
    columns_ = static_cast<std::size_t>(static_cast<long long>(hi2) - lo2 + 1);
    data_ = detail::Storage<T>(rows_ * columns_);
    lo1_ = lo1;
    lo2_ = lo2;
    allocated_ = true;
  }
  void erase() {
    data_ = detail::Storage<T>();
    rows_ = columns_ = 0;
    allocated_ = false;
  }
  bool allocated() const { return allocated_; }
  long lbound(int dimension = 1) const {
    if (!allocated_) raise(errSubscript);
    return dimension == 2 ? lo2_ : lo1_;
  }
  long ubound(int dimension = 1) const {
    if (!allocated_) raise(errSubscript);
    return dimension == 2 ? lo2_ + static_cast<long>(columns_) - 1
                          : lo1_ + static_cast<long>(rows_) - 1;
  }

  template <class I, class J>
  T& operator()(I i, J j) {
    return data_[slot(i, j)];
  }
  template <class I, class J>
  const T& operator()(I i, J j) const {
    return data_[slot(i, j)];
  }

 private:
  template <class I, class J>
  std::size_t slot(I i, J j) const {
    long long a = detail::indexValue(i) - lo1_, b = detail::indexValue(j) - lo2_;
    if (!allocated_ || a < 0 || b < 0 || a >= static_cast<long long>(rows_) ||
        b >= static_cast<long long>(columns_))
      raise(errSubscript);
    return static_cast<std::size_t>(a) * columns_ + static_cast<std::size_t>(b);
  }
  detail::Storage<T> data_;
  std::size_t rows_ = 0, columns_ = 0;
  long lo1_ = 0, lo2_ = 0;
  bool allocated_ = false;
};

}  // namespace runtime
