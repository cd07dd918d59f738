#include "ui/rendering/natives/web/WebCoordinator.h"

#include "ui/rendering/natives/web/Address.h"
#include "utils/DebugPrint.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace zuv::ui {
namespace {

// A text parameter; any other kind counts as missing.
const std::string* textParam(const ActionParams& params, const std::string& key) {
    if (!params) return nullptr;
    auto found = params->find(key);
    return found == params->end() ? nullptr : found->second.value.get<std::string>();
}

// A script's value in debug form: texts quoted, numbers and flags as
// written, lists and maps as compact JSON, nothing as "nil".
std::string debugFormOf(const QVariant& value) {
    std::string line;
    switch (value.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            debug_form::appendItem(line, "nil");
            break;
        case QMetaType::QString:
            debug_form::appendItem(line, value.toString().toStdString());
            break;
        case QMetaType::Bool:
            debug_form::appendItem(line, value.toBool());
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
            debug_form::appendItem(line, value.toLongLong());
            break;
        case QMetaType::Double:
            debug_form::appendItem(line, value.toDouble());
            break;
        default:
            line = QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact).toStdString();
            if (line.empty())
                line = QJsonValue::fromVariant(value).toVariant().toString().toStdString();
    }
    return line;
}

}  // namespace

WebCoordinator::WebCoordinator(std::unique_ptr<WebPage> page, ViewActionRegistry& registry,
                               std::ostream& out)
    : page_(std::move(page)), registry_(registry), out_(out) {}

void WebCoordinator::create(const WebViewRequest& request) {
    page_->setGestures(request.allowsBackForward, request.allowsMagnification);
    listen();
    nodeId_ = request.nodeId;
    registry_.registerHandler(nodeId_, shared_from_this());
    nodeUrl_ = request.url;
    loadContent(request);
}

void WebCoordinator::update(const WebViewRequest& request) {
    if (!page_) return;
    page_->setGestures(request.allowsBackForward, request.allowsMagnification);
    if (nodeId_ != request.nodeId) {
        registry_.unregisterHandler(nodeId_);
        nodeId_ = request.nodeId;
        registry_.registerHandler(nodeId_, shared_from_this());
    }
    const bool leftAddress = nodeUrl_ && !request.url;
    const bool addressChanged = request.url && request.url != nodeUrl_;
    nodeUrl_ = request.url;
    if (addressChanged || leftAddress) {
        loadContent(request);
    } else if (!request.url && request.html && !page_->currentUrl()) {
        loadContent(request);
    }
}

void WebCoordinator::takeDown() {
    registry_.unregisterHandler(nodeId_);
    if (!page_) return;
    page_->stopLoading();
    page_->setEvents({});
    page_.reset();
}

void WebCoordinator::listen() {
    std::weak_ptr<WebCoordinator> weak = weak_from_this();
    page_->setEvents({
        .finished =
            [this, weak] {
                if (weak.expired()) return;
                const auto url = page_ ? page_->currentUrl() : std::nullopt;
                debugPrintTo(out_, "WebView loaded: " + (url ? url->toString().toStdString()
                                                             : std::string("unknown")));
            },
        .failed =
            [this, weak](const std::string& error) {
                if (!weak.expired()) debugPrintTo(out_, "WebView error: " + error);
            },
        .provisionallyFailed =
            [this, weak](const std::string& error) {
                if (!weak.expired()) debugPrintTo(out_, "WebView provisional error: " + error);
            },
    });
}

void WebCoordinator::loadContent(const WebViewRequest& request) {
    if (request.url) {
        page_->load(*request.url);
    } else if (request.html) {
        page_->loadHtml(QString::fromStdString(*request.html), request.baseURL);
    }
}

void WebCoordinator::handleAction(const std::string& action, const ActionParams& params) {
    if (!page_ || !page_->widget()) {
        debugPrintTo(out_, "WebView Coordinator: webView is nil");
        return;
    }
    debugPrintTo(out_, "WebView handling action:", action);
    if (action == "reload") {
        page_->reload();
    } else if (action == "goBack") {
        page_->goBack();
    } else if (action == "goForward") {
        page_->goForward();
    } else if (action == "evaluateJS") {
        if (const std::string* script = textParam(params, "script")) evaluate(*script);
    } else if (action == "loadURL") {
        const std::string* text = textParam(params, "url");
        if (const auto url = text ? addressOf(*text) : std::nullopt) page_->load(*url);
    } else if (action == "loadHTML") {
        if (const std::string* html = textParam(params, "html")) {
            const std::string* base = textParam(params, "baseURL");
            page_->loadHtml(QString::fromStdString(*html), base ? addressOf(*base) : std::nullopt);
        }
    } else if (action == "stopLoading") {
        page_->stopLoading();
    } else {
        debugPrintTo(out_, "Unknown WebView action:", action);
    }
}

void WebCoordinator::evaluate(const std::string& script) {
    std::weak_ptr<WebCoordinator> weak = weak_from_this();
    page_->evaluate(QString::fromStdString(script),
                    [this, weak](const QVariant& value, const std::optional<std::string>& error) {
                        if (weak.expired()) return;
                        if (error) {
                            debugPrintTo(out_, "JS evaluation error:", *error);
                        } else {
                            std::string line = debugLine("JS result:") + " " + debugFormOf(value);
                            debug_form::writeLine(out_, line);
                        }
                    });
}

}  // namespace zuv::ui
