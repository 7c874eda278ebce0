// The output viewer: a plain-text editor window around the editor control, which opens the
// report that the output request names and can edit, colour, search, save and print any text
// file.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/common_controls.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "viewer/editor_control.h"
#include "viewer/mru.h"

namespace kvt {

class frmMain : public ui::Form {
 public:
  frmMain();

  ui::Toolbar tblFile;
  ui::ImageList Toolbar_SmallImages;
  uctMyRichTextBox rtbMain;
  ui::StatusBar StatusBar1;
  ui::Timer colorizingTimer;
  ui::CommandButton Command1;
  ui::CommandButton Command2;
  // Looks for files handed over by a viewer started later.
  ui::Timer instanceTimer;

  ui::Menu mnuFile;
  ui::Menu mnuFile_New, mnuFile_Open, mnuFile_Save, mnuFile_SaveAs, mnuFile_NewInstance,
      Separator1, mnuFile_Print, Separator2;
  ui::ControlArray<ui::Menu> mnuMRU;
  // Makes the four recent-file entries in their place in the File menu.
  struct RecentEntries {
    RecentEntries(ui::ControlArray<ui::Menu>& entries, ui::Menu& fileMenu);
  } recentEntries;
  ui::Menu mnuSeparatorMRU, mnuFile_Exit;
  ui::Menu mnuEdit;
  ui::Menu mnuEdit_Undo, mnuEdit_Redo, Separator3, mnuEdit_Cut, mnuEdit_Copy, mnuEdit_Paste,
      Separator3a, mnuEdit_Block, mnuEdit_BlockIntend, mnuEdit_BlockUnintend,
      mnuEdit_InsertDateTime, mnuEdit_InsertDateTimeShortDT, mnuEdit_InsertDateTimeShortTD,
      mnuEdit_InsertDateTimeLongDT, mnuEdit_InsertDateTimeLongTD, Separator4, mnuEdit_SelectAll,
      mnuEdit_SelectCurrentWord, mnuEdit_GoToLine, Separator5, mnuEdit_Find, mnuEdit_FindNext,
      mnuEdit_FindPrevious, mnuEdit_Replace, Separator6, mnuColorize;
  ui::Menu mnuOptions;
  ui::Menu mnuOptions_Colorizing, mnuOptions_WordWrap;
  ui::Menu mnuHelp;
  ui::Menu mnuHelp_PHPFunctionReference, Separator7, mnuHelp_GotoWebSite, Separator8,
      mnuHelp_About;

  // The last report chosen by the output request; kept from one opening to the next.
  std::string reportPath;
  // Set while the window closes because another viewer shows the file already.
  bool existingWindow = false;

  // Window procedures the commands share.
  void UpdateCaption();
  void UpdateEditCommands();
  void UpdateStatusBar();
  // Writes the document to its own file (Save As for an untitled one). True when saved.
  bool Save();
  bool SaveAs();

  // The messages of the editor body pass through here first.
  void EditorWindowProc(int msg);

  // A file that a viewer started later handed over: opened here, and the window brought
  // forward.
  void openHandedFile(const std::string& path);

 private:
  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

  void shownAgain() override;
  void Form_Activate() override;

  void startSequence();
  // Opens reportPath, as the output request names it, unless the last run did not write it or a
  // run of another copy is writing it (the user is told). True when it was opened.
  bool openReport();
  // The report on show is looked at again: on an output request (`asked`), and when the window
  // is activated. Read again when its file was written since it was read, or another report is
  // asked for; where it cannot be (the user keeps changed text, the new report cannot be read)
  // the title says that the report shown is an earlier one.
  void refreshReport(bool asked);
  bool showsReport() const;  // the document open is the report read from a request
  // Before the report shown gives way: true to go on. `writtenAgain`: its file holds a new run's
  // report, which a save of the changed text must not overwrite.
  bool askBeforeReplacing(bool writtenAgain);
  void applyCommandLine();
  void layout();
  // Asks whether to save a changed document; false when the user cancelled, or chose to save
  // and the save did not happen.
  bool askToSave();
  void openFile(const std::string& path);
  void insertDateTime(bool longFormat, bool timeFirst);
  void showMessage(const std::string& text);  // status-bar panel 4
  bool saved(long fileSaveResult);            // the title and panel 4 after a save

  void tblFile_ButtonClick(const std::string& key);
  void mnuFile_New_Click();
  void mnuFile_Open_Click();
  void mnuFile_NewInstance_Click();
  void mnuFile_Print_Click();
  void mnuMRU_Click(int index);
  void mnuEdit_SelectCurrentWord_Click();
  void mnuEdit_GoToLine_Click();
  void showFind(bool focusSearch);
  void mnuOptions_Colorizing_Click();
  void mnuOptions_WordWrap_Click();
  void mnuHelp_PHPFunctionReference_Click();
  void rtbMain_Change();
  void rtbMain_SelChange();
  void rtbMain_KeyPress(int& keyAscii);
  void colorizingTimer_Timer();
  void instanceTimer_Timer();

  clsMRU& mru();
  std::unique_ptr<clsMRU> mru_;
  bool hooked_ = false;
  // The report read from an output request and the digest of its bytes as read (or as last
  // asked about); `earlier`: a later run's report could not take its place.
  struct ShownReport {
    std::string path;
    std::optional<std::uint64_t> digest;
    bool earlier = false;
  } shown_;
  bool refreshing_ = false;
  std::string lastOpenDialogPath_;  // the answer of the last Open dialog
};

}  // namespace kvt
