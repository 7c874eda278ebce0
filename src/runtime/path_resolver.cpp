#include "runtime/path_resolver.h"

#include <string>

namespace runtime {
namespace {
PathResolver& current() {
  static PathResolver resolver;
  return resolver;
}
}  // namespace

void setPathResolver(PathResolver resolver) { current() = std::move(resolver); }

std::filesystem::path resolvePath(std::string_view path, PathUse use) {
  if (current()) return current()(path, use);
  std::string p(path);
  for (char& c : p)
    if (c == '\\') c = '/';
  return std::filesystem::path(p);
}

}  // namespace runtime
