#pragma once

// The live side of one web view: it shows what its node asks for, takes the
// driver's actions under the node's id, and writes its navigation results
// as debug lines. Taken down, it leaves the registry and its page, and later
// actions find no page. Main thread only.

#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "ui/ViewActionRegistry.h"
#include "ui/rendering/natives/web/WebViewRequest.h"
// Qt last
#include "ui/rendering/natives/web/WebPage.h"

namespace zuv::ui {

class WebCoordinator final : public ActionHandler,
                             public std::enable_shared_from_this<WebCoordinator> {
  public:
    // Every load through an address gives up after this long.
    static constexpr int kLoadTimeoutMs = 60'000;

    // Lines go to `out`; registration to `registry`.
    WebCoordinator(std::unique_ptr<WebPage> page, ViewActionRegistry& registry,
                   std::ostream& out = std::cout);

    // The first render: registers under the node's id and loads its content.
    void create(const WebViewRequest& request);
    // Later renders: the id moves the registration; an address loads again
    // only when the node's address changed (a redirect or a followed link
    // is not undone); HTML text loads only into a page that shows nothing.
    void update(const WebViewRequest& request);
    void takeDown();

    void handleAction(const std::string& action, const ActionParams& params) override;

    [[nodiscard]] WebPage* page() const { return page_.get(); }

  private:
    void listen();
    void loadContent(const WebViewRequest& request);
    void evaluate(const std::string& script);

    std::unique_ptr<WebPage> page_;
    ViewActionRegistry& registry_;
    std::ostream& out_;
    std::string nodeId_;
    std::optional<QUrl> nodeUrl_;
};

}  // namespace zuv::ui
