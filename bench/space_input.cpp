// The 3D input forms and the input preparer on a building frame of about a thousand members: the
// load drawing opened, zoomed in and out, the span loads drawn; the geometry form's drawing
// hovered; PREP3DF preparing the analysis input.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "analysis/space_input.h"
#include "app/shared_state.h"
#include "frame3d/geometry_form.h"
#include "frame3d/load_form.h"
#include "frame3d/span_loads.h"
#include "host/temp_drive.h"
#include "runtime/numbers.h"
#include "suite/register.h"
#include "ui/headless/session.h"

namespace {

// bays x bays in plan, `storeys` high: 25 columns and 40 beams a storey for 4 bays.
struct BuildingFiles {
  int members = 0;
  std::string apm12, ddg, lod;
};

BuildingFiles building(int bays, int storeys) {
  const int line = bays + 1, perStorey = line * line;
  const int joints = perStorey * storeys;
  auto joint = [&](int i, int j, int s) { return s == 0 ? joints + 1 : (s - 1) * perStorey + j * line + i + 1; };
  auto screenX = [](int i, int j) { return 1000.0 + i * 600 + j * 300; };
  auto screenY = [](int j, int s) { return 9800.0 - s * 500 - j * 200; };
  BuildingFiles b;
  b.apm12 = std::to_string(joints) + "\r\n";
  b.ddg = "1\r\n";
  auto add = [&](int ip, int tp, double x, double y, double z, double sx1, double sy1, double sx2,
                 double sy2, const std::string& loads) {
    const std::string no = std::to_string(++b.members);
    b.apm12 += no + "," + std::to_string(ip) + "," + std::to_string(tp) + "," +
               runtime::writeNumberText(x) + "," + runtime::writeNumberText(y) + "," +
               runtime::writeNumberText(z) + ",.3,.45\r\n";
    b.ddg += no + "," + std::to_string(static_cast<int>(sx1)) + "," +
             std::to_string(static_cast<int>(sy1)) + "," + std::to_string(static_cast<int>(sx2)) +
             "," + std::to_string(static_cast<int>(sy2)) + "," + std::to_string(ip) + "," +
             std::to_string(tp) + "," + runtime::writeNumberText(x + y + z) + "\r\n";
    b.lod += loads + "0,0\r\n";
  };
  for (int s = 1; s <= storeys; ++s)
    for (int j = 0; j < line; ++j)
      for (int i = 0; i < line; ++i) {
        add(joint(i, j, s - 1), joint(i, j, s), 0, 0, 3, screenX(i, j), screenY(j, s - 1),
            screenX(i, j), screenY(j, s), i == 0 ? "26,5\r\n" : "");
        if (i < bays)
          add(joint(i, j, s), joint(i + 1, j, s), 4, 0, 0, screenX(i, j), screenY(j, s),
              screenX(i + 1, j), screenY(j, s), "1,18\r\n2,20\r\n6,4\r\n8,2\r\n12,3\r\n");
        if (j < bays)
          add(joint(i, j, s), joint(i, j + 1, s), 0, 5, 0, screenX(i, j), screenY(j, s),
              screenX(i, j + 1), screenY(j + 1, s), "1,12\r\n7,5\r\n13,4\r\n19,1\r\n");
      }
  b.apm12 += "0,0,0,0,0,0,0,0\r\n-1,0,0,0,0,0,0,0\r\n";
  b.ddg += "0,0,0,0,0,0,0,0\r\n";
  return b;
}

// The suite on a drive of its own with the frame saved, as the 3D input chain leaves it.
struct Building {
  host::TempDrive drive;
  ui::headless::Session session;
  BuildingFiles files = building(4, 16);

  Building() {
    std::filesystem::copy_file(std::filesystem::path(KVT_ASSETS_DIR) / "logo.ico",
                               drive.programFolder() / "logo.ico");
    session->allowUnscriptedMsgBoxes(true);
    ui::app().info().path = drive.programFolder().string();
    kvt::resetShared();
    kvt::registerForms();
    drive.write("C:\\KVT\\APM11.CVL", std::to_string(files.members) + "\r\n");
    drive.write("C:\\KVT\\APM12.CVL", files.apm12);
    drive.write("C:\\KVT\\input6.lod", files.lod);
    drive.write("C:\\KVT\\QUBREN\\b.ddg", files.ddg);
    drive.write("C:\\KVT\\QUBREN\\b.mac", "8,16,65\r\n");
    kvt::spaceFrameProject().frameBaseName = "C:\\KVT\\QUBREN\\b";
    kvt::spaceFrameProject().frameDrawingPath = "C:\\KVT\\QUBREN\\b.ddg";
  }
  kvt::apmloadfrm& loadForm() {
    auto& f = static_cast<kvt::apmloadfrm&>(*ui::forms().find("apmloadfrm"));
    if (!f.loaded()) f.Show();
    return f;
  }
};

void BM_LoadDrawingOpen(benchmark::State& state) {
  Building b;
  auto& f = b.loadForm();
  for (auto _ : state) f.Command6.userClick();
  state.counters["members"] = f.state.drawingMemberCount;
}
BENCHMARK(BM_LoadDrawingOpen)->Unit(benchmark::kMillisecond);

void BM_LoadDrawingZoom(benchmark::State& state) {
  Building b;
  auto& f = b.loadForm();
  f.Command6.userClick();
  for (auto _ : state) {
    f.Command12.userClick();
    f.Command13.userClick();
  }
}
BENCHMARK(BM_LoadDrawingZoom)->Unit(benchmark::kMillisecond);

void BM_SpanLoadPictures(benchmark::State& state) {
  Building b;
  auto& f = b.loadForm();
  f.Command6.userClick();
  for (int i = 1; i <= f.state.loadFormMemberCount; ++i) {
    f.state.loadRowValue[0](i) = 18;
    f.state.loadRowValue[1](i) = 20;
    f.state.loadRowValue[7](i) = 2;
    f.state.loadRowValue[5](i) = 4;
    f.state.loadRowValue[11](i) = 3;
    f.state.loadRowValue[16](i) = 2;
  }
  for (auto _ : state) {
    f.Picture1.Cls();
    kvt::drawLoadPicture(f.Picture1, f.state, kvt::LoadPicture::Udl);
    kvt::drawLoadPicture(f.Picture1, f.state, kvt::LoadPicture::PointLoads);
    kvt::drawLoadPicture(f.Picture1, f.state, kvt::LoadPicture::Vdl);
  }
  state.counters["lines"] = static_cast<double>(f.Picture1.displayList().size());
}
BENCHMARK(BM_SpanLoadPictures)->Unit(benchmark::kMillisecond);

// The pointer moving over the geometry form's drawing of 1,500 members, on and off them.
void BM_GeometryHover(benchmark::State& state) {
  Building b;
  b.drive.write("C:\\KVT\\QUBREN\\b.ccc", "1\r\n1\r\n1,2,1,0,0,3,.3,.3\r\n0,0,0,0,0,0,0,0\r\n");
  std::string ddg = "1\r\n";
  for (int m = 1; m <= 1500; ++m) {
    const int x = 200 + (m % 50) * 150, y = 300 + (m / 50) * 330;
    ddg += std::to_string(m) + "," + std::to_string(x) + "," + std::to_string(y) + "," +
           std::to_string(x + 120) + "," + std::to_string(y + 80) + ",1,2,1\r\n";
  }
  b.drive.write("C:\\KVT\\QUBREN\\b.DDG", ddg + "0,0,0,0,0,0,0,0\r\n");
  kvt::spaceFrameProject().projectFileName = "C:\\KVT\\QUBREN\\b.ccc";
  auto& f = static_cast<kvt::apmfrm&>(*ui::forms().find("apmfrm"));
  f.Show();
  f.Command3.setVisible(true);
  b.session->expectInputBox("Enter member no").answer("1");
  f.Command3.userClick();
  int i = 0;
  for (auto _ : state) {
    const int m = 1 + (i++ % 1500);
    f.Picture1.userMouseMove(0, 0, 200 + (m % 50) * 150 + 60, 300 + (m / 50) * 330 + 40);
  }
  state.counters["drawn"] = static_cast<double>(f.Picture1.displayList().size());
}
BENCHMARK(BM_GeometryHover)->Unit(benchmark::kMicrosecond);

void BM_Prep3df(benchmark::State& state) {
  Building b;
  for (auto _ : state) benchmark::DoNotOptimize(kvt::analysis::prepareSpaceFrameInput());
  state.counters["members"] = b.files.members;
}
BENCHMARK(BM_Prep3df)->Unit(benchmark::kMillisecond);

}  // namespace
