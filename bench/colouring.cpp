// Colouring a PHP text of about 200 KB, and the replacer on a text of 1 MB.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ui/application.h"
#include "viewer/colorizer.h"
#include "viewer/replacer.h"

namespace {

std::string phpText() {
  std::string line =
      "<?php function total($items) { $sum = 0; foreach ($items as $i) { $sum += $i->price; } "
      "// add up\r\n return $sum; /* done */ echo \"sum: {$sum}\"; ?> plain text {with} braces\r\n";
  std::string t;
  while (t.size() < 200000) t += line;
  return t;
}

void BM_Colorize(benchmark::State& state) {
  // The word lists are read from (and written to) a folder of the benchmark's own.
  auto dir = std::filesystem::temp_directory_path() / ("kvt_bench_syn_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  ui::app().info().path = dir.string();
  kvt::clsColorizer& c = kvt::colorizer();
  c.setBackgroundColor(ui::RGB(255, 255, 255));
  std::string text = phpText();
  for (auto _ : state) benchmark::DoNotOptimize(c.Colorize(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Colorize)->Unit(benchmark::kMillisecond);

void BM_FastReplace(benchmark::State& state) {
  std::string text;
  while (text.size() < 1000000) text += "a\\b{c}\n";
  for (auto _ : state) benchmark::DoNotOptimize(kvt::replacer().FastReplace(text, "\n", "\\par "));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_FastReplace)->Unit(benchmark::kMillisecond);

}  // namespace
