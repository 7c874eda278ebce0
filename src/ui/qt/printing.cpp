// The printer's pages on paper, or in a PDF file on drive C: when the machine has no printer.
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

#include "host/fileops.h"
#include "host/path.h"
#include "host/unwritable.h"
#include "runtime/error.h"
#include "ui/printer.h"
#include "ui/qt/internal.h"
#include "ui/qt/qt_backend.h"

namespace ui::qt {

namespace {
constexpr const char* kPdfFolder = R"(C:\KVT\QUBREN)";

// A program path for a new PDF file named after the document, made empty here so that no other
// printout (nor a second copy of the suite printing at the same time) takes the name: an earlier
// printout is never written over. `tried` names the file being made when that fails.
std::string newPdfPath(const std::string& documentName, std::string& tried) {
  std::string base;
  for (char ch : documentName)
    if (static_cast<unsigned char>(ch) >= 0x20 &&
        std::string_view("\\/:*?\"<>|").find(ch) == std::string_view::npos)
      base += ch;
  if (base.empty()) base = "KVT";
  tried = std::string(kPdfFolder) + "\\" + base + "1.pdf";
  for (const char* folder : {R"(C:\KVT)", kPdfFolder})
    if (!host::folderExists(folder)) host::MkDir(folder);
  for (int n = 1;; ++n) {
    std::string path = std::string(kPdfFolder) + "\\" + base + std::to_string(n) + ".pdf";
    tried = path;
    if (host::fileExists(path)) continue;
    const std::filesystem::path real = host::resolve(path, runtime::PathUse::Create);
    const int fd = ::open(real.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return path;
    }
    if (errno != EEXIST) runtime::raise(runtime::errPathFileAccess);
  }
}

// A printout that could not be saved as `path` (a program path, or the real path chosen), in
// the words of every failed save.
QString notSavedText(const std::string& path, const std::string& why) {
  return qs("The file " + path + " could not be saved (" + why +
            "), so the pages were not printed.");
}
}  // namespace

bool Backend::hasPrinter() {
  static const bool any = !QPrinterInfo::availablePrinterNames().isEmpty();
  return any;
}

std::vector<InstalledPrinter> Backend::installedPrinters() {
  std::vector<InstalledPrinter> list;
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
    // CUPS has no ports; where the printer stands is the nearest thing to one.
    QString port = info.location().isEmpty() ? QStringLiteral("CUPS") : info.location();
    list.push_back({ls(info.printerName()), ls(port)});
  }
  return list;
}

void Backend::printJob(const PrintJob& job) {
  impl_->beforeNestedLoop(false);
  bool chosenPdf = !job.outputFile.empty();
  bool toPdf = chosenPdf || !hasPrinter();
  QPrinter printer(QPrinter::HighResolution);
  std::string programPdf;
  QString realPdf;
  if (chosenPdf) {
    realPdf = QString::fromStdString(job.outputFile);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(realPdf);
    printer.setFullPage(true);
  } else if (toPdf) {
    std::string tried;
    try {
      programPdf = newPdfPath(job.documentName, tried);
      realPdf =
          QString::fromStdString(host::resolve(programPdf, runtime::PathUse::Create).string());
    } catch (const runtime::Error& e) {
      QMessageBox::warning(impl_->dialogParent(), qs(app().info().title),
                           notSavedText(tried, host::whyNotWritten(tried, e)));
      return;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(realPdf);
    printer.setFullPage(true);
  }
  if (!toPdf && !job.deviceName.empty()) {
    QPrinterInfo chosen = QPrinterInfo::printerInfo(qs(job.deviceName));
    if (!chosen.isNull()) printer.setPrinterName(chosen.printerName());
  }
  printer.setDocName(qs(job.documentName));
  printer.setCopyCount(std::max(1, job.copies));
  printer.setDuplex(job.duplex == 2   ? QPrinter::DuplexLongSide
                    : job.duplex == 3 ? QPrinter::DuplexShortSide
                                      : QPrinter::DuplexNone);
  double w = std::min(job.pageWidthTwips, job.pageHeightTwips) / 1440.0;
  double h = std::max(job.pageWidthTwips, job.pageHeightTwips) / 1440.0;
  printer.setPageSize(QPageSize(QSizeF(w, h), QPageSize::Inch, QString(), QPageSize::FuzzyMatch));
  printer.setPageOrientation(job.pageWidthTwips > job.pageHeightTwips ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
  // A printer puts the pages' origin at the start of its printable area; a PDF, which could
  // print to the edge, keeps the margin the pages were laid out for.
  printer.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter;
  if (!painter.begin(&printer)) {
    QString told = QStringLiteral("The printer could not be started.");
    if (toPdf) {
      // The PDF file could not be opened for writing: named, with why where the drive can say.
      std::optional<std::string> why;
      if (!chosenPdf) {
        why = host::whyUnwritable(programPdf);
        std::error_code ec;
        std::filesystem::remove(realPdf.toStdString(), ec);  // the empty file made for it
      }
      told = notSavedText(chosenPdf ? realPdf.toStdString() : programPdf,
                          why.value_or("the file or its folder cannot be written"));
    }
    QMessageBox::warning(impl_->dialogParent(), qs(app().info().title), told);
    return;
  }
  PaintScale scale;
  scale.pixelsPerTwip = printer.resolution() / 1440.0;
  scale.fontDpi = printer.resolution();
  scale.rasterOps = false;
  const double margin = toPdf ? job.marginTwips * scale.pixelsPerTwip : 0;
  for (size_t i = 0; i < job.pages.size(); ++i) {
    if (i > 0) printer.newPage();
    painter.save();
    painter.translate(margin, margin);
    paintDisplayList(painter, job.pages[i], scale, vbWhite);
    painter.restore();
  }
  painter.end();
  if (toPdf && !chosenPdf)
    QMessageBox::information(
        impl_->dialogParent(), qs(app().info().title),
        QStringLiteral("No printer is set up, so the pages were saved as\n%1\n(%2)")
            .arg(qs(programPdf), realPdf));
}

}  // namespace ui::qt
