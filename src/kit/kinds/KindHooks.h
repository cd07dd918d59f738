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
extern const KindHits kOffsetHits;
extern const KindHits kScaleHits;
extern const KindHits kOpacityHits;
extern const KindHits kClipShapeHits;

// hosting
extern const KindHosting kTap;
extern const KindHosting kOffset;
extern const KindHosting kScale;
extern const KindHosting kOpacity;
extern const KindHosting kClipShape;
extern const KindHosting kAnimation;
extern const KindHosting kTransition;
extern const KindHosting kContentTransition;

// describers
std::string describeField(const ViewData& view);  // text fields and editors

}  // namespace kinds
}  // namespace zuv::kit
