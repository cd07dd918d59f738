#include "kit/animation/TransitionEffect.h"

#include <cmath>

namespace zuv::kit {
namespace {

bool usable(const QRectF& rect) {
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
           std::isfinite(rect.height()) && !rect.isEmpty();
}

Edge opposite(Edge edge) {
    switch (edge) {
        case Edge::Top:
            return Edge::Bottom;
        case Edge::Bottom:
            return Edge::Top;
        case Edge::Leading:
            return Edge::Trailing;
        case Edge::Trailing:
            return Edge::Leading;
    }
    return edge;
}

// How far the view travels to lie just past `edge` of the container.
QPointF outwards(Edge edge, const QRectF& frame, const QRectF& container) {
    switch (edge) {
        case Edge::Leading:
            return {container.left() - frame.right(), 0};
        case Edge::Trailing:
            return {container.right() - frame.left(), 0};
        case Edge::Top:
            return {0, container.top() - frame.bottom()};
        case Edge::Bottom:
            return {0, container.bottom() - frame.top()};
    }
    return {};
}

struct Context {
    TransitionPhase phase;
    double progress;
    QRectF frame;
    QRectF container;
};

Presentation moved(Edge edge, const Context& c) {
    return Presentation::moved(outwards(edge, c.frame, c.container) * (1 - c.progress));
}

Presentation effectOf(const Transition& transition, const Context& c) {
    using Kind = Transition::Kind;
    const bool inserting = c.phase == TransitionPhase::Insertion;
    switch (transition.kind) {
        case Kind::Identity:
            return {};
        case Kind::Opacity:
            return Presentation::faded(c.progress);
        case Kind::Scale:
            return Presentation::scaled(c.progress);
        case Kind::Slide:
            return moved(inserting ? Edge::Leading : Edge::Trailing, c);
        case Kind::Move:
            return moved(transition.edge, c);
        case Kind::Push: {
            const Edge edge = inserting ? transition.edge : opposite(transition.edge);
            return moved(edge, c).combined(Presentation::faded(c.progress));
        }
        case Kind::Asymmetric: {
            const auto& part = inserting ? transition.insertion : transition.removal;
            return part ? effectOf(*part, c) : Presentation{};
        }
        case Kind::Combined: {
            Presentation effect;
            for (const auto& part : transition.parts) effect = effect.combined(effectOf(part, c));
            return effect;
        }
        case Kind::Keyframes: {
            const KeyframeValues v = interpolateKeyframes(transition.keyframes, c.progress);
            Presentation shown;
            shown.opacity = v.opacity;
            shown.scale = v.scale;
            shown.translation = QPointF(v.offsetX, v.offsetY);
            shown.blur = v.blur;
            return shown;
        }
    }
    return {};
}

}  // namespace

Presentation transitionEffect(const Transition& transition, TransitionPhase phase, double progress,
                              const QRectF& frame, const QRectF& container) {
    const Context context{phase, std::isfinite(progress) ? progress : 1.0, frame,
                          usable(container) ? container : frame};
    return effectOf(transition, context).sanitized();
}

}  // namespace zuv::kit
