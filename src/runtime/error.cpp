#include "runtime/error.h"

namespace runtime {

std::string errorDescription(int number) {
  switch (number) {
    case errInvalidCall: return "Invalid procedure call or argument";
    case errOverflow: return "Overflow";
    case errOutOfMemory: return "Out of memory";
    case errSubscript: return "Subscript out of range";
    case errDivisionByZero: return "Division by zero";
    case errTypeMismatch: return "Type mismatch";
    case errBadFileNameOrNumber: return "Bad file name or number";
    case errFileNotFound: return "File not found";
    case errBadFileMode: return "Bad file mode";
    case errFileAlreadyOpen: return "File already open";
    case errDeviceIo: return "Device I/O error";
    case errFileAlreadyExists: return "File already exists";
    case errDiskFull: return "Disk full";
    case errBadRecordLength: return "Bad record length";
    case errInputPastEnd: return "Input past end of file";
    case errBadRecordNumber: return "Bad record number";
    case errTooManyFiles: return "Too many files";
    case errPermissionDenied: return "Permission denied";
    case errPathFileAccess: return "Path/File access error";
    case errPathNotFound: return "Path not found";
    case errObjectNotSet: return "Object variable or With block variable not set";
    case errCancel: return "Cancel was selected.";
    default: return "Application-defined or object-defined error";
  }
}

Error::Error(int number, std::string description)
    : std::runtime_error(description.empty() ? errorDescription(number) : description),
      number_(number),
      description_(description.empty() ? errorDescription(number) : std::move(description)) {}

void raise(int number, std::string description) { throw Error(number, std::move(description)); }

}  // namespace runtime
