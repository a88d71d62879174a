#include "platform/widgets.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include <cmath>

namespace platform::detail {

FrameWidget::FrameWidget(Control id, int border, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), id_(id), border_(border) {}

void FrameWidget::paintEvent(QPaintEvent*) {
    if (!border_) return;
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    // A one-pixel frame as four bands, so no pen rule decides its edges.
    p.drawRect(0, 0, width(), 1);
    p.drawRect(0, height() - 1, width(), 1);
    p.drawRect(0, 0, 1, height());
    p.drawRect(width() - 1, 0, 1, height());
}

void FrameWidget::closeEvent(QCloseEvent* e) {
    // The window manager's close request takes the program's own close path,
    // or the window's close handler when it has one.
    e->ignore();
    frame_close_request(id_);
}

void FrameWidget::showEvent(QShowEvent*) {
    // The size a titled window was created with is its outer size: once the
    // window manager has put its frame around it, the client area shrinks by
    // the frame.
    if (isWindow() && !(windowFlags() & Qt::FramelessWindowHint))
        QTimer::singleShot(150, this, [this] { fit_outer_size(); });
}

void FrameWidget::fit_outer_size() {
    Rec* r = rec(id_);
    if (!r || !isVisible() || isMaximized() || isMinimized()) return;
    QSize frame = frameGeometry().size() - size();
    if (frame.width() <= 0 && frame.height() <= 0) return;
    QSize client(std::max(1, r->w - frame.width()), std::max(1, r->h - frame.height()));
    if (client == size()) return;
    if (minimumSize() == maximumSize()) setFixedSize(client);
    else resize(client);
}

void FrameWidget::resizeEvent(QResizeEvent*) {
    Rec* r = rec(id_);
    if (r && r->inner && r->inner != this)
        r->inner->setGeometry(border_, border_, std::max(0, width() - 2 * border_),
                              std::max(0, height() - 2 * border_));
}

SurfaceWidget::SurfaceWidget(Control id, QWidget* parent) : QWidget(parent), id_(id) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceWidget::paintEvent(QPaintEvent*) {
    Rec* r = rec(id_);
    if (!r) return;
    QPainter p(this);
    if (r->surface) {
        r->surface->updatePending = false;
        p.fillRect(rect(), to_qcolor(r->surface->background));
        if (!r->surface->image.isNull()) p.drawImage(0, 0, r->surface->image);
        return;
    }
    // A label that nothing has drawn on shows its text.
    p.fillRect(rect(), to_qcolor(r->background >= 0 ? r->background : rgb(240, 240, 240)));
    p.setPen(to_qcolor(r->foreground >= 0 ? r->foreground : 0));
    p.setFont(font());
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QString::fromStdString(r->caption));
}

void SurfaceWidget::showEvent(QShowEvent*) {
    // As a window that appears is sent a paint request: its Paint handler runs
    // once the pending events are through.
    QTimer::singleShot(0, this, [id = id_] {
        Rec* r = rec(id);
        if (r && r->on.paint && r->inner && r->inner->isVisible()) deliver_paint(id);
    });
}

void SurfaceWidget::resizeEvent(QResizeEvent*) {
    Rec* r = rec(id_);
    if (!r || !r->surface) return;
    Surface& s = *r->surface;
    if (s.size == size()) return;
    if (s.image.isNull()) {  // still all background: only the size changes
        s.size = size();
        return;
    }
    QImage grown(size(), QImage::Format_RGB32);
    grown.fill(to_qcolor(s.background));
    QPainter p(&grown);
    p.drawImage(0, 0, s.image);
    p.end();
    hold_image(s, grown);
}

void SurfaceWidget::report(QMouseEvent* e, int left, int right, int middle) {
    int message = e->button() == Qt::LeftButton    ? left
                  : e->button() == Qt::RightButton ? right
                  : e->button() == Qt::MiddleButton ? middle
                                                    : 0;
    if (!message) return;
    QPointF pos = e->position();
    deliver_mouse(id_, message, int(std::floor(pos.x())), int(std::floor(pos.y())),
                  mouse_flags(e->modifiers(), e->buttons()));
}

void SurfaceWidget::mousePressEvent(QMouseEvent* e) {
    // A press from which Qt makes a double click is reported by the double click.
    if (e->flags() & Qt::MouseEventCreatedDoubleClick) return;
    report(e, 513, 516, 519);
}
void SurfaceWidget::mouseReleaseEvent(QMouseEvent* e) { report(e, 514, 517, 520); }
// The second press of a double click is reported only as the double click.
void SurfaceWidget::mouseDoubleClickEvent(QMouseEvent* e) { report(e, 515, 518, 521); }

void SurfaceWidget::mouseMoveEvent(QMouseEvent* e) {
    QPointF pos = e->position();
    deliver_mouse(id_, WM_MOUSEMOVE, int(std::floor(pos.x())), int(std::floor(pos.y())),
                  mouse_flags(e->modifiers(), e->buttons()));
}

void PictureButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);
    Rec* r = rec(id_);
    Surface* bm = r ? surface(r->bitmap) : nullptr;
    if (!bm) return;
    // Centred and cut at the button's edges; the toolkit's transparent colour
    // (255, 0, 255) lets the face show through.
    QImage img = pixels(*bm).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((row[x] & 0xFFFFFF) == 0xFF00FF) row[x] = 0;
    }
    int ox = (width() - img.width()) / 2, oy = (height() - img.height()) / 2;
    if (isDown()) { ++ox; ++oy; }
    p.setClipRect(rect());
    p.drawImage(ox, oy, img);
}

void DigitsEdit::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    bool printable = !t.isEmpty();
    bool digits = true;
    for (QChar ch : t) {
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F) printable = false;
        if (!ch.isDigit() || ch.unicode() > '9') digits = false;
    }
    if (printable && !digits) {
        e->accept();  // refused: the field keeps its text
        return;
    }
    QLineEdit::keyPressEvent(e);
}

}  // namespace platform::detail

namespace platform::detail {

void DropDownCombo::showPopup() {
    QComboBox::showPopup();
    QWidget* popup = view() ? view()->window() : nullptr;
    if (!popup || popup == window() || listHeight_ <= 0) return;
    QRect g = popup->geometry();
    // Where the screen has no room below the face, Qt opens the list above it:
    // then its bottom edge stays where it is.
    if (g.top() < mapToGlobal(QPoint(0, 0)).y()) g.setTop(g.bottom() + 1 - listHeight_);
    else g.setHeight(listHeight_);
    popup->setGeometry(g);
}

void GroupFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm(font());
    const QString caption = title();
    const int textLeft = 8;
    const int textWidth = caption.isEmpty() ? 0 : fm.horizontalAdvance(caption);
    const int lineY = fm.height() / 2;
    const int gapFrom = textLeft - 2, gapTo = textLeft + textWidth + 2;
    // An etched frame: a shadow line with a light line inside it, the top
    // lines broken where the caption stands.
    auto frame = [&](int offset, const QColor& colour) {
        p.setPen(colour);
        const int x1 = offset, y1 = lineY + offset, x2 = width() - 2 + offset, y2 = height() - 2 + offset;
        if (textWidth) {
            p.drawLine(x1, y1, gapFrom - 1, y1);
            p.drawLine(gapTo, y1, x2, y1);
        } else {
            p.drawLine(x1, y1, x2, y1);
        }
        p.drawLine(x1, y1, x1, y2);
        p.drawLine(x2, y1, x2, y2);
        p.drawLine(x1, y2, x2, y2);
    };
    frame(0, QColor(160, 160, 160));
    frame(1, QColor(255, 255, 255));
    if (!textWidth) return;
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    p.drawText(QRect(textLeft, 0, textWidth, fm.height()), Qt::AlignLeft | Qt::AlignTop, caption);
}

}  // namespace platform::detail
