#pragma once
#include <QColor>
#include <QWidget>

namespace ui {

enum class Bevel { None, Raised, Lowered };

// A flat panel with a caption centred on it, a colour, a text colour and an inner and
// an outer bevel of one pixel each.
class Panel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
public:
    explicit Panel(QWidget* parent = nullptr);
    explicit Panel(const QString& text, QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    Bevel bevelInner() const { return inner_; }
    void setBevelInner(Bevel bevel);
    Bevel bevelOuter() const { return outer_; }
    void setBevelOuter(Bevel bevel);
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor color_;
    QColor textColor_;
    Bevel inner_ = Bevel::None;
    Bevel outer_ = Bevel::Raised;
    Qt::Alignment alignment_ = Qt::AlignCenter;
};

}  // namespace ui
