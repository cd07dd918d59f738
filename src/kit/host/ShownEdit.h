#pragma once

// The description a node shows, copied only once something in it must change,
// so unchanged subtrees stay shared.

#include <optional>

#include "kit/Description.h"

namespace zuv::kit {

class ShownEdit {
  public:
    explicit ShownEdit(const View& original) : original_(original) {}
    ViewData& data() {
        if (!copy_) copy_ = original_.data();
        return *copy_;
    }
    View result() {
        return copy_ ? View(std::make_shared<const ViewData>(std::move(*copy_))) : original_;
    }

    // Sets one field of the payload when it differs from the description's.
    template <class Content, class Field, class Value>
    void fold(Field Content::*field, const Value& value) {
        if (original_.data().as<Content>().*field == value) return;
        std::get<Content>(data().payload).*field = value;
    }

  private:
    const View& original_;
    std::optional<ViewData> copy_;
};

}  // namespace zuv::kit
