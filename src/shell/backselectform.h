#pragma once
#include "data/query.h"
#include "ui/form.h"

#include <QImage>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class Panel;
}

// The main window's background picture: the file, its shown size and how it is shown
// (1 cropped, 2 scaled keeping proportions, 3 stretched). Keeps its last state between
// openings.
class TBackSelectForm : public ui::Form {
    Q_OBJECT
public:
    explicit TBackSelectForm(QWidget* parent = nullptr);

    QString FPictureFile;  // the chosen picture; empty until one is chosen

    QLineEdit* Edit1;       // 图片宽度
    QLineEdit* Edit2;       // 图片高度
    QCheckBox* CheckBox1;   // 按裁剪方式显示图象 (mode 1)
    QCheckBox* CheckBox2;   // 按等比方式显示图象 (mode 2)
    QCheckBox* CheckBox3;   // 按变比方式显示图象 (mode 3)
    ui::Panel* Panel1;      // preview of the main window's picture area
    QLabel* Image1;         // the preview picture
    QPushButton* BitBtn3;   // 选择背景图片
    QPushButton* BitBtn1;   // 确定
    QPushButton* BitBtn2;   // 取消

    db::Query ADOQ_changeimage;
    const QString UQ_changeimage = QStringLiteral(
        "update [用户信息] set [图片路径]=:filename,[图片宽度]=:width,[图片高度]=:height,[显示方式]=:list");

    // The chosen display mode, 1 to 3.
    int Mode() const;
    // A mouse press on a mode box: that box alone is checked.
    void CheckBox1MouseDown() { SelectMode(1); }
    void CheckBox2MouseDown() { SelectMode(2); }
    void CheckBox3MouseDown() { SelectMode(3); }
    void Edit1Change();
    void Edit2Change();
    void Edit1KeyUp();
    void Edit2KeyUp();
    void BitBtn3Click();
    void BitBtn1Click();
    void BitBtn2Click();

    // The picture area of the main window now: right of the 170-pixel strip, above the bottom 50.
    static int AreaWidth();
    static int AreaHeight();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SelectMode(int mode);
    // A size field kept within 1 .. limit, with the field's messages.
    void CheckSize(QLineEdit* field, int limit, const QString& tooSmall, const QString& tooLarge);
    void MapPreview();
    // A key released in a size field: in mode 2 the other field follows the proportions.
    void SizeKeyUp(QLineEdit* typed, QLineEdit* other, int otherPart, int typedPart, int limit, const QString& tooLarge);

    QImage picture_;  // the picture shown in the preview (its own width and height)
};

extern TBackSelectForm* BackSelectForm;
