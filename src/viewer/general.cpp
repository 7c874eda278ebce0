#include "viewer/general.h"

#include "host/process.h"
#include "ui/application.h"

namespace kvt {

Long ClampToPositive(Long value) {
  return value > 0 ? value : 0;
}

RgbParts ColorToRgb(Long color) {
  // Truncating division with remainders that keep the dividend's sign, as the language does.
  RgbParts p;
  p.r = static_cast<Integer>(color % 256);
  color /= 256;
  p.g = static_cast<Integer>(color % 256);
  color /= 256;
  p.b = static_cast<Integer>(color % 256);
  return p;
}

void ShellOpen(const std::string& target) {
  if (target.empty()) return;
  ui::app().note("open " + target);
  try {
    host::openDocument(target);
  } catch (...) {
    // The shell's answer is not looked at: a target that cannot be opened shows nothing.
  }
}

std::string homePageAddress() {
  return ui::app().info().comments;
}

void OpenHomePage() {
  ShellOpen(homePageAddress());
}

bool IsRunningInIde() {
  return false;
}

}  // namespace kvt
