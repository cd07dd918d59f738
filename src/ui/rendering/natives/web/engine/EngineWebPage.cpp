// The web engine module: pages on the browser engine behind the WebPage
// interface, made through the one exported entry point.

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineView>

#include "ui/rendering/natives/web/WebPage.h"
#include "ui/rendering/natives/web/engine/GestureGate.h"
#include "ui/rendering/natives/web/engine/SafePage.h"

namespace zuv::ui::engine {
namespace {

// Runs the driver's script at the page's top level and brings back either
// its value or what it threw: the engine itself reports no script errors.
QString guarded(const QString& script) {
    QString literal =
        QString::fromUtf8(QJsonDocument(QJsonArray{script}).toJson(QJsonDocument::Compact));
    literal = literal.mid(1, literal.size() - 2);
    return "(function(){try{var v=(0,eval)(" + literal +
           ");return {ok:true,value:(v===undefined?null:v)};}"
           "catch(e){return {ok:false,error:String(e)};}})()";
}

class EngineWebPage final : public WebPage {
  public:
    explicit EngineWebPage(int loadTimeoutMs) : view_(new QWebEngineView) {
        auto* page = new SafePage(view_);
        view_->setPage(page);
        gate_ = new GestureGate(view_);
        view_->installEventFilter(gate_);
        timeout_.setSingleShot(true);
        timeout_.setInterval(loadTimeoutMs);
        QObject::connect(&timeout_, &QTimer::timeout, &context_, [this] {
            if (!view_) return;
            view_->stop();
            if (events_.provisionallyFailed) events_.provisionallyFailed("The request timed out.");
        });
        QObject::connect(page, &QWebEnginePage::urlChanged, &context_, [this](const QUrl& url) {
            // Leaving the HTML text for a real address.
            if (url.scheme() != "data") htmlBase_.reset();
        });
        QObject::connect(page, &QWebEnginePage::loadingChanged, &context_,
                         [this](const QWebEngineLoadingInfo& info) { loadingChanged(info); });
    }

    QWidget* widget() override { return view_; }

    void setEvents(WebPageEvents events) override { events_ = std::move(events); }

    void setGestures(bool backForward, bool magnification) override {
        if (gate_) gate_->allow(backForward, magnification);
    }

    void load(const QUrl& url) override {
        if (!view_) return;
        htmlBase_.reset();
        view_->load(url);
        timeout_.start();
    }

    void loadHtml(const QString& html, const std::optional<QUrl>& baseUrl) override {
        if (!view_) return;
        htmlBase_ = baseUrl.value_or(QUrl("about:blank"));
        view_->setHtml(html, baseUrl.value_or(QUrl()));
    }

    std::optional<QUrl> currentUrl() const override {
        if (htmlBase_) return htmlBase_;
        if (!view_ || view_->url().isEmpty()) return std::nullopt;
        return view_->url();
    }

    void reload() override {
        if (view_) view_->reload();
    }
    void goBack() override {
        if (view_) view_->back();
    }
    void goForward() override {
        if (view_) view_->forward();
    }
    void stopLoading() override {
        timeout_.stop();
        if (view_) view_->stop();
    }

    void evaluate(const QString& script, ScriptDone done) override {
        if (!view_) return;
        QPointer<QObject> alive(&context_);
        view_->page()->runJavaScript(guarded(script), [alive, done](const QVariant& result) {
            if (!alive) return;
            const QVariantMap outcome = result.toMap();
            if (outcome.value("ok").toBool()) {
                done(outcome.value("value"), std::nullopt);
            } else {
                done({}, outcome.value("error", "the script did not run").toString().toStdString());
            }
        });
    }

  private:
    void loadingChanged(const QWebEngineLoadingInfo& info) {
        // The engine draws into a child it makes once content shows.
        if (QWidget* surface = view_ ? view_->focusProxy() : nullptr; surface && gate_) {
            surface->installEventFilter(gate_);
        }
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) return;
        timeout_.stop();
        // Refused schemes end here, whether the engine or the page turned them away.
        if (!SafePage::allowsScheme(info.url().scheme())) {
            if (events_.provisionallyFailed) {
                events_.provisionallyFailed("unsupported URL: " +
                                            info.url().scheme().toStdString());
            }
            return;
        }
        if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
            if (events_.finished) events_.finished();
        } else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
            const std::string error = info.errorString().toStdString();
            const bool committed =
                info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain;
            const auto& report = committed ? events_.failed : events_.provisionallyFailed;
            if (report) report(error);
        }
    }

    QPointer<QWebEngineView> view_;
    QPointer<GestureGate> gate_;
    QObject context_;  // receiver of every connection: they end with this object
    QTimer timeout_;
    WebPageEvents events_;
    std::optional<QUrl> htmlBase_;
};

}  // namespace
}  // namespace zuv::ui::engine

extern "C" Q_DECL_EXPORT zuv::ui::WebPage* zuvMakeWebPage(int loadTimeoutMs) {
    return new zuv::ui::engine::EngineWebPage(loadTimeoutMs);
}
