#include "ui/rendering/BuildInputs.h"

#include <algorithm>

namespace zuv::ui {
namespace {

BuildInputGathering* current = nullptr;

struct Repeats final : BuildInput {
    bool unchanged() const override { return false; }
};

}  // namespace

void noteBuildInput(std::shared_ptr<const BuildInput> input) {
    if (current) current->inputs_.push_back(std::move(input));
}

void noteBuildInputs(const BuildInputs& inputs) {
    if (current) current->inputs_.insert(current->inputs_.end(), inputs.begin(), inputs.end());
}

void noteBuildRepeats() {
    static const auto repeats = std::make_shared<const Repeats>();
    noteBuildInput(repeats);
}

bool allUnchanged(const BuildInputs& inputs) {
    return std::all_of(inputs.begin(), inputs.end(),
                       [](const auto& input) { return input->unchanged(); });
}

BuildInputGathering::BuildInputGathering() : outer_(current) {
    current = this;
}

BuildInputGathering::~BuildInputGathering() {
    current = outer_;
    noteBuildInputs(inputs_);
}

}  // namespace zuv::ui
