#pragma once

// What a drop hands its callback. Each dropped entry gives at most one item:
// a file as its local path, any other link as its absolute address; when the
// drop carries no links, its text as it is (line feeds included).

#include <string>
#include <vector>

class QMimeData;

namespace zuv::kit {

// Whether a drag carries anything a drop target takes.
bool offersDropItems(const QMimeData& data);

// The items in drop order; empty when nothing could be read (the callback is
// then not called).
std::vector<std::string> dropItems(const QMimeData& data);

}  // namespace zuv::kit
