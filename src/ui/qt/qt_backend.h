// The real-window backend of the forms layer: every form a top-level Qt window at 15 twips to
// the pixel, every control a widget, dialogs from Qt's own, printing through QPrinter.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/backend.h"

class QApplication;
class QWidget;

namespace ui::qt {

class Impl;

class Backend : public ui::Backend {
 public:
  // Uses the running QApplication, or makes one from the command line. Installs itself as the
  // application's backend.
  Backend(int& argc, char** argv);
  ~Backend() override;
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  // Runs the event loop until no form is loaded any more; the exit code.
  int run();

  // Brings every widget up to date with its control now (list and text changes are otherwise
  // mirrored once the event loop runs again).
  void flush();

  // The window of a loaded form and the widget of a control, for tests and tools.
  QWidget* windowOf(const Form& f) const;
  QWidget* clientOf(const Form& f) const;
  QWidget* widgetOf(const Control& c) const;

  // ---- ui::Backend --------------------------------------------------------------------
  void formLoaded(Form& f) override;
  void formUnloaded(Form& f) override;
  void formShown(Form& f) override;
  void formHidden(Form& f) override;
  void formChanged(Form& f, Prop p) override;
  void runModal(Form& f) override;
  void controlAdded(Control& c) override;
  void controlRemoved(Control& c) override;
  void controlChanged(Control& c, Prop p) override;
  void surfaceChanged(Surface& s) override;
  void focusChanged(Control* c) override;

  int msgBox(const MsgBoxRequest& r) override;
  std::optional<std::string> inputBox(const InputBoxRequest& r) override;
  std::optional<FileDialogResult> fileDialog(const FileDialogRequest& r) override;
  std::optional<Color> colorDialog(const ColorDialogRequest& r) override;
  std::optional<FontDialogResult> fontDialog(const FontDialogRequest& r) override;
  std::optional<PrintDialogResult> printDialog(const PrintDialogRequest& r) override;
  bool pageSetupDialog() override;

  double nowMs() override;
  void timersChanged() override;
  TextSize measureText(const Font& f, const std::string& text) override;
  double screenWidthTwips() override;
  double screenHeightTwips() override;
  void setMousePointer(int pointer) override;
  std::string clipboardText() override;
  void setClipboardText(const std::string& t) override;
  void printJob(const PrintJob& job) override;
  bool hasPrinter() override;
  std::vector<InstalledPrinter> installedPrinters() override;
  void doEvents() override;
  void beep() override;
  std::vector<int> layoutRichText(RichTextBox& box) override;

 private:
  std::unique_ptr<QApplication> ownApp_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ui::qt
