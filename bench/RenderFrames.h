#pragma once

// Render frames written by hand for the benchmarks: the envelope up to the
// root node, which the caller writes next.

#include "protocol/codec/WireWriter.h"

inline void beginRenderFrame(zuv::wire::WireWriter& out) {
    out.mapHeader(2);
    out.text("type");
    out.text("render");
    out.text("payload");
    out.mapHeader(1);
    out.text("root");
}
