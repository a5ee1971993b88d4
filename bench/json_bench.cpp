// Reading a large backend reply: a 200 KB JSON object of nested arrays and objects, parsed whole, read
// member by member, and written back.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/net/json.h"

namespace {

// A login-sized reply: records of items, heroes and mails with nested option lists, built the same way
// on every run until it reaches about 200 KB.
const std::string& Reply() {
    // Built once, on the first call, and shared by all the benchmarks. Each of them calls Reply()
    // before its timed loop, so the building is never measured.
    static const std::string text = [] {
        engine::OrderedJson items = engine::OrderedJson::array();
        engine::OrderedJson heroes = engine::OrderedJson::array();
        engine::OrderedJson mails = engine::OrderedJson::array();
        // Copies the three arrays into a fresh object instead of moving them, because it runs
        // repeatedly as a size check while the arrays are still growing.
        auto assemble = [&] {
            engine::OrderedJson reply = engine::OrderedJson::object();
            reply["msg"] = "OK";
            reply["user_index"] = 1234567;
            reply["items"] = items;
            reply["heroes"] = heroes;
            reply["mails"] = mails;
            return engine::Dump(reply);
        };
        uint32_t seed = 12345;
        auto next = [&seed] {
            // Unsigned arithmetic wraps modulo 2^32, so the sequence is the same on every run. The
            // shift drops the low 8 bits and the remainder keeps values within 0 to 99999. The
            // order of the next() calls is part of the data: adding or moving one changes all the
            // values after it.
            seed = seed * 1103515245u + 12345u;
            return static_cast<int64_t>((seed >> 8) % 100000);
        };
        for (int32_t i = 0;; ++i) {
            engine::OrderedJson item = engine::OrderedJson::object();
            item["inven_index"] = i;
            item["item_type"] = next() % 6;
            item["item_index"] = next();
            item["grade"] = next() % 7;
            item["level"] = std::to_string(next() % 100);
            item["equip"] = (i % 3) == 0;
            item["options"] = engine::OrderedJson::array({next(), next(), next(), {next(), next()}});
            items.push_back(std::move(item));
            if (i % 4 == 0) {
                engine::OrderedJson hero = engine::OrderedJson::object();
                // Heroes are added when i is 0, 4, 8 and so on, so the division numbers them 0, 1,
                // 2 without gaps.
                hero["hero_index"] = i / 4;
                hero["stars"] = next() % 6;
                hero["equipped"] =
                    engine::OrderedJson::array({next(), next(), next(), next(), next(), next()});
                // Pairs that start with a string make this an object, while the reward pairs below
                // start with a number and stay arrays. crit runs from 0 to 0.95 in steps of 0.05,
                // which puts fractional numbers in the reply.
                hero["stats"] = {
                    {"hp", next()}, {"atk", next()}, {"crit", 0.05 * static_cast<double>(next() % 20)}};
                heroes.push_back(std::move(hero));
            }
            if (i % 10 == 0) {
                mails.push_back({{"mail_index", i},
                                 {"title", "보상 우편 " + std::to_string(i)},
                                 {"reward", engine::OrderedJson::array({{1, next()}, {2, next()}})},
                                 {"end_date", "2026-01-31 23:59:59"}});
            }
            // Serialising everything is costly, so the size is tested only after every 25th item,
            // first at i = 24. The text therefore ends at 204,800 bytes or more, past the limit by
            // less than one batch of 25 items and their heroes and mails.
            if (i % 25 == 24 && assemble().size() >= 200 * 1024) break;
        }
        return assemble();
    }();
    return text;
}

void BM_ParseJson200K(benchmark::State& state) {
    const std::string& text = Reply();
    for (auto _ : state) {
        auto value = engine::ParseJson(text);
        benchmark::DoNotOptimize(value);
        if (!value) state.SkipWithError("reply did not parse");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["reply_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseJson200K);

void BM_ParseOrderedJson200K(benchmark::State& state) {
    const std::string& text = Reply();
    for (auto _ : state) {
        auto value = engine::ParseOrderedJson(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseOrderedJson200K);

void BM_ReadItemsTyped200K(benchmark::State& state) {
    const auto reply = engine::ParseJson(Reply());
    // Refers into reply, so reply must outlive the loop. Parsing happens before timing, which
    // leaves only the member lookups and conversions in the figure.
    const engine::Json& items = (*reply)["items"];
    for (auto _ : state) {
        int64_t sum = 0;
        for (const auto& item : items) {
            sum += engine::JsonGetInt32(item, "item_index");
            sum += engine::JsonGetInt32(item, "level");  // sent as text
            sum += engine::JsonGetBool(item, "equip") ? 1 : 0;
        }
        benchmark::DoNotOptimize(sum);
    }
    // Counts one item per record, though each record costs three typed reads.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(items.size()));
}
BENCHMARK(BM_ReadItemsTyped200K);

void BM_DumpJson200K(benchmark::State& state) {
    const auto reply = engine::ParseOrderedJson(Reply());
    for (auto _ : state) {
        std::string text = engine::Dump(*reply);
        benchmark::DoNotOptimize(text);
    }
    // Reply() is itself the Dump of an ordered value, so its length serves as the bytes written
    // per pass.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Reply().size()));
}
BENCHMARK(BM_DumpJson200K);

}  // namespace
