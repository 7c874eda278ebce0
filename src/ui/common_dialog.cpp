#include "ui/common_dialog.h"

#include "runtime/error.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/printer.h"

namespace ui {

CommonDialog::CommonDialog(Form& f, std::string name)
    : Control(f, ControlKind::CommonDialog, std::move(name)) {
  s_.visible = false;
}

void CommonDialog::cancelled() {
  if (CancelError) runtime::raise(runtime::errCancel);
}

void CommonDialog::fileDialog(FileDialogKind kind) {
  FileDialogRequest r{kind, DialogTitle, InitDir, FileName, Filter, FilterIndex, DefaultExt, Flags};
  auto result = AskFileDialog(r);
  if (!result || result->paths.empty()) {
    cancelled();
    return;
  }
  if (result->paths.size() == 1) {
    FileName = result->paths[0];
  } else {
    // Several files: the folder, then the names, separated by blanks (or NULs in the
    // explorer style), as the platform returns them.
    char sep = (Flags & cdlOFNExplorer) ? '\0' : ' ';
    std::string folder = result->paths[0].substr(0, result->paths[0].find_last_of('\\'));
    FileName = folder;
    for (const auto& p : result->paths) {
      FileName += sep;
      FileName += p.substr(p.find_last_of('\\') + 1);
    }
  }
  auto slash = result->paths[0].find_last_of('\\');
  FileTitle = slash == std::string::npos ? result->paths[0] : result->paths[0].substr(slash + 1);
  FilterIndex = result->filterIndex;
  if (result->readOnly) Flags |= cdlOFNReadOnly;
}

void CommonDialog::ShowOpen() {
  fileDialog(FileDialogKind::Open);
}
void CommonDialog::ShowSave() {
  fileDialog(FileDialogKind::Save);
}

void CommonDialog::ShowColor() {
  auto c = app().backend().colorDialog(ColorDialogRequest{color, Flags});
  if (!c) return cancelled();
  color = *c;
}

void CommonDialog::ShowFont() {
  Font f{FontName, FontSize, FontBold, FontItalic, FontUnderline, FontStrikethru};
  auto r = app().backend().fontDialog(FontDialogRequest{f, color, Flags, Min, Max});
  if (!r) return cancelled();
  FontName = r->font.name;
  FontSize = r->font.size;
  FontBold = r->font.bold;
  FontItalic = r->font.italic;
  FontUnderline = r->font.underline;
  FontStrikethru = r->font.strikethrough;
  color = r->color;
}

void CommonDialog::ShowPrinter() {
  // The dialog opens on the printer as it is set (its orientation, paper and the like).
  auto r = app().backend().printDialog(
      PrintDialogRequest{FromPage, ToPage, Min, Max, Copies, Flags, app().printer().settings()});
  if (!r) return cancelled();
  FromPage = r->fromPage;
  ToPage = r->toPage;
  Copies = r->copies;
}

}  // namespace ui
