// The Qt widgets behind the controls that need behaviour of their own.
#pragma once

#include "platform/qt_internal.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace platform::detail {

// The outer widget of every drawable window, strip and label: it carries the
// geometry, the one-pixel border of WS_BORDER and the window manager's close
// request; its client area is a SurfaceWidget.
class FrameWidget : public QWidget {
public:
    FrameWidget(Control id, int border, QWidget* parent, Qt::WindowFlags flags);
    int border() const { return border_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void fit_outer_size();
    Control id_;
    int border_;
};

// The client area: shows the persistent image (or a label's text), reports
// mouse messages with Windows numbers and runs the Paint handler when shown.
class SurfaceWidget : public QWidget {
public:
    SurfaceWidget(Control id, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void report(QMouseEvent* e, int left, int right, int middle);
    Control id_;
};

// A push button that shows its bitmap, never its caption.
class PictureButton : public QPushButton {
public:
    PictureButton(Control id, QWidget* parent) : QPushButton(parent), id_(id) {}

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Control id_;
};

// An edit field whose typed keys are filtered to digits; text set by the
// program is taken as it is.
class DigitsEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// A combo box whose dropped-down list is as tall as the layout says, not as
// tall as ten items.
class DropDownCombo : public QComboBox {
public:
    DropDownCombo(int listHeight, QWidget* parent) : QComboBox(parent), listHeight_(listHeight) {}
    void showPopup() override;

private:
    int listHeight_;
};

// A group box that draws its caption in the line of its frame, with the
// frame's top line running through the middle of the caption's letters.
class GroupFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace platform::detail
