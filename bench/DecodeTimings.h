#pragma once

// The two sides of every decode benchmark: our decoder (envelope, records,
// mapping) and a bare msgpack-cxx unpack, timed over the same bytes.

#include <benchmark/benchmark.h>

#include <msgpack.hpp>
#include <ostream>
#include <string>

#include "app/core/MappingLines.h"
#include "protocol/decoding/FrameDecoder.h"

// Where the decoder's diagnostic lines go while timing: nowhere.
inline zuv::MappingLines& discardLines() {
    static std::ostream discard(nullptr);
    static zuv::MappingLines lines(discard);
    return lines;
}

inline void decodeAndMap(benchmark::State& state, const std::string& body) {
    for (auto _ : state) {
        auto message = zuv::decodeFrame(body, discardLines());
        benchmark::DoNotOptimize(message);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * body.size()));
}

inline void bareUnpack(benchmark::State& state, const std::string& body) {
    for (auto _ : state) {
        auto handle = msgpack::unpack(body.data(), body.size());
        benchmark::DoNotOptimize(handle);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * body.size()));
}
