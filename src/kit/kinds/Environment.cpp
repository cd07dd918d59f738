// An environment wrapper lays out and draws what it holds under its patch of
// the environment.

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/layout/LayoutPass.h"
#include "kit/paint/KindPainters.h"

namespace zuv::kit::kinds {
namespace {

QSizeF measureEnvironment(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                          const LayoutScope& scope) {
    return pass.measure(view.content(), proposal, pass.scopeInside(view, scope));
}

void placeEnvironment(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                      const LayoutScope& scope, PlacedView& out) {
    pass.place(view.content(), out.frame.topLeft(), proposal, pass.scopeInside(view, scope), out);
}

std::string describeEnvironment(const ViewData& view) {
    return view.as<EnvironmentWrapper>().patch.describe();
}

const KindLayout kLayout{measureEnvironment, placeEnvironment};

}  // namespace

const KindParts kEnvironmentKind{kLayout, painters::kChildren, nullptr, nullptr,
                                 describeEnvironment};

}  // namespace zuv::kit::kinds
