// The host's animations: the clock, ghosts of views on their way out, and the
// presentations of views entering or crossfading.

#include <algorithm>

#include "kit/animation/ContentCrossfade.h"
#include "kit/animation/TransitionEffect.h"
#include "kit/host/GlyphMorph.h"
#include "kit/host/PresentedValues.h"
#include "kit/host/ViewHost.h"

namespace zuv::kit {

void ViewHost::setAnimationClock(std::shared_ptr<AnimationClock> clock) {
    clock_ = clock ? std::move(clock) : std::make_shared<ElapsedAnimationClock>();
}

void ViewHost::showAnimationFrame() {
    refresh();
}

void ViewHost::takeGhosts(std::vector<Ghost> ghosts) {
    for (Ghost& ghost : ghosts) {
        // New content replaces the old content still fading out.
        if (ghost.way == Ghost::Way::OutgoingContent) {
            std::erase_if(ghosts_, [&ghost](const Ghost& old) {
                return old.parent == ghost.parent && old.way == Ghost::Way::OutgoingContent;
            });
        }
        ghosts_.push_back(std::move(ghost));
    }
}

void ViewHost::insertGhosts(PlacedView& placed) {
    for (auto& child : placed.children) insertGhosts(child);
    const LiveNode* node = liveOf(placed);
    if (!node) return;
    for (const Ghost& ghost : ghosts_) {
        if (ghost.parent != node) continue;
        const std::size_t at = std::min(ghost.index, placed.children.size());
        placed.children.insert(placed.children.begin() + static_cast<std::ptrdiff_t>(at),
                               ghost.view);
    }
}

bool ViewHost::presentGhost(const PlacedView& placed) {
    const auto ghost = std::find_if(ghosts_.begin(), ghosts_.end(), [&placed](const Ghost& g) {
        return &g.view.data() == &placed.data();
    });
    if (ghost == ghosts_.end()) return false;
    // Combined: the content it gives way to may have hidden it already.
    presentations_[&placed] =
        presentations_[&placed].combined(ghost->presentation(clock_->now(), QRectF(rect())));
    shownGhosts_.push_back(&placed);
    return true;
}

void ViewHost::present(LiveNode& node, PlacedView& placed) {
    NodeAnimationState& state = node.animation;
    if (state.values) placed.frame = presentedFrame(node, placed.frame, *clock_);
    if (!state.entrance && !state.crossfade) return;
    const double now = clock_->now();
    if (state.entrance && !state.entrance->progress.isAnimating(now)) state.entrance.reset();
    if (state.entrance) {
        const Presentation entering =
            transitionEffect(state.entrance->transition, TransitionPhase::Insertion,
                             state.entrance->progress.presented(now), placed.frame, QRectF(rect()));
        presentations_[&placed] = presentations_[&placed].combined(entering);
    }
    if (state.crossfade && !state.crossfade->progress.isAnimating(now)) state.crossfade.reset();
    if (state.crossfade && !placed.children.empty()) {
        CrossfadeRun& run = *state.crossfade;
        const double progress = run.progress.presented(now);
        if (presentBlend(node, placed, run, progress)) return;
        PlacedView* incoming = &placed.children.front();
        const Presentation shown =
            rolls(run.transition)
                ? rolling(run.transition, progress, *incoming, run.ends, false)
                : Presentation::faded(ContentCrossfade::at(run.transition, progress).incoming);
        presentations_[incoming] = presentations_[incoming].combined(shown);
    }
}

// Interpolating texts of as many glyphs blend them: the new text draws the
// blend and the old content, among the children after it, is not shown.
bool ViewHost::presentBlend(LiveNode& node, PlacedView& placed, CrossfadeRun& run,
                            double progress) {
    if (run.transition != ContentTransition::Interpolate) return false;
    const auto ghost = std::find_if(ghosts_.begin(), ghosts_.end(), [&node](const Ghost& g) {
        return g.parent == &node && g.way == Ghost::Way::OutgoingContent;
    });
    if (ghost == ghosts_.end()) return false;
    PlacedView& incoming = placed.children.front();
    if (!run.morph) run.morph = GlyphMorph::between(ghost->view, incoming);
    const PlacedView* text = placedTextOf(incoming);
    if (!*run.morph || !text) return false;
    presentations_[text] = Presentation::blended(*run.morph, progress);
    for (const PlacedView& child : placed.children) {
        if (&child.data() == &ghost->view.data()) presentations_[&child] = Presentation::faded(0);
    }
    return true;
}

void ViewHost::finishPresenting() {
    if (!ghosts_.empty()) {
        hitPresentations_ = presentations_;
        for (const PlacedView* ghost : shownGhosts_)
            hitPresentations_[ghost] = Presentation::faded(0);
    } else {
        hitPresentations_.clear();
    }
    if (clock_->isRunning()) {
        if (!frameTimer_.isActive()) frameTimer_.start();
    } else {
        frameTimer_.stop();
    }
    paceBusyIndicators();
}

void ViewHost::paceBusyIndicators() {
    if (busyInSight_ && isVisible()) {
        if (!busyTimer_.isActive()) busyTimer_.start();
    } else {
        busyTimer_.stop();
    }
}

}  // namespace zuv::kit
