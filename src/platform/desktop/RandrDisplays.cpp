#include "platform/desktop/RandrDisplays.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <xcb/randr.h>

namespace zuv::platform {
namespace {

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

// Laptop panels announce themselves by their connector names.
bool isPanelConnector(const std::string& name) {
    constexpr std::array<std::string_view, 3> kPanels{"eDP", "LVDS", "DSI"};
    return std::any_of(kPanels.begin(), kPanels.end(),
                       [&](std::string_view prefix) { return name.starts_with(prefix); });
}

DisplayMode modeFrom(const xcb_randr_mode_info_t& info) {
    DisplayMode mode;
    mode.id = info.id;
    mode.width = info.width;
    mode.height = info.height;
    const bool interlaced = (info.mode_flags & XCB_RANDR_MODE_FLAG_INTERLACE) != 0;
    const bool doubleScan = (info.mode_flags & XCB_RANDR_MODE_FLAG_DOUBLE_SCAN) != 0;
    double lines = double(info.vtotal);
    if (interlaced) lines /= 2;
    if (doubleScan) lines *= 2;
    if (info.htotal != 0 && lines != 0)
        mode.refreshRate = double(info.dot_clock) / (info.htotal * lines);
    mode.isUsable = !interlaced && !doubleScan;
    return mode;
}

struct Resources {
    Owned<xcb_randr_get_screen_resources_current_reply_t> reply{nullptr, &std::free};

    [[nodiscard]] std::optional<DisplayMode> mode(std::uint32_t id) const {
        const auto* modes = xcb_randr_get_screen_resources_current_modes(reply.get());
        for (int i = 0; i < reply->num_modes; ++i) {
            if (modes[i].id == id) return modeFrom(modes[i]);
        }
        return std::nullopt;
    }
};

Resources resourcesOf(const XcbConnection& x) {
    return {own(xcb_randr_get_screen_resources_current_reply(
        x.get(), xcb_randr_get_screen_resources_current(x.get(), x.root()), nullptr))};
}

Owned<xcb_randr_get_output_info_reply_t> outputInfo(const XcbConnection& x,
                                                    const Resources& resources,
                                                    xcb_randr_output_t output) {
    return own(xcb_randr_get_output_info_reply(
        x.get(), xcb_randr_get_output_info(x.get(), output, resources.reply->config_timestamp),
        nullptr));
}

Owned<xcb_randr_get_crtc_info_reply_t> crtcInfo(const XcbConnection& x, const Resources& resources,
                                                xcb_randr_crtc_t crtc) {
    return own(xcb_randr_get_crtc_info_reply(
        x.get(), xcb_randr_get_crtc_info(x.get(), crtc, resources.reply->config_timestamp),
        nullptr));
}

bool isSideways(std::uint16_t rotation) {
    return (rotation & (XCB_RANDR_ROTATION_ROTATE_90 | XCB_RANDR_ROTATION_ROTATE_270)) != 0;
}

struct Size {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The screen that holds every lit CRTC once `changed` shows `mode`.
Size boundingSize(const XcbConnection& x, const Resources& resources, xcb_randr_crtc_t changed,
                  const DisplayMode& mode) {
    Size size;
    const auto* crtcs = xcb_randr_get_screen_resources_current_crtcs(resources.reply.get());
    for (int i = 0; i < resources.reply->num_crtcs; ++i) {
        const auto info = crtcInfo(x, resources, crtcs[i]);
        if (!info || info->mode == XCB_NONE) continue;
        std::uint32_t width = info->width;
        std::uint32_t height = info->height;
        if (crtcs[i] == changed) {
            width = std::uint32_t(isSideways(info->rotation) ? mode.height : mode.width);
            height = std::uint32_t(isSideways(info->rotation) ? mode.width : mode.height);
        }
        size.width = std::max(size.width, std::uint32_t(info->x + width));
        size.height = std::max(size.height, std::uint32_t(info->y + height));
    }
    return size;
}

// Resizes the screen, keeping its dots per millimetre.
void resizeScreen(const XcbConnection& x, Size from, Size to) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data;
    const auto scaled = [](std::uint32_t pixels, std::uint32_t refPixels, std::uint32_t refMm) {
        return refPixels == 0 ? pixels : std::uint32_t(double(pixels) * refMm / refPixels);
    };
    xcb_randr_set_screen_size(x.get(), x.root(), std::uint16_t(to.width), std::uint16_t(to.height),
                              scaled(to.width, from.width, screen->width_in_millimeters),
                              scaled(to.height, from.height, screen->height_in_millimeters));
}

Size currentScreenSize(const XcbConnection& x) {
    const auto geometry =
        own(xcb_get_geometry_reply(x.get(), xcb_get_geometry(x.get(), x.root()), nullptr));
    return geometry ? Size{geometry->width, geometry->height} : Size{};
}

}  // namespace

RandrDisplays::RandrDisplays(const std::string& displayName) : connection_(displayName) {
    if (!connection_.isOpen()) return;
    const auto version = own(xcb_randr_query_version_reply(
        connection_.get(), xcb_randr_query_version(connection_.get(), 1, 3), nullptr));
    available_ = version && (version->major_version > 1 ||
                             (version->major_version == 1 && version->minor_version >= 3));
}

std::vector<DisplayOutput> RandrDisplays::outputs() const {
    std::vector<DisplayOutput> found;
    if (!available_) return found;
    const auto resources = resourcesOf(connection_);
    if (!resources.reply) return found;
    const auto* outputs = xcb_randr_get_screen_resources_current_outputs(resources.reply.get());
    for (int i = 0; i < resources.reply->num_outputs; ++i) {
        const auto info = outputInfo(connection_, resources, outputs[i]);
        if (!info || info->connection != XCB_RANDR_CONNECTION_CONNECTED) continue;
        DisplayOutput output;
        output.number = outputs[i];
        output.name.assign(
            reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info.get())),
            std::size_t(xcb_randr_get_output_info_name_length(info.get())));
        output.isBuiltin = isPanelConnector(output.name);
        const auto* modeIds = xcb_randr_get_output_info_modes(info.get());
        for (int m = 0; m < info->num_modes; ++m) {
            if (auto mode = resources.mode(modeIds[m])) output.modes.push_back(*mode);
        }
        if (info->crtc != XCB_NONE) {
            const auto crtc = crtcInfo(connection_, resources, info->crtc);
            if (crtc && crtc->mode != XCB_NONE) output.currentMode = resources.mode(crtc->mode);
        }
        found.push_back(std::move(output));
    }
    return found;
}

std::optional<std::uint32_t> RandrDisplays::mainDisplay() const {
    if (!available_) return std::nullopt;
    const auto primary = own(xcb_randr_get_output_primary_reply(
        connection_.get(), xcb_randr_get_output_primary(connection_.get(), connection_.root()),
        nullptr));
    const auto all = outputs();
    for (const auto& output : all) {
        if (primary && output.number == primary->output) return output.number;
    }
    for (const auto& output : all) {
        if (output.currentMode) return output.number;
    }
    return std::nullopt;
}

bool RandrDisplays::setMode(std::uint32_t output, std::uint32_t modeId) const {
    if (!available_) return false;
    const auto resources = resourcesOf(connection_);
    if (!resources.reply) return false;
    const auto info = outputInfo(connection_, resources, output);
    if (!info || info->crtc == XCB_NONE) return false;
    const auto* modeIds = xcb_randr_get_output_info_modes(info.get());
    if (std::find(modeIds, modeIds + info->num_modes, modeId) == modeIds + info->num_modes) {
        return false;
    }
    const auto mode = resources.mode(modeId);
    const auto crtc = crtcInfo(connection_, resources, info->crtc);
    if (!mode || !crtc) return false;

    xcb_connection_t* x = connection_.get();
    const Size before = currentScreenSize(connection_);
    const Size after = boundingSize(connection_, resources, info->crtc, *mode);
    xcb_grab_server(x);
    // The screen must hold the CRTC before it changes, and shrinks after.
    const Size grown{std::max(before.width, after.width), std::max(before.height, after.height)};
    if (grown.width != before.width || grown.height != before.height) {
        resizeScreen(connection_, before, grown);
    }
    const auto* crtcOutputs = xcb_randr_get_crtc_info_outputs(crtc.get());
    const auto set = own(xcb_randr_set_crtc_config_reply(
        x,
        xcb_randr_set_crtc_config(x, info->crtc, XCB_CURRENT_TIME,
                                  resources.reply->config_timestamp, crtc->x, crtc->y, modeId,
                                  crtc->rotation, std::uint32_t(crtc->num_outputs), crtcOutputs),
        nullptr));
    const bool changed = set && set->status == XCB_RANDR_SET_CONFIG_SUCCESS;
    if (changed && (after.width != grown.width || after.height != grown.height)) {
        resizeScreen(connection_, before, after);
    }
    xcb_ungrab_server(x);
    xcb_flush(x);
    return changed;
}

std::optional<std::vector<std::uint8_t>> RandrDisplays::rootIccProfile() const {
    if (!connection_.isOpen()) return std::nullopt;
    const xcb_atom_t profile = connection_.atom("_ICC_PROFILE");
    if (profile == XCB_ATOM_NONE) return std::nullopt;
    // Profiles are small; 16 MiB (in 4-byte units) is far beyond any real one.
    constexpr std::uint32_t kMaxLongs = 4 * 1024 * 1024;
    const auto reply =
        own(xcb_get_property_reply(connection_.get(),
                                   xcb_get_property(connection_.get(), 0, connection_.root(),
                                                    profile, XCB_ATOM_CARDINAL, 0, kMaxLongs),
                                   nullptr));
    if (!reply || reply->format != 8) return std::nullopt;
    const int length = xcb_get_property_value_length(reply.get());
    if (length <= 0) return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint8_t>(bytes, bytes + length);
}

}  // namespace zuv::platform
