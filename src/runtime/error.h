// Run-time errors with the numbers the platform language gives them. Every layer raises these;
// the forms layer catches them at the edge of an event handler.
#pragma once

#include <stdexcept>
#include <string>

namespace runtime {

enum ErrorNumber : int {
  errInvalidCall = 5,
  errOverflow = 6,
  errOutOfMemory = 7,
  errSubscript = 9,
  errDivisionByZero = 11,
  errTypeMismatch = 13,
  errBadFileNameOrNumber = 52,
  errFileNotFound = 53,
  errBadFileMode = 54,
  errFileAlreadyOpen = 55,
  errDeviceIo = 57,
  errFileAlreadyExists = 58,
  errBadRecordLength = 59,
  errDiskFull = 61,
  errInputPastEnd = 62,
  errBadRecordNumber = 63,
  errTooManyFiles = 67,
  errPermissionDenied = 70,
  errPathFileAccess = 75,
  errPathNotFound = 76,
  errObjectNotSet = 91,
  errCancel = 32755,  // a common dialog closed with Cancel while CancelError is set
};

// The platform's text for an error number ("Overflow", "Subscript out of range", ...).
std::string errorDescription(int number);

class Error : public std::runtime_error {
 public:
  explicit Error(int number, std::string description = {});
  int number() const noexcept { return number_; }
  const std::string& description() const noexcept { return description_; }

 private:
  int number_;
  std::string description_;
};

[[noreturn]] void raise(int number, std::string description = {});

}  // namespace runtime
