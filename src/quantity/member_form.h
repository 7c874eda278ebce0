// The estimate of columns, beams and slabs: member rows of concrete and steel by bar size, the
// bar lines of each member (diameter, number, length of one bar) that fill the row's steel and
// make the bar cut-length chart, the data file with its side file of bar lines, and the report.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "quantity/estimate_form.h"

namespace kvt::quantity {

// The quantities of one member row (37 fields in the order of the boxes).
struct MemberQuantities {
  double concrete = 0, cement = 0, sand = 0, gravel = 0;
  std::array<double, 10> steelKg{};  // by bar size
  bool undefined = false;            // the mix parts add up to 0
};
MemberQuantities memberQuantities(const std::vector<double>& f);

// One bar line of a member.
struct BarLine {
  double dia = 0, number = 0, length = 0;
};

// The bar lines of every member (1 to 1000), as the side file holds them.
struct BarLines {
  static constexpr int kLast = 1000;
  std::vector<std::map<int, BarLine>> lines = std::vector<std::map<int, BarLine>>(kLast + 1);
  std::vector<int> count = std::vector<int>(kLast + 1, 0);  // memberBarLines
  int lastRead = 0;  // the member of the last record read

  BarLine at(int member, int line) const;
  void clear();
  // The side file: one record per line, members 1 to `lastMember`, then 0,0,0,0.
  std::string sideFile(int lastMember) const;
  // Reads a side file; false with `why` when it is not whole.
  bool read(const std::vector<std::string>& records, std::string& why);
};

// The bar cut-length chart of a side file's lines; false with `why` when it is not whole.
bool barChart(const std::vector<std::string>& sideRecords, std::string& chart, std::string& why);

class QACOLUMNFRM : public EstimateForm {
 public:
  QACOLUMNFRM();

  ui::RichTextBox RichTextBox2;  // the bar lines of the member in hand

  BarLines bars;
  runtime::Integer barEditMode = 0;  // -1: the next bar length rewrites line editBarLine
  double barLineCounter = 0;         // lines typed so far for the new member
  double editBarLine = 0;
  std::string sideFilePath;
  std::array<double, 4> totals{};        // concrete, cement, sand, gravel
  std::array<double, 10> steelTotals{};  // kg by bar size

 protected:
  void enterField(int f) override;
  std::string rowLine(int r, const std::string& number) const override;
  std::vector<SavedFile> finishFiles(std::vector<int>& undefinedMix) override;
  void showTotals() override;
  void finishDeclined() override;
  void clearForOpen() override;
  void clearAfterRow() override;
  void clearAfterEdit() override;
  void showRowForEdit() override;
  bool prepareOpen(const std::string& chosen, std::string& why) override;
  void afterOpen() override;
  bool deleteSideFiles() override;
  void clearForDelete() override;
  void onLoad() override;
  void editLeft() override;
  bool storeShown(int f) override;
  void addSides(Fingerprint& print) const override;
  void addInHand(Fingerprint& print) const override;

 private:
  int member() const { return editMode ? editSerial : serialNo; }
  // Line n of the bar-line list: each number named ("1) 16 mm dia, 4 bars of 11 ft = 44 ft"),
  // so that a number typed into the wrong box shows as what it became.
  std::string barListLine(int n, const BarLine& b) const;
  void listBars(int m);
  // The bar lines typed for the member in hand go with the member in the boxes (Open file,
  // Delete File).
  void dropInHand();
  void stirrup();
  void barDiaEntered();
  void barLengthEntered();
  void End();
  void AddData();
  void EditBarLine();
  void Chart();

  BarLines pendingBars_;
  std::string pendingSide_;
  bool pendingHasSide_ = false;
  std::vector<std::unique_ptr<ui::Line>> arrow_;
};

}  // namespace kvt::quantity
