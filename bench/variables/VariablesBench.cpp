// Saving and loading the variable text of 500 variables of all six types (what every save, load and
// options write pays for the globals), with no scene open.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tavo/variables/VariablesData.h"

namespace {

using namespace Tavo;

constexpr int kVariables = 500;

std::vector<GVar> MakeVariables() {
    std::vector<GVar> vars;
    for (int id = 0; id < kVariables; ++id) {
        GVar variable;
        variable.id = id;
        variable.type = static_cast<VariableType>(id % 6);
        variable.val = id % 3;
        variable.floatVal = static_cast<float>(id) * 0.1f;
        variable.textVal = "Line " + std::to_string(id) + ": a|b";
        variable.popUps = {"a", "b", "c"};
        variable.vector3Val = {static_cast<float>(id), 2.5f, -0.25f};
        vars.push_back(variable);
    }
    return vars;
}

void SaveVariableText(benchmark::State& state) {
    const std::vector<GVar> vars = MakeVariables();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = CreateVariablesData(vars, false, VariableLocation::Local);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations() * kVariables);
}
BENCHMARK(SaveVariableText);

// Every other load changes every value, so the setters' change path is measured too.
void LoadVariableText(benchmark::State& state) {
    std::vector<GVar> vars = MakeVariables();
    const std::string saved = CreateVariablesData(vars, false, VariableLocation::Local);
    for (GVar& variable : vars) {
        variable.val = 2;
        variable.floatVal = -1.0f;
        variable.textVal.clear();
    }
    const std::string changed = CreateVariablesData(vars, false, VariableLocation::Local);
    bool flip = false;
    for (auto _ : state) {
        AssignVariablesData(flip ? changed : saved, vars, false);
        flip = !flip;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kVariables);
}
BENCHMARK(LoadVariableText);

}  // namespace

BENCHMARK_MAIN();
