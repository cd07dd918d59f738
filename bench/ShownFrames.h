#pragma once

// What the runtime does with a render frame, in one process: decode it,
// describe its tree, show it in a live host and paint it.

#include <iostream>
#include <memory>
#include <string>
#include <variant>

#include "app/core/MappingLines.h"
#include "kit/host/ViewHost.h"
#include "protocol/decoding/FrameDecoder.h"
#include "ui/rendering/DynamicView.h"

#include <QCoreApplication>
#include <QImage>

inline const zuv::ui::SharedEventCallback kIgnoreEvents =
    std::make_shared<const zuv::ui::EventCallback>([](const std::string&, const std::string&) {});

// A host, the nodes its connection read and what its renders built.
struct Screen {
    zuv::kit::ViewHost host;
    zuv::ViewNodeReuse nodes;
    zuv::ui::DescriptionCache cache;
};

// Decodes a render frame and builds its tree, reusing what the screen kept
// of the renders before.
inline zuv::kit::View describe(const std::string& bytes, Screen& screen) {
    zuv::MappingLines lines(std::cout);
    auto decoded = zuv::decodeFrame(bytes, lines, {}, &screen.nodes);
    const auto& message = std::get<zuv::ZuvMessage>(decoded);
    const auto& render = *message.as<zuv::ZuvMessage::RenderPayload>();
    return screen.cache.describe(*render.root, kIgnoreEvents);
}

// One frame: the description shown by the host and painted.
inline QImage show(Screen& screen, const std::string& bytes) {
    screen.host.render(describe(bytes, screen));
    QImage image = screen.host.grabImage();
    QCoreApplication::processEvents();
    return image;
}
