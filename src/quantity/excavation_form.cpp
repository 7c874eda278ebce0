#include "quantity/excavation_form.h"

namespace kvt::quantity {

ExcavationQuantities excavationQuantities(const std::vector<double>& f) {
  ExcavationQuantities q;
  const double length = f[0], breadth = f[1], depth = f[2], thickness = f[3], n = f[4];
  q.excavation = length * breadth * depth * n;
  q.pcc = length * breadth * thickness * n;
  const double parts = f[5] + f[6] + f[7];
  if (parts == 0) {
    q.mixUndefined = true;
  } else {
    q.cement = q.pcc * (152 / parts) / 100;
  }
  q.sand = q.cement * f[6];
  q.gravel = q.cement * f[7];
  return q;
}

QAExcavationfrm::QAExcavationfrm()
    : EstimateForm("QAExcavationfrm", "ESTIMATED QUANTITY OF EXCAVATION AND P.C.C",
                   {"Save your Drawing File", "INPUT DATA FILE", "QTY",
                    "c:\\KVT\\qaexcavation.doc", 51},
                   8, {false, false, false, false, false, false, false, true}) {
  label(240, 120, 10200,
        "ALL DIMENSION IN FT.. (NOTE:- ENTER KEY HAS TO BE PRESS FOR EACH TEXTBOX THEN ONLY "
        "DATA WILL BE STORED IN MEMORY)",
        true);
  const double x = 240, w = 2400;
  double y = 720;
  y = labelled(14, "Serial number", x, y, w);
  y = labelled(1, "Length of Excavation", x, y, w);
  y = labelled(2, "Breadth of Excavation", x, y, w);
  y = labelled(3, "Depth of Excavation", x, y, w);
  y = labelled(4, "Thickness of P.C.C", x, y, w);
  y = labelled(5, "Total identical numbers", x, y, w);
  label(x, y, w, "Reqd parts for mix design", true);
  y += 330;
  y = labelled(6, "Cement", x + 240, y, w - 240);
  y = labelled(7, "Sand", x + 240, y, w - 240);
  y = labelled(8, "Gravel", x + 240, y, w - 240);

  RichTextBox1.move(4080, 720, 6360, y - 780);

  y += 120;
  makeCommand(1, {240, y, 1215, 435}, "Finish", "Run the program");
  makeCommand(2, {1560, y, 1215, 435}, "Edit", "Edit data for selected number.");
  makeCommand(3, {2880, y, 1215, 435}, "Open file", "Open stored file.");
  makeCommand(4, {4200, y, 1215, 435}, "Delete File");
  makeCommand(5, {5520, y, 1815, 435}, "Detail  Calculation", "Shows individual calculation.");
  y += 600;
  double ty = y;
  ty = labelled(9, "Total Qty of Excavation in cft3", 240, ty, 3000, 1600);
  ty = labelled(10, "Total Qty of P.C.C in cft3", 240, ty, 3000, 1600);
  ty = labelled(11, "Total Qty of Cement in cft3", 240, ty, 3000, 1600);
  ty = labelled(12, "Total Qty of Sand in cft3", 240, ty, 3000, 1600);
  ty = labelled(13, "Total Qty of Gravel in cft3", 240, ty, 3000, 1600);
  makeCommand(6, {5520, y, 4920, 495}, "OPEN FILE TO COPY / PASTE DATA FOR THE PROJECT",
              "Makeing of project file by copy/paste required result from -detail "
              "calculation-.");
  makeCommand(7, {5520, y + 600, 2535, 435}, "Delet Project File", "Delet project file.");
  for (int n = 9; n <= 14; ++n) Text(n).setLocked(n != 14);

  setEntryBoxes({1, 2, 3, 4, 5, 6, 7, 8});
  // A pit has a length, a breadth and a count; its depth or its P.C.C. may be nil (P.C.C. laid
  // on the ground, a pit left without one), and no mix part is negative.
  setFieldNeeds({kSize, kSize, kNil, kNil, kSize, kNil, kNil, kNil});
  setSerialBox(14);
  bindButtons({1, 2, 3, 4, 5, 6, 7});
  fitClientArea();
}

std::vector<SavedFile> QAExcavationfrm::finishFiles(std::vector<int>& undefinedMix) {
  RecordText data, report;
  report.line(blanks(21) + " Calculation of Excavation and P.C.C quantity ");
  report.line(blanks(21) + " " + dashes(45));
  report.blankLine();
  report.line("  Number   Identical numbers   Excavation Qty   P.C.C Quantity   Cement Cft   "
              "Sand Cft   Gravel Cft");
  for (double& t : totals) t = 0;
  for (int r = 1; r < serialNo; ++r) {
    std::vector<double> f;
    for (int i = 1; i <= 8; ++i) f.push_back(num(r, i));
    const ExcavationQuantities q = excavationQuantities(f);
    if (q.mixUndefined) undefinedMix.push_back(r);
    totals[0] += q.excavation;
    totals[1] += q.pcc;
    totals[2] += q.cement;
    totals[3] += q.sand;
    totals[4] += q.gravel;
    report.line("  " + FW(r, 6) + blanks(14) + FW(f[4], 6) + blanks(9) + F2(q.excavation, 8) +
                blanks(9) + F2(q.pcc, 8) + blanks(5) + F2(q.cement, 8) + blanks(3) +
                F2(q.sand, 8) + blanks(5) + F2(q.gravel, 8) + "  MIX:-" + plain(cell(r, 6)) +
                ":" + plain(cell(r, 7)) + ":" + plain(cell(r, 8)));
    data.record(rows_[static_cast<std::size_t>(r)]);
  }
  data.zeros(8);
  report.line(dashes(116));
  report.line("Total Quantity of Excavation In Cft :-" + blanks(2) + F2(totals[0], 8));
  report.line("Total Quantity of P.C.C In Cft :-" + blanks(7) + F2(totals[1], 8));
  report.line("Total Quantity of Cement In Cft :-" + blanks(6) + F2(totals[2], 8) + "  (i.e in Kg:-" +
              F2(cementKg(totals[2]), 10) + ")");
  report.line("Total Quantity of Sand In Cft :-" + blanks(8) + F2(totals[3], 8) + "  (i.e in Kg:-" +
              F2(aggregateKg(totals[3]), 10) + ")");
  report.line("Total Quantity of Gravel In Cft :-" + blanks(6) + F2(totals[4], 8) + "  (i.e in Kg:-" +
              F2(aggregateKg(totals[4]), 10) + ")");
  report.line(dashes(116));
  report.blankLine();
  report.line("  NOTE :- NO WASTAGE OF MATERIAL IS TAKEN IN ACCOUNT ABOVE AND RESULTS ARE "
              "ESTIMATED QUANTITY");
  return {{dataFilePath, data.bytes()}, {reportFilePath, report.bytes()}};
}

void QAExcavationfrm::showTotals() {
  for (int i = 0; i < 5; ++i) Text(9 + i).setText(plain(totals[i]));
}

}  // namespace kvt::quantity
