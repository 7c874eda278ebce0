// Record files: 10,000 records of 7 numbers written with Write # and read back with Input #.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "runtime/files.h"

namespace {

constexpr int kRecords = 10000;

std::string scratchFile() {
  auto dir = std::filesystem::temp_directory_path() / ("kvt_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return (dir / "records.dat").string();
}

void writeRecords(const std::string& path) {
  runtime::Open(path, runtime::OpenMode::Output, 1);
  for (int i = 0; i < kRecords; ++i)
    runtime::Write(1, i + 1, i * 0.25, -i / 3.0, 1500.0, 0.3, i * 1e-6, 2.5e7);
  runtime::Close(1);
}

void BM_WriteRecords(benchmark::State& state) {
  std::string path = scratchFile();
  for (auto _ : state) writeRecords(path);
  state.SetItemsProcessed(state.iterations() * kRecords);
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_WriteRecords)->Unit(benchmark::kMillisecond);

void BM_ReadRecords(benchmark::State& state) {
  std::string path = scratchFile();
  writeRecords(path);
  for (auto _ : state) {
    double sum = 0;
    runtime::Open(path, runtime::OpenMode::Input, 1);
    while (!runtime::Eof(1)) {
      double v[7];
      runtime::Input(1, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
      sum += v[0] + v[6];
    }
    runtime::Close(1);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_ReadRecords)->Unit(benchmark::kMillisecond);

}  // namespace
