#pragma once

// View trees too big to spell out as literals, written straight as
// MessagePack node maps.

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "protocol/codec/WireWriter.h"
#include "support/MsgpackBuilder.h"

namespace zuv::testing {

// A "VStack" with id "0" holding `count - 1` "Text" children "0.1", "0.2", ...
inline Mp wideTree(std::size_t count) {
    wire::WireWriter out;
    out.mapHeader(3);
    out.text("id");
    out.text("0");
    out.text("type");
    out.text("VStack");
    out.text("children");
    out.arrayHeader(count - 1);
    for (std::size_t i = 1; i < count; ++i) {
        const std::string id = "0." + std::to_string(i);
        out.mapHeader(3);
        out.text("id");
        out.text(id);
        out.text("type");
        out.text("Text");
        out.text("props");
        out.mapHeader(1);
        out.text("content");
        out.text(id);
    }
    return Mp::raw(out.take());
}

// `depth` nodes, each the only child of the one before. MessagePack has no
// closing marks, so the chain is written without recursion.
inline Mp deepTree(std::size_t depth) {
    wire::WireWriter out;
    for (std::size_t level = 0; level < depth; ++level) {
        const bool last = level + 1 == depth;
        out.mapHeader(last ? 2 : 3);
        out.text("id");
        out.text(std::to_string(level));
        out.text("type");
        out.text("VStack");
        if (!last) {
            out.text("children");
            out.arrayHeader(1);
        }
    }
    return Mp::raw(out.take());
}

// The same shape as wideTree(count) as a "flatRender" node list, shuffled.
inline Mp flatList(std::size_t count, unsigned seed) {
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(seed));
    wire::WireWriter out;
    out.arrayHeader(count);
    for (const std::size_t i : order) {
        const bool root = i == 0;
        out.mapHeader(root ? 4 : 3);
        out.text("id");
        out.text(root ? "0" : "0." + std::to_string(i));
        out.text("type");
        out.text(root ? "VStack" : "Text");
        out.text("props");
        out.mapHeader(0);
        if (root) {
            out.text("childIds");
            out.arrayHeader(count - 1);
            for (std::size_t child = 1; child < count; ++child)
                out.text("0." + std::to_string(child));
        }
    }
    return Mp::raw(out.take());
}

}  // namespace zuv::testing
