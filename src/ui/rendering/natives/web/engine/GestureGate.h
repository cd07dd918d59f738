#pragma once

// Holds back the history gestures (back and forward buttons and keys) and
// magnification (control-wheel, pinch, zoom keys) a web view does not allow.
// Installed on the view and on the widget the engine draws into.

#include <QObject>

namespace zuv::ui::engine {

class GestureGate : public QObject {
  public:
    using QObject::QObject;

    void allow(bool backForward, bool magnification) {
        backForward_ = backForward;
        magnification_ = magnification;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool backForward_ = true;
    bool magnification_ = true;
};

}  // namespace zuv::ui::engine
