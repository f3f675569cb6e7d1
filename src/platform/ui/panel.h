#pragma once
#include <QColor>
#include <QPixmap>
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

    // A panel shown again and again with the same looks (a please-wait window) keeps the
    // picture it paints and copies it at each paint, instead of laying its text out and
    // drawing it anew; any change paints the picture again. Only a panel of an opaque
    // colour keeps one: a see-through one shows what lies under it.
    void setKeepsPicture(bool keep);
    bool keepsPicture() const { return keepsPicture_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void draw(QPainter& p) const;
    bool pictureKept() const { return keepsPicture_ && color_.alpha() == 255; }
    // The looks changed: the kept picture is dropped and the panel paints again.
    void changed();

    QString text_;
    QColor color_;
    QColor textColor_;
    Bevel inner_ = Bevel::None;
    Bevel outer_ = Bevel::Raised;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    bool keepsPicture_ = false;
    QPixmap picture_;
};

}  // namespace ui
