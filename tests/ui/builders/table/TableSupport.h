#pragma once

// Table trees for the table tests: row ids, columns and a flat cell list
// whose cells are known as "c<index>".

#include <functional>
#include <string>
#include <vector>

#include "ui/UiTestSupport.h"

#include "kit/host/ViewHost.h"

#include <QApplication>
#include <QKeyEvent>

namespace zuv::ui::testing {

struct TableTree {
    std::vector<std::string> rows;
    std::string columns = R"([{"id":"x","title":"X"},{"id":"y","title":"Y"}])";
    std::string numColumns = "2";  // empty: absent
    int cells = -1;                // -1: rows × 2
    std::string extra;             // more properties, each with a leading comma
    std::string cellType = R"("type":"Divider")";

    std::string json() const {
        std::string ids;
        for (const auto& row : rows) ids += (ids.empty() ? "\"" : ",\"") + row + "\"";
        std::string children;
        const int count = cells < 0 ? static_cast<int>(rows.size()) * 2 : cells;
        for (int i = 0; i < count; ++i) {
            children += std::string(i ? "," : "") + R"({"id":"c)" + std::to_string(i) + R"(",)" +
                        cellType + "}";
        }
        return R"({"id":"t","type":"Table","props":{"rowIds":[)" + ids + R"(],"tableColumns":)" +
               columns + (numColumns.empty() ? "" : R"(,"numColumns":)" + numColumns) + extra +
               R"(},"children":[)" + children + "]}";
    }
};

// A key pressed and released on the host, as the keyboard sends it.
inline void pressKey(kit::ViewHost& host, int key,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(&host, &press);
    QApplication::sendEvent(&host, &release);
}

inline const kit::PlacedView* tableRowsOf(const kit::ViewHost& host) {
    return findPlaced(host.placedRoot(),
                      [](const kit::PlacedView& p) { return p.kind() == kit::ViewKind::Table; });
}

}  // namespace zuv::ui::testing
