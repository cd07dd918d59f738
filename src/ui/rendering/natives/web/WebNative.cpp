#include "ui/rendering/natives/web/WebNative.h"

#include "ui/rendering/natives/web/WebCoordinator.h"
#include "ui/rendering/natives/web/WebEngineModule.h"

namespace zuv::ui {
namespace {

class WebViewModel final : public kit::NativeModel {
  public:
    explicit WebViewModel(WebViewRequest request) : request_(std::move(request)) {}

    const WebViewRequest& request() const { return request_; }

    std::unique_ptr<kit::LiveNative> makeLive(const kit::NativeLink& link) const override;
    std::string describe() const override {
        return "web view " + (request_.url ? request_.url->toString().toStdString() : "(HTML)");
    }

  private:
    WebViewRequest request_;
};

class LiveWebView final : public kit::LiveNative {
  public:
    LiveWebView() {
        if (auto page = makeWebPage(WebCoordinator::kLoadTimeoutMs)) {
            coordinator_ =
                std::make_shared<WebCoordinator>(std::move(page), ViewActionRegistry::shared());
        }
    }

    ~LiveWebView() override {
        if (coordinator_) coordinator_->takeDown();
    }

    void rendered(const kit::NativeModel& latest) override {
        if (!coordinator_) return;
        const auto& request = static_cast<const WebViewModel&>(latest).request();
        if (created_) {
            coordinator_->update(request);
        } else {
            coordinator_->create(request);
            created_ = true;
        }
    }

    QWidget* takeWidget() override {
        return coordinator_ && coordinator_->page() ? coordinator_->page()->widget() : nullptr;
    }

  private:
    std::shared_ptr<WebCoordinator> coordinator_;
    bool created_ = false;
};

std::unique_ptr<kit::LiveNative> WebViewModel::makeLive(const kit::NativeLink&) const {
    return std::make_unique<LiveWebView>();
}

}  // namespace

std::shared_ptr<const kit::NativeModel> webViewModel(WebViewRequest request) {
    return std::make_shared<const WebViewModel>(std::move(request));
}

}  // namespace zuv::ui
