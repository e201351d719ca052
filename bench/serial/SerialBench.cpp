// Cost of the save formats on a record of about 1 MB: JSON text read and write, the binary envelope both
// ways, and one formula evaluation (what a variable Action pays per run).
#include <benchmark/benchmark.h>

#include "engine/serial/BinaryEnvelope.h"
#include "engine/serial/Formula.h"
#include "engine/serial/Json.h"
#include "engine/serial/JsonText.h"

namespace {

using namespace Engine;

// A save-like record: many scene records, each with object entries of mixed fields.
Json MakeRecord() {
    Json record = Json::object();
    record["playerName"] = "探偵";
    Json& scenes = record["scenes"] = Json::array();
    for (int scene = 0; scene < 100; ++scene) {
        Json objects = Json::array();
        for (int object = 0; object < 70; ++object) {
            objects.push_back({{"objectID", scene * 1000 + object},
                               {"isOn", object % 2 == 0},
                               {"position", {object * 0.5, -object * 0.25, 0.0}},
                               {"data", "state-" + std::to_string(object)}});
        }
        scenes.push_back({{"sceneNumber", scene}, {"objects", std::move(objects)}});
    }
    return record;
}

const Json& Record() {
    static const Json record = MakeRecord();
    return record;
}

void ParseJsonText(benchmark::State& state) {
    const std::string text = WriteJson(Record(), false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseJson(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseJsonText)->Unit(benchmark::kMillisecond);

void WriteJsonText(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteJson(Record(), false));
    }
}
BENCHMARK(WriteJsonText)->Unit(benchmark::kMillisecond);

void EncodeEnvelope(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodeBinaryEnvelope(Record()));
    }
}
BENCHMARK(EncodeEnvelope)->Unit(benchmark::kMillisecond);

void DecodeEnvelope(benchmark::State& state) {
    const std::string text = EncodeBinaryEnvelope(Record());
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeBinaryEnvelope(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(DecodeEnvelope)->Unit(benchmark::kMillisecond);

void Formula(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvaluateFormula("(12 + 3 * 4) / 2 - 7 % 3"));
    }
}
BENCHMARK(Formula);

}  // namespace

BENCHMARK_MAIN();
