#include "analysis/forms/input_reader.h"

#include <string>

#include "app/mod_file_functions.h"
#include "app/shared_state.h"
#include "runtime/array.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {

constexpr const char* kInputReport = "C:\\KVT\\INPUT.DOC";
constexpr int kMaxFields = 30;

using FurtherValues = runtime::FixedArray<double, 0, 500>;

// One pass over the report: row r fills member slot r, each value shown as it is taken, until
// a row whose first field is 0 or the end of the file.
void readRows(FurtherValues& further1, FurtherValues& further2) {
  FrameModel2D& m = frameModel2D();
  m.membersRead = 0;
  if (!FileExists(kInputReport)) return;
  int file = runtime::FreeFile();
  runtime::Open(kInputReport, runtime::OpenMode::Input, file);
  try {
    while (!runtime::Eof(file)) {
      auto fields = runtime::Split(runtime::LineInput(file), ",", kMaxFields);
      // A field the line does not have reads as 0, like a field without a number.
      auto field = [&](int k) {
        return k < static_cast<int>(fields.size()) ? runtime::Val(fields(k)) : 0.0;
      };
      const int r = m.membersRead;
      auto take = [&](int k, double& target) {
        target = field(k - 1);
        ui::MsgBox(std::to_string(k) + ":" + runtime::CStr(target));
      };
      m.memberX1(r) = field(0);
      if (m.memberX1(r) == 0) break;
      ui::MsgBox("1:" + runtime::CStr(m.memberX1(r)));
      take(2, m.memberY1(r));
      take(3, m.memberX2(r));
      take(4, m.memberY2(r));
      take(5, m.memberIp(r));
      take(6, m.memberTp(r));
      take(7, m.memberWidth(r));
      take(8, m.memberDepth(r));
      take(9, m.drawingScale);
      take(10, further1(r));
      take(11, further2(r));
      m.membersRead = m.membersRead + 1;
    }
  } catch (...) {
    runtime::Close(file);
    throw;
  }
  runtime::Close(file);
}

}  // namespace

readfrm::readfrm() : ui::Form("readfrm") {
  setCaption("Form1");
  setClientSize(4680, 3090);
  setStartUpPosition(ui::StartUpPosition::WindowsDefault);
}

void readfrm::Form_Load() {
  loadProgramIcon();
  // The two further values of each row are kept only while the form loads; nothing reads them.
  FurtherValues further1, further2;
  readRows(further1, further2);
  readRows(further1, further2);
}

}  // namespace kvt
