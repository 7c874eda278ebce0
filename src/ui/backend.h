// What the forms layer asks of a window system. Two backends give it: headless (tests) and Qt.
// The layer keeps all state; a backend mirrors it on screen and reports the user's actions
// back through the user* methods of forms and controls.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/dialogs.h"
#include "ui/types.h"

namespace ui {

class Form;
class Control;
class Surface;
class RichTextBox;
struct PrintJob;
enum class Prop;

// A printer installed on the machine, as the system lists it.
struct InstalledPrinter {
  std::string deviceName;
  std::string port;
};

struct TextSize {
  double width = 0, height = 0;  // twips
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Windows.
  virtual void formLoaded(Form& f) = 0;    // make the (hidden) window with its controls
  virtual void formUnloaded(Form& f) = 0;  // destroy the window
  virtual void formShown(Form& f) = 0;     // on screen and in front
  virtual void formHidden(Form& f) = 0;
  virtual void formChanged(Form& f, Prop p) = 0;
  // Runs until the form is no longer visible (hidden or unloaded), dispatching events and
  // timers meanwhile.
  virtual void runModal(Form& f) = 0;
  virtual void controlAdded(Control& c) = 0;    // a control made after its form was loaded
  virtual void controlRemoved(Control& c) = 0;  // before it is destroyed
  virtual void controlChanged(Control& c, Prop p) = 0;
  virtual void surfaceChanged(Surface& s) = 0;
  virtual void focusChanged(Control* c) = 0;

  // Dialogs.
  virtual int msgBox(const MsgBoxRequest& r) = 0;
  virtual std::optional<std::string> inputBox(const InputBoxRequest& r) = 0;
  virtual std::optional<FileDialogResult> fileDialog(const FileDialogRequest& r) = 0;
  virtual std::optional<Color> colorDialog(const ColorDialogRequest& r) = 0;
  virtual std::optional<FontDialogResult> fontDialog(const FontDialogRequest& r) = 0;
  virtual std::optional<PrintDialogResult> printDialog(const PrintDialogRequest& r) = 0;
  virtual bool pageSetupDialog() = 0;

  // Services.
  virtual double nowMs() = 0;        // the clock that drives timers
  virtual void timersChanged() = 0;  // a timer was armed or stopped: look at the due times again
  virtual TextSize measureText(const Font& f, const std::string& text) = 0;
  virtual double screenWidthTwips() = 0;
  virtual double screenHeightTwips() = 0;
  virtual void setMousePointer(int pointer) = 0;
  virtual std::string clipboardText() = 0;
  virtual void setClipboardText(const std::string& t) = 0;
  virtual void printJob(const PrintJob& job) = 0;  // the printer's pages, at EndDoc
  virtual bool hasPrinter() = 0;
  // The installed printers in the system's order; none where printing goes to PDF files only.
  virtual std::vector<InstalledPrinter> installedPrinters() { return {}; }
  virtual void doEvents() = 0;
  virtual void beep() = 0;
  // Start positions of the display lines of a rich text box; the default is the box's own
  // fixed-cell layout, a window system may use its text layout instead.
  virtual std::vector<int> layoutRichText(RichTextBox& box);
};

}  // namespace ui
