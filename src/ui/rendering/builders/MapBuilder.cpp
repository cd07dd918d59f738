// "Map" nodes: the camera's first region, the five kinds of content, and the
// settings, handed to the map native; annotation contents are the views it
// holds.

#include "ui/rendering/Builders.h"
#include "ui/rendering/natives/map/MapView.h"

namespace zuv::ui {

namespace {

template <class T>
std::vector<T> listOr(const std::vector<T>* list) {
    return list ? *list : std::vector<T>{};
}

}  // namespace

kit::View build::map(const DynamicView& source) {
    const auto& props = source.node().props;
    map::MapContent content;
    content.centre = {props->latitude() ? *props->latitude() : 0.0,
                      props->longitude() ? *props->longitude() : 0.0};
    content.span = props->zoom() ? *props->zoom() : 0.1;
    content.circles = listOr(props->circles());
    content.polylines = listOr(props->polylines());
    content.polygons = listOr(props->polygons());
    content.markers = listOr(props->markers());
    std::vector<kit::View> held;
    for (const auto& annotation : listOr(props->annotations())) {
        if (!annotation.content) continue;
        held.push_back(DynamicView(annotation.content, source.onEvent()).body());
        content.annotations.push_back(annotation);
    }
    const std::optional<view::MapSettings> settings =
        props->mapSettings() ? std::optional(*props->mapSettings()) : std::nullopt;
    content.gestures = map::gesturesOf(settings);
    content.style = map::styleOf(settings);
    content.controls = map::controlsOf(settings);

    kit::NativeContent native;
    native.idealSize = {300, 200};
    native.model = std::make_shared<map::MapModel>(std::move(content));
    return kit::native(kit::ViewKind::Map, std::move(native), std::move(held));
}

}  // namespace zuv::ui
