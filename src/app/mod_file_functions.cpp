#include "app/mod_file_functions.h"

#include "host/find.h"
#include "runtime/error.h"

namespace kvt {

bool FileExists(const std::string& path) {
  try {
    return !host::Dir(path, 0).empty();
  } catch (const runtime::Error&) {
    return false;
  }
}

}  // namespace kvt
