// Saving and loading a save game of the demo's size (15 visited scenes with a few hundred remembered
// objects, 100 variables, 50 items, two players), compared with writing and reading the same bytes
// through the same durable file path (temporary file, flush, rename). The save figures include
// building the text from the records and checking the whole text when reading it back.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/storage/TextFile.h"
#include "tavo/levelstorage/LevelDataText.h"
#include "tavo/levelstorage/SingleLevelData.h"
#include "tavo/save/SaveData.h"
#include "tavo/save/SaveText.h"
#include "tavo/save/format/FileFormatHandler.h"

namespace {

using namespace Tavo;

SaveData DemoSizedSaveData() {
    SaveData data;
    std::string variables;
    for (int id = 0; id < 100; ++id)
        variables += (id ? "|" : "") + std::to_string(id) + ":" +
                     (id % 3 ? std::to_string(id * 7) : "Some text*PIPE*here");
    data.mainData.runtimeVariablesData = variables;
    data.mainData.customTokenData = "1:Detective|2:Tokyo";
    data.mainData.activeInputsData = "1:1|2:0";
    data.mainData.globalObjectivesData = "1:0|2:1|3:2";
    for (int id = 0; id < 40; ++id)
        data.mainData.persistentScriptData.push_back({1000 + id, "True|False|3.5|2.25|0|Idle"});
    for (int player = 0; player < 2; ++player) {
        PlayerData& record = data.playerData.emplace_back();
        record.playerID = player;
        record.currentScene = 3;
        record.currentSceneName = "Station";
        std::string items;
        for (int item = 0; item < 50; ++item)
            items += (item ? "|" : "") + std::to_string(item) + ":1:0_5#1_2.5";
        record.inventoryData = items;
        record.playerObjectivesData = "4:1";
        for (int id = 0; id < 10; ++id)
            record.playerScriptData.push_back({2000 + id, "0|0|1"});
    }
    return data;
}

// 15 scenes with about 20 remembered objects each, as level storage writes them.
std::string DemoSizedScenePart() {
    std::vector<SingleLevelData> scenes;
    for (int scene = 0; scene < 15; ++scene) {
        SingleLevelData& data = scenes.emplace_back();
        data.sceneNumber = scene;
        for (int object = 0; object < 20; ++object) {
            const int id = scene * 100 + object;
            data.allScriptData.push_back(
                {id, "{\"objectID\":" + std::to_string(id) +
                         ",\"savePrevented\":false,\"isOn\":true,\"buttonStates\":\"1|1,0|0\","
                         "\"displayLineID\":-1,\"hotspotName\":\"Door | hall\"}"});
        }
        data.localVariablesData = "0:1|1:2";
    }
    return SerializeAllRoomData(scenes);
}

std::string BuildDemoSaveText(SaveData& data, const std::string& scenes) {
    const IFileFormatHandler& json = JsonFormatHandler();
    return MergeData("Json" + json.Serialize([&data](Engine::FieldVisitor& v) { data.VisitFields(v); }),
                     scenes);
}

// As a load reads a save: the game half into the records, and the scene part into level storage's
// records (read once: the check keeps what it read for the replacement).
bool ReadDemoSaveText(const std::string& text, SaveData& out, std::vector<SingleLevelData>& scenes) {
    const std::optional<SaveTextHalves> halves = SplitSaveText(text);
    if (!halves)
        return false;
    std::string error;
    if (!JsonFormatHandler().Deserialize(
            StripSaveMethod(halves->mainText, JsonFormatHandler()),
            [&out](Engine::FieldVisitor& v) { out.VisitFields(v); }, error))
        return false;
    scenes = DeserializeAllRoomData(halves->sceneText, "the benchmark");
    return !scenes.empty();
}

std::filesystem::path BenchSaveFolder() {
    static const std::filesystem::path folder = [] {
        std::random_device device;
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("tavo-bench-save-" + std::to_string(device()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

void SaveDemoGame(benchmark::State& state) {
    SaveData data = DemoSizedSaveData();
    const std::string scenes = DemoSizedScenePart();
    const std::filesystem::path file = BenchSaveFolder() / "Bench_1.savj";
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = BuildDemoSaveText(data, scenes);
        bytes = text.size();
        if (!Engine::WriteTextFileAtomic(file, text))
            state.SkipWithError("write failed");
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveDemoGame)->Unit(benchmark::kMillisecond);

void WriteSameBytesDurably(benchmark::State& state) {
    SaveData data = DemoSizedSaveData();
    const std::string text = BuildDemoSaveText(data, DemoSizedScenePart());
    const std::filesystem::path file = BenchSaveFolder() / "Bench_2.savj";
    for (auto _ : state) {
        if (!Engine::WriteTextFileAtomic(file, text))
            state.SkipWithError("write failed");
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(WriteSameBytesDurably)->Unit(benchmark::kMillisecond);

void LoadDemoGame(benchmark::State& state) {
    SaveData data = DemoSizedSaveData();
    const std::filesystem::path file = BenchSaveFolder() / "Bench_3.savj";
    Engine::WriteTextFileAtomic(file, BuildDemoSaveText(data, DemoSizedScenePart()));
    for (auto _ : state) {
        Engine::TextReadResult read = Engine::ReadTextFile(file);
        SaveData loaded;
        std::vector<SingleLevelData> scenes;
        if (!read || !ReadDemoSaveText(read.contents, loaded, scenes))
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(loaded.playerData.data());
        benchmark::DoNotOptimize(scenes.data());
    }
}
BENCHMARK(LoadDemoGame)->Unit(benchmark::kMillisecond);

// The two halves of a load on their own, to see which costs more: the game half (the records of
// SaveData through the JSON format handler) and the scene part (level storage's records).
void LoadMainHalf(benchmark::State& state) {
    SaveData data = DemoSizedSaveData();
    const std::optional<SaveTextHalves> halves = SplitSaveText(BuildDemoSaveText(data, DemoSizedScenePart()));
    const std::string mainText =
        halves ? std::string(StripSaveMethod(halves->mainText, JsonFormatHandler())) : "";
    for (auto _ : state) {
        SaveData loaded;
        std::string error;
        if (!JsonFormatHandler().Deserialize(
                mainText, [&loaded](Engine::FieldVisitor& v) { loaded.VisitFields(v); }, error))
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(loaded.playerData.data());
    }
    state.counters["bytes"] = static_cast<double>(mainText.size());
}
BENCHMARK(LoadMainHalf)->Unit(benchmark::kMicrosecond);

void LoadScenePart(benchmark::State& state) {
    const std::string sceneText = DemoSizedScenePart();
    for (auto _ : state) {
        std::vector<SingleLevelData> scenes = DeserializeAllRoomData(sceneText, "the benchmark");
        if (scenes.empty())
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(scenes.data());
    }
    state.counters["bytes"] = static_cast<double>(sceneText.size());
}
BENCHMARK(LoadScenePart)->Unit(benchmark::kMicrosecond);

void ReadSameBytes(benchmark::State& state) {
    SaveData data = DemoSizedSaveData();
    const std::filesystem::path file = BenchSaveFolder() / "Bench_4.savj";
    Engine::WriteTextFileAtomic(file, BuildDemoSaveText(data, DemoSizedScenePart()));
    for (auto _ : state) {
        Engine::TextReadResult read = Engine::ReadTextFile(file);
        benchmark::DoNotOptimize(read.contents.data());
    }
}
BENCHMARK(ReadSameBytes)->Unit(benchmark::kMillisecond);

// The part of a save that runs on the frame thread: building the text (the write runs on its own
// thread).
void BuildSaveTextOnTheFrameThread(benchmark::State& state) {
    SaveData data = DemoSizedSaveData();
    const std::string scenes = DemoSizedScenePart();
    for (auto _ : state) {
        const std::string text = BuildDemoSaveText(data, scenes);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BuildSaveTextOnTheFrameThread)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
