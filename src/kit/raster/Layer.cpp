#include "kit/raster/Layer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zuv::kit {
namespace {

// Layers larger than this are cut: hostile sizes must not exhaust memory.
constexpr int kMaxLayerSide = 8192;

QRect deviceBounds(const QPainter& target) {
    const QPaintDevice* device = target.device();
    QRect bounds(0, 0, device->width() * device->devicePixelRatio(),
                 device->height() * device->devicePixelRatio());
    if (target.hasClipping()) {
        bounds &= target.worldTransform().mapRect(target.clipBoundingRect()).toAlignedRect();
    }
    return bounds;
}

void boxBlurLine(quint32* line, int count, int stride, int radius, std::vector<quint32>& scratch) {
    if (radius < 1 || count < 2) return;
    scratch.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) scratch[static_cast<std::size_t>(i)] = line[i * stride];
    const int window = 2 * radius + 1;
    int sums[4] = {0, 0, 0, 0};
    auto channel = [](quint32 p, int c) { return static_cast<int>((p >> (8 * c)) & 0xff); };
    auto at = [&](int i) { return scratch[static_cast<std::size_t>(std::clamp(i, 0, count - 1))]; };
    for (int i = -radius; i <= radius; ++i) {
        for (int c = 0; c < 4; ++c) sums[c] += channel(at(i), c);
    }
    for (int i = 0; i < count; ++i) {
        quint32 out = 0;
        for (int c = 0; c < 4; ++c) out |= static_cast<quint32>(sums[c] / window) << (8 * c);
        line[i * stride] = out;
        for (int c = 0; c < 4; ++c)
            sums[c] += channel(at(i + radius + 1), c) - channel(at(i - radius), c);
    }
}

}  // namespace

Layer::Layer(QPainter& target, const QRectF& bounds, double margin) : target_(target) {
    const QRectF mapped =
        target.worldTransform().mapRect(bounds).adjusted(-margin, -margin, margin, margin);
    if (!std::isfinite(mapped.width()) || !std::isfinite(mapped.height())) return;
    QRect area = mapped.toAlignedRect() & deviceBounds(target);
    area.setWidth(std::min(area.width(), kMaxLayerSide));
    area.setHeight(std::min(area.height(), kMaxLayerSide));
    if (area.isEmpty()) return;
    origin_ = area.topLeft();
    image_ = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHints(target.renderHints());
    painter_->setTransform(target.worldTransform() *
                           QTransform::fromTranslate(-origin_.x(), -origin_.y()));
    painter_->setFont(target.font());
}

Layer::~Layer() {
    finish();
}

void Layer::finish() {
    if (painter_ && painter_->isActive()) painter_->end();
}

void Layer::composite(double opacity, QPainter::CompositionMode mode) {
    finish();
    if (image_.isNull()) return;
    target_.save();
    target_.resetTransform();
    target_.setOpacity(target_.opacity() * std::clamp(opacity, 0.0, 1.0));
    target_.setCompositionMode(mode);
    target_.drawImage(origin_, image_);
    target_.restore();
}

double Layer::deviceScale(const QPainter& target) {
    const QTransform& t = target.worldTransform();
    const double scale = std::sqrt(std::abs(t.determinant()));
    return std::isfinite(scale) ? scale : 1.0;
}

double sigmaOf(double radius, const QPainter& painter) {
    return radius * Layer::deviceScale(painter) / 2;
}

void blurImage(QImage& image, double sigma) {
    if (image.isNull() || !(sigma > 0.2) || !std::isfinite(sigma)) return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // Three box passes whose combined variance matches the Gaussian's.
    const int radius =
        std::clamp(static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)), 1,
                   std::max(image.width(), image.height()));
    std::vector<quint32> scratch;
    const int width = image.width();
    const int height = image.height();
    auto* pixels = reinterpret_cast<quint32*>(image.bits());
    const int stride = static_cast<int>(image.bytesPerLine() / 4);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            boxBlurLine(pixels + y * stride, width, 1, radius, scratch);
        for (int x = 0; x < width; ++x) boxBlurLine(pixels + x, height, stride, radius, scratch);
    }
}

}  // namespace zuv::kit
