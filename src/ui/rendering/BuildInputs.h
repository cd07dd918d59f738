#pragma once

// What building a node reads from outside the node: picture files, downloads,
// registered fonts. Whatever reads such an input notes it while the node is
// built; the node's description, and every description holding it, is reused
// only while each input noted for it still reads the same. Main thread only.

#include <memory>
#include <vector>

namespace zuv::ui {

class BuildInput {
  public:
    virtual ~BuildInput() = default;
    // Whether reading it again now would give what the build got.
    virtual bool unchanged() const = 0;
};

using BuildInputs = std::vector<std::shared_ptr<const BuildInput>>;

// Notes inputs of the builds under way; outside any build nothing notes them.
void noteBuildInput(std::shared_ptr<const BuildInput> input);
void noteBuildInputs(const BuildInputs& inputs);
// The build says something each time it runs (why a picture cannot be
// shown): it is built again at every render instead of being reused.
void noteBuildRepeats();

bool allUnchanged(const BuildInputs& inputs);

// Gathers the inputs noted while it lives. When it ends they count for the
// gathering around it as well: a view holding another depends on its inputs.
class BuildInputGathering {
  public:
    BuildInputGathering();
    ~BuildInputGathering();
    BuildInputGathering(const BuildInputGathering&) = delete;
    BuildInputGathering& operator=(const BuildInputGathering&) = delete;

    const BuildInputs& inputs() const { return inputs_; }

  private:
    friend void noteBuildInput(std::shared_ptr<const BuildInput> input);
    friend void noteBuildInputs(const BuildInputs& inputs);

    BuildInputs inputs_;
    BuildInputGathering* outer_;
};

}  // namespace zuv::ui
