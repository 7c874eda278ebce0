// The estimate of structural steel: members by their two co-ordinate projections, a rolled
// section from one of five lists (or the area of another section), and an identical number;
// the member list that gives members their sections before the rows are typed; the data file
// and the member chart with the total weight.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/numbers.h"
#include "ui/common_dialog.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/richtext.h"

namespace kvt::quantity {

struct LosingRows;

class QASTEELSTRUCTUREFRM : public ui::Form {
 public:
  static constexpr int kLast = 1500;
  QASTEELSTRUCTUREFRM();

  ui::TextBox& Text(int n) const { return *texts_.at(static_cast<std::size_t>(n)); }
  ui::CommandButton& Command(int n) const { return *commands_.at(static_cast<std::size_t>(n)); }
  ui::ComboBox& Combo(int n) const { return *combos_.at(static_cast<std::size_t>(n)); }
  ui::ListBox List1;
  ui::RichTextBox RichTextBox1, RichTextBox2;
  ui::CommonDialog CommonDialog1, CommonDialog2;

  template <class T>
  using Slots = std::vector<T>;
  Slots<double> verticalCoordinate, horizontalCoordinate, memberLength, sectionType,
      identicalNumber, sectionWeight, sectionArea, otherSectionArea;
  Slots<std::string> sectionName;
  Slots<std::string> assignedSectionName;
  Slots<double> assignedSectionWeight, assignedSectionArea;

  double currentSerial = 1;
  double editSerial = 0;
  runtime::Integer editMode = 0;
  double selectedSectionType = 0;
  std::string dataFilePath, projectFilePath;
  double totalWeight = 0;

 private:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  // The rows held and the row in hand, as the fingerprint of what would be lost on closing.
  std::uint64_t rowsPrint() const;
  std::uint64_t savedPrint_ = 0;  // rowsPrint() when the rows were last saved or opened
  // The sections the member list gave to members no row holds yet (from the row in hand on):
  // no file holds them, and a file opened or the form closed loses them.
  std::uint64_t listPrint() const;
  std::uint64_t savedListPrint_ = 0;  // listPrint() of the form as saved or opened last
  // unsavedRowsMayGo for the rows held and, `withList`, the member list's sections.
  bool rowsMayGo(const LosingRows& how, bool withList = true) const;
  // At row r's completion: a co-ordinate shown and never entered is asked about (Yes stores
  // it); false to go back to it.
  bool shownCoordinatesTaken(int r);
  int row() const;  // the row a value goes to
  int members() const;  // N, the member count of Text8
  bool listedRow() const { return members() >= currentSerial; }
  void enableLists(int only);  // 0: all five; k: only list k; -1: none
  void text8Entered();
  void memberClicked(int index, bool remove);
  void listMembers();
  void done();
  void text1Entered();
  void text2Entered();
  void text3Entered();
  void otherSection(int r);
  void text4Entered();
  void sectionPicked(int list);
  void repeat();
  void edit();
  void finish();
  void openFile();
  void deleteFile();
  std::string rowLine(int n) const;
  void listRows();

  std::vector<std::unique_ptr<ui::TextBox>> texts_;
  std::vector<std::unique_ptr<ui::CommandButton>> commands_;
  std::vector<std::unique_ptr<ui::ComboBox>> combos_;
  std::vector<std::unique_ptr<ui::Label>> labels_;
  std::vector<std::unique_ptr<ui::Line>> lines_;
};

}  // namespace kvt::quantity
