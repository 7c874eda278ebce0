// The suite's printer settings (the platform's codes for paper, bins and duplex) on a QPrinter.
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <array>
#include <utility>

#include "ui/dialogs.h"
#include "ui/qt/internal.h"

namespace ui::qt {

namespace {

// The platform's paper codes with Qt's sizes.
constexpr std::array<std::pair<int, QPageSize::PageSizeId>, 5> kPapers = {{
    {1, QPageSize::Letter},
    {5, QPageSize::Legal},
    {8, QPageSize::A3},
    {9, QPageSize::A4},
    {11, QPageSize::A5},
}};

// The platform's bin codes are Qt's paper sources plus one, up to the large-capacity bin;
// the cassette and the form source follow after a gap.
int binOf(QPrinter::PaperSource source) {
  if (source <= QPrinter::LargeCapacity) return static_cast<int>(source) + 1;
  if (source == QPrinter::Cassette) return 14;
  if (source == QPrinter::FormSource) return 15;
  return 7;  // the printer's choice
}

QPrinter::PaperSource sourceOf(int bin) {
  if (bin >= 1 && bin <= static_cast<int>(QPrinter::LargeCapacity) + 1)
    return static_cast<QPrinter::PaperSource>(bin - 1);
  if (bin == 14) return QPrinter::Cassette;
  if (bin == 15) return QPrinter::FormSource;
  return QPrinter::Auto;
}

}  // namespace

void applyPrinterSettings(QPrinter& printer, const PrinterSettings& s) {
  QPageSize size(QPageSize::A4);
  for (const auto& [code, id] : kPapers)
    if (code == s.paperSize) size = QPageSize(id);
  if (s.paperSize == 256 && s.paperWidth > 0 && s.paperHeight > 0)
    size = QPageSize(QSizeF(s.paperWidth / 1440.0, s.paperHeight / 1440.0), QPageSize::Inch);
  printer.setPageSize(size);
  printer.setPageOrientation(s.orientation == 2 ? QPageLayout::Landscape
                                                : QPageLayout::Portrait);
  printer.setDuplex(s.duplex == 2   ? QPrinter::DuplexLongSide
                    : s.duplex == 3 ? QPrinter::DuplexShortSide
                                    : QPrinter::DuplexNone);
  printer.setPaperSource(sourceOf(s.paperBin));
}

PrinterSettings printerSettingsOf(const QPrinter& printer, const PrinterSettings& before) {
  PrinterSettings s = before;
  const QPageLayout layout = printer.pageLayout();
  s.orientation = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
  switch (printer.duplex()) {
    case QPrinter::DuplexLongSide:
      s.duplex = 2;
      break;
    case QPrinter::DuplexShortSide:
      s.duplex = 3;
      break;
    case QPrinter::DuplexAuto:
      s.duplex = s.orientation == 2 ? 3 : 2;
      break;
    default:
      s.duplex = 1;
      break;
  }
  s.paperBin = binOf(printer.paperSource());
  const QPageSize size = layout.pageSize();
  s.paperSize = 256;
  for (const auto& [code, id] : kPapers)
    if (size.id() == id) s.paperSize = code;
  if (s.paperSize == 256) {
    QSizeF inches = size.size(QPageSize::Inch);
    s.paperWidth = inches.width() * 1440;
    s.paperHeight = inches.height() * 1440;
  } else {
    s.paperWidth = s.paperHeight = 0;
  }
  return s;
}

}  // namespace ui::qt
