// The output viewer's memory: a report of a few megabytes opened and saved again in the forms
// driver, run as a program of its own so that its peak (the largest resident set) is that of the
// viewer alone. The counter `peak_per_file_byte` is the peak over the report's size.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A report of `bytes` bytes, lines of the width engine reports have.
void writeReport(const fs::path& file, std::size_t bytes) {
  std::ofstream out(file, std::ios::binary);
  char line[128];
  for (std::size_t n = 0, written = 0; written < bytes; ++n) {
    const int length = std::snprintf(line, sizeof line,
                                     "   MEMBER %6zu   END FORCES %12.4f %12.4f %12.4f  PASS\r\n",
                                     n, n * 0.37, n * 1.91, n * 0.013);
    out.write(line, length);
    written += static_cast<std::size_t>(length);
  }
}

// The largest resident set of the driver running `script` on `drive`, in bytes; 0 when it failed.
long long peakOfDriver(const fs::path& driver, const fs::path& drive, const fs::path& script) {
  const pid_t child = ::fork();
  if (child == 0) {
    std::freopen("/dev/null", "w", stdout);
    ::execl(driver.c_str(), driver.c_str(), "--drive-c", drive.c_str(), script.c_str(), nullptr);
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    return 0;
  return static_cast<long long>(usage.ru_maxrss) * 1024;
}

void BM_ViewerOpenSave(benchmark::State& state) {
  const fs::path driver = fs::read_symlink("/proc/self/exe").parent_path() / "kvt-drive";
  const fs::path work =
      fs::temp_directory_path() / ("kvt_bench_viewer_" + std::to_string(::getpid()));
  fs::create_directories(work / "drive" / "KVT");
  const std::size_t bytes = static_cast<std::size_t>(state.range(0)) << 20;
  writeReport(work / "drive" / "KVT" / "BIG.DOC", bytes);
  std::ofstream(work / "open.drive") << "show frmMain\n"
                                        "answer file C:\\KVT\\BIG.DOC\n"
                                        "click frmMain.mnuFile_Open\n"
                                        "answer file C:\\KVT\\BIG2.DOC\n"
                                        "click frmMain.mnuFile_SaveAs\n";
  long long peak = 0;
  for (auto _ : state) {
    peak = peakOfDriver(driver, work / "drive", work / "open.drive");
    if (peak == 0) state.SkipWithError("the forms driver did not run the script");
  }
  state.counters["peak_MiB"] = static_cast<double>(peak) / (1 << 20);
  state.counters["peak_per_file_byte"] = static_cast<double>(peak) / static_cast<double>(bytes);
  fs::remove_all(work);
}
BENCHMARK(BM_ViewerOpenSave)->Arg(5)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
