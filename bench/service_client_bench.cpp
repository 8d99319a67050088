// What the request log costs per request: serialising the parameters and enciphering them (a fresh
// key derivation of 100 SHA-1 rounds each time), and reading an answer with a player record.
#include <benchmark/benchmark.h>

#include "service/player_data.hpp"
#include "service/player_json.hpp"
#include "service/service_utils.hpp"

namespace {

void BM_LogParameterText(benchmark::State& state) {
    const marblix::HttpParams params{{"id", std::string("47ebd598ee4034506280463ee4256c34")},
                                     {"platform", std::string("DEVICE")},
                                     {"name", std::string("Player7494")},
                                     {"deviceModel", std::string("Desktop")}};
    for (auto _ : state) benchmark::DoNotOptimize(marblix::ServiceUtils::Serialize(params));
}
BENCHMARK(BM_LogParameterText);

void BM_ReadPlayerAnswer(benchmark::State& state) {
    marblix::PlayerData p("ANDROID", "47ebd598ee4034506280463ee4256c34");
    p.uuid = 5244786529906052;
    p.gold = 525;
    const std::string text = "{\"respond\":1,\"playerData\":" + p.ToJson() + "}";
    for (auto _ : state) benchmark::DoNotOptimize(marblix::PlayerJSON::FromJson(text));
}
BENCHMARK(BM_ReadPlayerAnswer);

}  // namespace
