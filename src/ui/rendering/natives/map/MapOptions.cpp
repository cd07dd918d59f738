#include "ui/rendering/natives/map/MapOptions.h"

#include <QString>

namespace zuv::ui::map {
namespace {

std::string lowered(const std::string& text) {
    return QString::fromStdString(text).toLower().toStdString();
}

}  // namespace

Gestures gesturesOf(const std::optional<view::MapSettings>& settings) {
    if (!settings || !settings->interactionModes) return {};
    Gestures chosen{false, false, false, false};
    for (const std::string& mode : *settings->interactionModes) {
        if (mode == "all") return {};
        if (mode == "pan") chosen.pan = true;
        if (mode == "zoom") chosen.zoom = true;
        if (mode == "rotate") chosen.rotate = true;
        if (mode == "pitch") chosen.pitch = true;
    }
    return chosen == Gestures{false, false, false, false} ? Gestures{} : chosen;
}

MapStyle styleOf(const std::optional<view::MapSettings>& settings) {
    if (!settings || !settings->style) return {};
    MapStyle style;
    style.realisticElevation = settings->elevation == "realistic";
    const std::string name = lowered(*settings->style);
    if (name == "satellite" || name == "imagery") style.kind = MapStyleKind::Imagery;
    if (name == "hybrid") style.kind = MapStyleKind::Hybrid;
    return style;
}

MapControls controlsOf(const std::optional<view::MapSettings>& settings) {
    if (!settings) return {};
    return {settings->showsCompass.value_or(false), settings->showsScale.value_or(false),
            settings->showsUserLocation.value_or(false)};
}

QPointF anchorPoint(const std::optional<std::string>& anchor) {
    const std::string name = anchor ? lowered(*anchor) : std::string();
    if (name == "top") return {0.5, 0};
    if (name == "center") return {0.5, 0.5};
    return {0.5, 1};
}

}  // namespace zuv::ui::map
