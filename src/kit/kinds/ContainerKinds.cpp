// The containers: lists, forms, scroll views, navigation links, disclosure
// groups and tables.

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/input/KindHits.h"
#include "kit/kinds/KindHooks.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/KindPainters.h"
#include "kit/values/Describe.h"

namespace zuv::kit {
namespace {

std::string describeRows(const ViewData& view) {
    const auto& rows = view.as<RowsContent>();
    return rows.scrolledTo != 0 ? Fields().add("scrolledTo", rows.scrolledTo).text()
                                : std::string();
}

std::string describeScroll(const ViewData& view) {
    const auto& scroll = view.as<ScrollContent>();
    return Fields()
        .add("axes", describe(scroll.axes))
        .flag("hiddenIndicators", !scroll.showsIndicators)
        .text();
}

std::string describeDisclosure(const ViewData& view) {
    return Fields().flag("expanded", view.as<DisclosureContent>().expanded).text();
}

std::string describeTable(const ViewData& view) {
    const auto& table = view.as<TableRowsContent>();
    Fields fields;
    fields.add("rows", static_cast<double>(table.rowCount)).add("rowHeight", table.rowHeight);
    if (table.selection) {
        std::string rows;
        for (const auto row : *table.selection) {
            rows += (rows.empty() ? "" : ",") + std::to_string(row);
        }
        fields.add("selection", "[" + rows + "]");
    }
    return fields.text();
}

}  // namespace

namespace kinds {

const KindParts kListKind{layouts::kList, painters::kRows, nullptr, &kScrolledRows, describeRows};
const KindParts kScrollViewKind{layouts::kScrollView, painters::kScrollView, &kScrollViewHits,
                                &kScrollView, describeScroll};
const KindParts kFormKind{layouts::kForm, painters::kRows, nullptr, &kScrolledRows, describeRows};
const KindParts kNavigationLinkKind{layouts::kNavigationLink, painters::kNavigationLink,
                                    &hits::kSolid, &kNavigationLink};
const KindParts kDisclosureGroupKind{layouts::kDisclosureGroup, painters::kDisclosureGroup,
                                     &hits::kSolid, &kDisclosureGroup, describeDisclosure};
const KindParts kTableKind{layouts::kTableRows, painters::kTableRows, &hits::kSolid, &kTable,
                           describeTable};

}  // namespace kinds
}  // namespace zuv::kit
