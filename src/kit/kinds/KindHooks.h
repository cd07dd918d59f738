#pragma once

// The hooks kinds keep in files of their own, one file a kind (or a few kinds
// that are one thing), for the kind table to name.

#include <string>

namespace zuv::kit {

struct KindHosting;
struct KindHits;
struct ViewData;

namespace kinds {

// hits
extern const KindHits kScrollViewHits;

// hosting
extern const KindHosting kNavigationLink;
extern const KindHosting kDisclosureGroup;
extern const KindHosting kScrolledRows;
extern const KindHosting kScrollView;
extern const KindHosting kTable;

// describers
std::string describeField(const ViewData& view);  // text fields and editors

}  // namespace kinds
}  // namespace zuv::kit
