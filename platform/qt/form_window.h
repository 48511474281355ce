// The top-level widget of a form. It reports to the form what happens to its widgets (keys
// before the focused widget sees them, mouse presses, focus arriving, the window becoming
// active, Tab walks Qt asks for) and keeps the map between controls and widgets.
#pragma once

#include "form.h"
#include "placement.h"

#include <QMetaObject>
#include <QWidget>

#include <unordered_map>

class QKeyEvent;
class QScrollArea;

namespace forms::qt {

class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm& form);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    QWidget* WidgetOf(const TControl& control) const { return widgets_.at(&control); }
    TControl* ControlOf(const QObject* widget) const;

    // Shows the window with its outer top-left corner at place and its outer size, frame
    // included, as the description asks (as far as the window manager tells its frame).
    void ShowAt(Point place);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Register(TControl& control, QWidget* widget);
    void ChainTabOrder();
    bool KeyPressed(QWidget& receiver, const QKeyEvent& event);
    void FocusChanged(QWidget* old, QWidget* now);
    void FitOuterGeometry();

    TForm& form_;
    QScrollArea* scroll_ = nullptr;
    std::unordered_map<const TControl*, QWidget*> widgets_;
    std::unordered_map<const QObject*, TControl*> controls_;
    QMetaObject::Connection focusConnection_;
    Point place_;
    bool shown_ = false;
    bool fitted_ = false;
    bool retyping_ = false;
};

} // namespace forms::qt
