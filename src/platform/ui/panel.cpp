#include "ui/panel.h"

#include "ui/colors.h"

#include <QEvent>
#include <QPainter>

namespace ui {
namespace {
// One pixel of bevel just inside r: light on top and left, dark on bottom and right
// when raised, the other way round when lowered.
void drawBevel(QPainter& p, const QRect& r, Bevel bevel, const QPalette& palette) {
    if (bevel == Bevel::None) return;
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor topLeft = bevel == Bevel::Raised ? light : dark;
    const QColor bottomRight = bevel == Bevel::Raised ? dark : light;
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}
}  // namespace

Panel::Panel(QWidget* parent) : Panel(QString(), parent) {}

Panel::Panel(const QString& text, QWidget* parent)
    : QWidget(parent), text_(text), color_(colors::btnFace()), textColor_(colors::black()) {}

void Panel::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    changed();
}

void Panel::setColor(const QColor& color) {
    color_ = color;
    changed();
}

void Panel::setTextColor(const QColor& color) {
    textColor_ = color;
    changed();
}

void Panel::setBevelInner(Bevel bevel) {
    inner_ = bevel;
    changed();
}

void Panel::setBevelOuter(Bevel bevel) {
    outer_ = bevel;
    changed();
}

void Panel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    changed();
}

void Panel::setKeepsPicture(bool keep) {
    if (keep == keepsPicture_) return;
    keepsPicture_ = keep;
    if (!keep) setAttribute(Qt::WA_OpaquePaintEvent, false);
    changed();
}

void Panel::changed() {
    picture_ = QPixmap();
    // A kept picture covers every pixel of the panel: what lies under it is not painted.
    if (keepsPicture_) setAttribute(Qt::WA_OpaquePaintEvent, pictureKept());
    update();
}

void Panel::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::EnabledChange:
        case QEvent::LayoutDirectionChange:
            changed();
            break;
        default:
            break;
    }
    QWidget::changeEvent(event);
}

QSize Panel::sizeHint() const {
    const QSize text = fontMetrics().size(0, text_);
    return {text.width() + 12, text.height() + 8};
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!pictureKept()) {
        draw(p);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (picture_.size() != pixels || picture_.devicePixelRatio() != ratio) {
        // Every pixel is painted over: the panel's colour fills it first.
        picture_ = QPixmap(pixels);
        picture_.setDevicePixelRatio(ratio);
        QPainter onPicture(&picture_);
        onPicture.setLayoutDirection(layoutDirection());
        draw(onPicture);
    }
    p.drawPixmap(0, 0, picture_);
}

void Panel::draw(QPainter& p) const {
    QRect r = rect();
    p.fillRect(r, color_);
    drawBevel(p, r, outer_, palette());
    if (outer_ != Bevel::None) r.adjust(1, 1, -1, -1);
    drawBevel(p, r, inner_, palette());
    if (inner_ != Bevel::None) r.adjust(1, 1, -1, -1);
    p.setPen(isEnabled() ? textColor_ : palette().color(QPalette::Disabled, QPalette::WindowText));
    p.setFont(font());
    // A caption with a line break is drawn on two lines.
    p.drawText(r.adjusted(2, 0, -2, 0), int(alignment_), text_);
}

}  // namespace ui
