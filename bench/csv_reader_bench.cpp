// The design-table reader on a generated 10 MB table, beside Python's csv module reading the same file
// (measured inside Python with time.perf_counter). Both report bytes per second; the reader's runs also
// report how many times faster than Python they are ("x_python").
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/foundation/design_data/csv_reader.h"

namespace {

// 10 MB for the figures; the smoke run under the sanitizers (BENCH_SMOKE set) only checks that the
// programs work, on a small table.
size_t TableBytes() {
    const char* smoke = std::getenv("BENCH_SMOKE");
    return smoke != nullptr && *smoke != '\0' && *smoke != '0' ? 256u * 1024u : 10u * 1024u * 1024u;
}

// A table shaped like the design tables: integer columns, floats, names, localised texts with
// commas inside quotes and line-break escapes.
struct GeneratedTable {
    std::filesystem::path path;
    std::string text;

    GeneratedTable() {
        std::string out;
        const size_t tableBytes = TableBytes();
        out.reserve(tableBytes + 4096);
        out +=
            "Item_Index,Item_Type,Item_Value_1,Item_Value_2,Item_Rise,Drop_Rate,Item_Name_EN,Item_Name_DE,"
            "Item_Detail_EN,Item_Detail_DE\n";
        for (int32_t row = 0; out.size() < tableBytes; ++row) {
            out += std::to_string(row + 1);
            out += ',';
            out += std::to_string(1 + row % 8);
            out += ',';
            out += std::to_string(30 + row % 400);
            out += ',';
            out += std::to_string(-5 + row % 11);
            out += ',';
            out += std::to_string(row % 97);
            out += '.';
            out += std::to_string(row % 10);
            out += ",0.25,Iron Sword ";
            out += std::to_string(row);
            out += ",Eisenschwert,\"A trusted blade, light and sharp.\\nLevel ";
            out += std::to_string(row % 60);
            out += "\",\"Eine treue Klinge, leicht und scharf.\"\n";
        }
        text = std::move(out);
        path = std::filesystem::temp_directory_path() / "csv_reader_bench_table.csv";
        std::ofstream(path, std::ios::binary) << text;
    }
    ~GeneratedTable() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

GeneratedTable& Table() {
    static GeneratedTable table;
    return table;
}

double pythonBytesPerSecond = 0.0;

// Runs Python's csv module over the file (best of three parses of the text already read) and returns
// the seconds it took, or a negative value when python3 cannot be run.
double PythonCsvSeconds(const std::filesystem::path& path) {
    std::ostringstream command;
    command << "python3 -c \""
            << "import csv, io, sys, time\n"
            << "text = open(sys.argv[1], encoding='utf-8', newline='').read()\n"
            << "best = None\n"
            << "for _ in range(3):\n"
            << "    t0 = time.perf_counter()\n"
            << "    rows = list(csv.reader(io.StringIO(text, newline='')))\n"
            << "    t1 = time.perf_counter()\n"
            << "    best = t1 - t0 if best is None else min(best, t1 - t0)\n"
            << "print(best)\n"
            << "\" '" << path.string() << "' 2>/dev/null";
    FILE* pipe = popen(command.str().c_str(), "r");
    if (pipe == nullptr) return -1.0;
    char buffer[128] = {};
    const bool read = std::fgets(buffer, sizeof(buffer), pipe) != nullptr;
    const int status = pclose(pipe);
    if (!read || status != 0) return -1.0;
    return std::strtod(buffer, nullptr);
}

void BM_PythonCsvModule(benchmark::State& state) {
    GeneratedTable& table = Table();
    for (auto _ : state) {
        const double seconds = PythonCsvSeconds(table.path);
        if (seconds <= 0.0) {
            state.SkipWithError("python3 with its csv module is not available");
            return;
        }
        state.SetIterationTime(seconds);
        pythonBytesPerSecond = static_cast<double>(table.text.size()) / seconds;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(table.text.size()));
}
BENCHMARK(BM_PythonCsvModule)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

template <bool kContainEnter>
void BM_CSVReader(benchmark::State& state) {
    GeneratedTable& table = Table();
    size_t rows = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        CSVRows result =
            kContainEnter ? CSVReader::ReadTextContainEnter(table.text) : CSVReader::ReadText(table.text);
        rows = result.size();
        benchmark::DoNotOptimize(result);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double bytes = static_cast<double>(state.iterations()) * static_cast<double>(table.text.size());
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["rows"] = static_cast<double>(rows);
    if (pythonBytesPerSecond > 0.0 && seconds > 0.0) {
        state.counters["x_python"] = (bytes / seconds) / pythonBytesPerSecond;
    }
}
BENCHMARK_TEMPLATE(BM_CSVReader, false)->Name("BM_CSVReader_Read")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CSVReader, true)
    ->Name("BM_CSVReader_ReadCSVContainEnter")
    ->Unit(benchmark::kMillisecond);

}  // namespace
