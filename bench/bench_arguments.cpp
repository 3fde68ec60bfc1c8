// Cost of cutting macro lines into arguments, the interpreter's most frequent text operation.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "common/text/encoding.h"
#include "player/expr/arguments.h"

namespace {

class EndingErrorReport : public wrenly::ErrorReport {
 public:
  void ReportError(std::string_view, bool) override { throw wrenly::ProgramEnd{1}; }
};

const std::string& Line(int which) {
  static const std::string lines[] = {
      "LCLICK 100,200",
      "IF (= (left %name 3) \"abc\") THEN",
      wrenly::text::Sjis("MSG \"処理を開始します：\" (+ %count 1) 表示"),
  };
  return lines[which];
}

// The whole line, cut argument by argument into strings, as the executor does.
void BM_NextArgumentString(benchmark::State& state) {
  EndingErrorReport errors;
  const std::string& line = Line(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string text = line;
    while (!text.empty()) benchmark::DoNotOptimize(wrenly::expr::NextArgument(text, errors));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
}
BENCHMARK(BM_NextArgumentString)->DenseRange(0, 2);

// The same cuts as views, without copies.
void BM_NextArgumentView(benchmark::State& state) {
  EndingErrorReport errors;
  const std::string& line = Line(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string_view text = line;
    while (!text.empty()) benchmark::DoNotOptimize(wrenly::expr::NextArgument(text, errors));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
}
BENCHMARK(BM_NextArgumentView)->DenseRange(0, 2);

// A long line of short words cut completely: the views keep it linear in the line's length.
void BM_NextArgumentViewLongLine(benchmark::State& state) {
  EndingErrorReport errors;
  std::string line;
  while (line.size() < static_cast<std::size_t>(state.range(0))) line += "ab \"c d\" (e) ";
  for (auto _ : state) {
    std::string_view text = line;
    while (!text.empty()) benchmark::DoNotOptimize(wrenly::expr::NextArgument(text, errors));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
}
BENCHMARK(BM_NextArgumentViewLongLine)->Range(1 << 10, 1 << 20);

}  // namespace
