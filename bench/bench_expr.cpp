// Speed of variable lookup in a large table and of evaluating a nested arithmetic call.
#include <benchmark/benchmark.h>

#include "common/text/letter_case.h"
#include "player/expr/evaluator.h"

namespace {

using wrenly::expr::ExprEnvironment;
using wrenly::expr::VariableTable;

class EndingErrorReport : public wrenly::ErrorReport {
 public:
  void ReportError(std::string_view, bool) override { throw wrenly::ProgramEnd{1}; }
};

// 10,000 array elements after the predeclared entries, and an index variable holding 5000.
struct LargeTable {
  LargeTable() {
    table.DeclareVariables("%a[9999] %i", errors);
    table.SetVariableAt(table.LookupVariable("%i", true, errors)->position, "5000");
  }
  EndingErrorReport errors;
  VariableTable table;
};

void BM_LookupElement(benchmark::State& state) {
  LargeTable large;
  for (auto _ : state) {
    benchmark::DoNotOptimize(large.table.LookupVariable("%A[5000]", true, large.errors));
  }
}
BENCHMARK(BM_LookupElement);

void BM_LookupIndexedElement(benchmark::State& state) {
  LargeTable large;
  for (auto _ : state) {
    benchmark::DoNotOptimize(large.table.LookupVariable("%a[%i]", true, large.errors));
  }
}
BENCHMARK(BM_LookupIndexedElement);

void BM_LookupUndeclared(benchmark::State& state) {
  LargeTable large;
  for (auto _ : state) {
    benchmark::DoNotOptimize(large.table.LookupVariable("%nothere", false, large.errors));
  }
}
BENCHMARK(BM_LookupUndeclared);

// What the lookup of %A[5000] would cost as the linear first-match scan the language describes.
void BM_LinearScanForComparison(benchmark::State& state) {
  LargeTable large;
  for (auto _ : state) {
    std::int32_t found = -1;
    for (std::int32_t i = 0; i < large.table.Size(); ++i) {
      if (wrenly::text::EqualsIgnoringCase(large.table.At(i).name, "%a[5000]")) {
        found = i;
        break;
      }
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_LinearScanForComparison);

void BM_EvaluateNestedArithmetic(benchmark::State& state) {
  EndingErrorReport errors;
  VariableTable table;
  table.DeclareVariables("%a", errors);
  table.SetVariableAt(table.LookupVariable("%a", true, errors)->position, "21");
  ExprEnvironment env{table, errors, {true, true}};
  wrenly::expr::Evaluator evaluator(env);
  for (auto _ : state) {
    benchmark::DoNotOptimize(evaluator.Evaluate("(+ (* %a 2) (- 10 (div 9 3)))"));
  }
}
BENCHMARK(BM_EvaluateNestedArithmetic);

}  // namespace
