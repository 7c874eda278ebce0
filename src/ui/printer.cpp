#include "ui/printer.h"

#include "runtime/error.h"
#include "ui/application.h"

namespace ui {

namespace {
constexpr double kA4Width = 11906, kA4Height = 16838;  // twips
constexpr double kLetterWidth = 12240, kLetterHeight = 15840;
}  // namespace

Printer::Printer() = default;

std::pair<double, double> Printer::portraitSize() const {
  if (PaperSize == vbPRPSUser && userWidth_ > 0 && userHeight_ > 0)
    return {userWidth_, userHeight_};
  if (PaperSize == vbPRPSLetter) return {kLetterWidth, kLetterHeight};
  return {kA4Width, kA4Height};
}

double Printer::Width() const {
  auto [w, h] = portraitSize();
  return Orientation == vbPRORLandscape ? h : w;
}

double Printer::Height() const {
  auto [w, h] = portraitSize();
  return Orientation == vbPRORLandscape ? w : h;
}

void Printer::setWidth(double twips) {
  PaperSize = vbPRPSUser;
  userWidth_ = twips;
  if (userHeight_ == 0) userHeight_ = Height();
}

void Printer::setHeight(double twips) {
  PaperSize = vbPRPSUser;
  userHeight_ = twips;
  if (userWidth_ == 0) userWidth_ = Width();
}

void Printer::NewPage() {
  pages_.push_back(ss_.ops);
  ss_.ops.clear();
  ss_.currentX = ss_.currentY = 0;
}

void Printer::EndDoc() {
  if (!ss_.ops.empty() || pages_.empty()) NewPage();
  PrintJob job{pages_,         Width(),        Height(),          Orientation, Copies,
               DeviceName,     documentName,   OutputFileName,    kUnprintableMargin};
  pages_.clear();
  ss_.currentX = ss_.currentY = 0;
  app().backend().printJob(job);
}

void Printer::KillDoc() {
  pages_.clear();
  ss_.ops.clear();
  ss_.currentX = ss_.currentY = 0;
}

}  // namespace ui
