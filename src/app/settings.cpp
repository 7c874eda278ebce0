#include "app/settings.h"

#include "host/process.h"
#include "host/profile.h"

namespace kvt {

namespace {
std::string setting(const char* key, const char* fallback) {
  std::string ini = host::programFolder();
  if (!ini.empty() && ini.back() != '/') ini += '/';
  ini += "kvt.ini";
  return host::GetPrivateProfileString(std::string_view("Contact"), std::string_view(key), fallback,
                                       ini);
}
}  // namespace

ContactSettings contactSettings() {
  return ContactSettings{setting("SupportEmail", "support@kvt-programs.example.org"),
                         setting("SecondEmail", "kvt.programs@example.org"),
                         setting("Website", "www.kvt-programs.example.org")};
}

}  // namespace kvt
