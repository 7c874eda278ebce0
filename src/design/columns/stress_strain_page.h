// The stress-strain curves page: the design curves of concrete, Fe 415 and Fe 500 with a
// pointer read-out on each, and a column section's steel layers and strain diagram for a
// chosen neutral axis, with the strain under the pointer and the concrete's stress block.
#pragma once

#include "design/columns/page_kit.h"
#include "runtime/array.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class CONCRETESTEELSTRESSFRM : public ui::Form {
 public:
  CONCRETESTEELSTRESSFRM();

  ui::TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text12, Text10, Text13,
      Text11, Text14, Text15, Text16;
  ui::CommandButton Command7, Command8, Command9, Command1, Command3, Command5, Command2, Command4,
      Command6, Command10, Command11, Command12, Command13, Command14, Command15, Command16,
      Command17, Command18, Command19;
  ui::Line pivotMarker;
  columns::Texts texts;
  columns::Sketch sketch;

  using Slots = runtime::FixedArray<double, 0, 10000>;
  double fck = 0;
  Slots concreteStrain, concreteStress, fe415Strain, fe415Stress, fe500Strain, fe500Stress;
  double strainAccumulator = 0;
  bool concreteDrawn = false, fe415Drawn = false, fe500Drawn = false;
  bool readConcrete = false, read415 = false, read500 = false;
  // The section.
  double depth = 0, layerTotal = 0, layerCounter = 0, naDepth = 0;
  Slots layerNumber, layerSpacing;
  bool editing = false;
  double editIndex = 0;
  bool sectionDrawn = false;
  double yBottom = 0, emin = 0, blockG = 0, blockFactor = 0;

  void Form_MouseMove(int button, int shift, float x, float y) override;

 private:
  void Form_Load() override;
  void layout();
  void reset();
  void redrawCurves();
  void drawSteel(const Slots& strain, const Slots& stress, double originX);
  // The layers and the strain diagram; false when D or xu leaves nothing to draw.
  bool drawSection(bool writeBlock);
  void sectionEntry();
  void Command12_Click();
  void closeReadOut();
};

}  // namespace kvt
